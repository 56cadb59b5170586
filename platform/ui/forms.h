#pragma once
// The application object (main loop, hint, exception sink), the screen,
// forms with modal results, and timers.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/guarded_call.h"

class QApplication;
class QEventLoop;
class QTimer;
class TForm;
class TMainMenu;
class TMenuBar;

// Modal results.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort = 3;
constexpr int mrRetry = 4;
constexpr int mrIgnore = 5;
constexpr int mrYes = 6;
constexpr int mrNo = 7;
constexpr int mrAll = 8;

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

class TApplication : public TComponent {
    PUBLISHED_CLASS(TApplication, TComponent)
public:
    // Makes the Qt application when there is none yet (tests make their own).
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    void Initialize() {}
    // Runs the main loop until Terminate or the main form closes.
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Serves pending events (and hand-overs from worker threads) once.
    void ProcessMessages();

    // The application-wide exception sink: OnException when assigned, else
    // ShowException (the prompter's error display).
    void HandleException(const std::exception& E);
    void ShowException(const std::exception& E);
    TExceptionEvent OnException;

    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value);
    TNotifyEvent OnHint;
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value) { FShowHint = value; }

    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& value) { FTitle = value; }
    TForm* MainForm() const { return FMainForm; }
    void SetMainForm(TForm* form) { FMainForm = form; }

    // Creates a form owned by the application; the first becomes MainForm.
    template <class T>
    void CreateForm(T*& Reference)
    {
        Reference = new T(this);
        if (!FMainForm)
            FMainForm = Reference;
    }

private:
    std::unique_ptr<QApplication> FOwnQt;
    std::string FHint;
    std::string FTitle;
    bool FShowHint = true;
    bool FTerminated = false;
    TForm* FMainForm = nullptr;
};

// The application object of the program (made by the first TApplication).
extern TApplication* Application;
// Makes the application object when there is none (tests, tools).
TApplication* EnsureApplication();
// The font families the program names, mapped to the installed faces.
void InstallFontAliases();

class TScreen {
public:
    int Width() const;
    int Height() const;
    TRect WorkAreaRect() const;
    int PixelsPerInch() const { return 96; }
    TCursor Cursor() const { return FCursor; }
    // A cursor for the whole program (crDefault gives each control its own).
    void SetCursor(TCursor value);
    std::vector<std::string> Fonts() const;
    TForm* ActiveForm() const;
    TWinControl* ActiveControl() const;
    const std::vector<TForm*>& Forms() const { return FForms; }

private:
    friend class TForm;
    TCursor FCursor = crDefault;
    std::vector<TForm*> FForms;
};
extern TScreen* Screen;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
using enum TCloseAction;
enum class TPosition { poDesigned, poDefault, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
using enum TPosition;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TForm : public TWinControl {
    PUBLISHED_CLASS(TForm, TWinControl)
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    void Show();
    // Shows the form modally and returns its modal result.
    int ShowModal();
    void Close();
    // Asks OnCloseQuery; true when the form may close.
    virtual bool CloseQuery();
    void Release();

    int ModalResult() const { return FModalResult; }
    void SetModalResult(int value);
    bool Modal() const { return FModalLoop != nullptr; }

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition value) { FPosition = value; }
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool value) { FKeyPreview = value; }
    TWinControl* ActiveControl() const;
    void SetActiveControl(TWinControl* control);
    // The main menu: its bar along the top of the form (the first control
    // aligned to the top) and its shortcuts.
    TMainMenu* Menu() const;
    void SetMenu(TMainMenu* value);
    TMenuBar* MenuBar() const { return FMenuBar.get(); }
    // A key pressed anywhere in the form, before any control sees it:
    // true when it was a shortcut of the menu and its item was clicked, or
    // Alt with a bar item's marked letter and its menu dropped.
    virtual bool IsShortCut(unsigned short Key, TShiftState Shift);

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

protected:
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    void InitializeWidget() override;
    bool WidgetEvent(QEvent* Event) override;
    void CMTextChanged(TMessage& Message) override;
    void CMVisibleChanged(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    virtual void CMDialogKey(TMessage& Message);
    virtual void DoShow()
    {
        if (OnShow)
            OnShow(this);
    }
    virtual void DoHide()
    {
        if (OnHide)
            OnHide(this);
    }

private:
    void PlaceOnScreen();
    TBorderStyle FBorderStyle = bsSizeable;
    TPosition FPosition = poDesigned;
    bool FKeyPreview = false;
    int FModalResult = mrNone;
    QEventLoop* FModalLoop = nullptr;
    TWinControl* FActiveControl = nullptr;
    std::unique_ptr<TMenuBar> FMenuBar;
};

class TTimer : public TComponent {
    PUBLISHED_CLASS(TTimer, TComponent)
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    int Interval() const { return FInterval; }
    void SetInterval(int value);
    TNotifyEvent OnTimer;

private:
    void UpdateTimer();
    std::unique_ptr<QTimer> FTimer;
    bool FEnabled = true;
    int FInterval = 1000;
};

#pragma once
// The message, error and input dialogs as the library's own windows:
// borderless, self-painted, dragged by their background, with Chinese
// button captions, sized to their text. Each lives for one call: built,
// shown modally, freed.
#include <memory>
#include <string>
#include <vector>

#include "controls/x_button_edits.h"
#include "controls/x_buttons.h"
#include "controls/x_dialog_text.h"
#include "platform/ui/forms.h"
#include "platform/ui/prompter.h"
#include "platform/ui/std_controls.h"

// The dialog window: no border; any point of its background drags it.
class TXMessageDialogForm : public TForm {
    PUBLISHED_CLASS(TXMessageDialogForm, TForm)
public:
    explicit TXMessageDialogForm(TComponent* AOwner);
    std::function<void(TCanvas& Canvas)> OnPaint;

protected:
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    void WMNCHitTest(TMessage& Message) override;
    void PaintWindow(TCanvas& Canvas) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    bool FDragging = false;
    TPoint FDragFrom;
};

class TXDialog : public TComponent {
    PUBLISHED_CLASS(TXDialog, TComponent)
public:
    explicit TXDialog(TComponent* AOwner);
    ~TXDialog() override;

    const std::string& Text() const { return FText; }
    void SetText(const std::string& value) { FText = value; }
    TXMessageDialogForm& Form() const { return *FForm; }
    TLabel& TextLabel() { return *FTextLabel; }
    // The display lines of the last layout.
    const std::vector<std::string>& Lines() const { return FLines; }
    int LineHeight();
    // SetWidth, Layout and CreateButtons, as showing the dialog does them.
    void Prepare();

protected:
    virtual void CreateButtons() {}
    virtual void SetWidth() {}
    virtual void Layout() {}
    virtual void Paint(TCanvas& Canvas);
    // Breaks Text to Width from Left and shows the lines in TextLabel.
    void BreakText(int Left, int Width);
    TXButton* AddButton(const std::string& Caption, int ModalResult, int Left, int Top);

private:
    std::string FText;
    std::unique_ptr<TXMessageDialogForm> FForm;
    TLabel* FTextLabel = nullptr;
    std::vector<std::string> FLines;
    int FButtonCount = 0;
};

class TXDialogIcon;

class TXMessageDialog : public TXDialog {
    PUBLISHED_CLASS(TXMessageDialog, TXDialog)
public:
    explicit TXMessageDialog(TComponent* AOwner);
    ~TXMessageDialog() override;

    void Assign(const TMessageRequest& Request);
    // Shows the dialog modally; the modal result of the button chosen, or of
    // the button the count-down stands for when it runs out.
    int Execute();
    // One second of the count-down (the first runs when the dialog shows).
    void CountDownTick();
    int Seconds() const { return FSeconds; }
    TLabel* CountDownLabel() const { return FCountDownLabel; }
    const std::vector<TXButton*>& Buttons() const { return FButtonControls; }
    // The default button (the one that gets the focus, and the one the
    // count-down stands for): "XButton" with DefaultButton's number, else the
    // first.
    TXButton* DefaultButtonControl() const;
    TTimer& Timer() { return *FTimer; }

protected:
    void CreateButtons() override;
    void SetWidth() override;
    void Layout() override;
    void FocusDefaultButton();

private:
    TTimer* FTimer = nullptr;
    TLabel* FCountDownLabel = nullptr;
    int FSeconds = 0;
    int FDefaultButton = 1;
    TMsgDlgType FDlgType = mtInformation;
    TMsgDlgButtons FButtons = {mbOK};
    bool FScreenCenter = false;
    TXDialogIcon* FIcon = nullptr;
    std::vector<TXButton*> FButtonControls;
};

class TXInputDialog : public TXDialog {
    PUBLISHED_CLASS(TXInputDialog, TXDialog)
public:
    explicit TXInputDialog(TComponent* AOwner);

    void Assign(const TInputRequest& Request);
    // Puts a value (already of the data type's kind) into the editor.
    void SetValue(const TInputValue& Value);
    // Shows the dialog modally: true with OK, then Value holds the editor's
    // value; an editor text that does not read as its type keeps the dialog
    // open.
    bool Execute(TInputValue& Value);
    TXCustomButtonEdit* Editor() const { return FEditor; }
    // The editor's value by the data type; false when its text does not read.
    bool ReadValue(TInputValue& Value) const;

protected:
    void CreateButtons() override;
    void SetWidth() override;
    void Layout() override;

private:
    char32_t FPasswordChar = 0;
    std::string FEditMask;
    std::uint8_t FDataType = 0;
    int FPrecision = 2;
    TXCustomButtonEdit* FEditor = nullptr;
};

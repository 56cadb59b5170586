#include "platform/ui/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QFont>
#include <QFontDatabase>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

#include "platform/rtl/published.h"
#include "platform/thread/thread.h"
#include "platform/ui/event_bridge.h"
#include "platform/ui/guarded_call.h"
#include "platform/ui/menu_bar.h"
#include "platform/ui/menus.h"
#include "platform/ui/prompter.h"
#include "platform/ui/qt_bridge.h"

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

namespace {
int gArgc = 1;
char gArgv0[] = "scalemgr";
char* gArgv[] = {gArgv0, nullptr};

} // namespace

void InstallFontAliases()
{
    // The Windows family names of the program's forms, on the faces that
    // come with the system (Debian's CJK and Liberation fonts). Qt tries the
    // substitutes in order when the named family is not installed.
    const QStringList song = {QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Zen Hei")};
    const QStringList hei = {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("AR PL UMing CN")};
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("WenQuanYi Zen Hei")};
    const QStringList serif = {QStringLiteral("Liberation Serif"), QStringLiteral("AR PL UMing CN")};
    QFont::insertSubstitutions(QStringLiteral("宋体"), song);
    QFont::insertSubstitutions(QStringLiteral("SimSun"), song);
    QFont::insertSubstitutions(QStringLiteral("新宋体"), song);
    QFont::insertSubstitutions(QStringLiteral("黑体"), hei);
    QFont::insertSubstitutions(QStringLiteral("SimHei"), hei);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), serif);
}

const TClassInfo& TApplication::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TApplication>()};
    return info;
}

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner)
{
    if (!QApplication::instance())
        FOwnQt = std::make_unique<QApplication>(gArgc, gArgv);
    InstallFontAliases();
    if (!Screen)
        Screen = new TScreen();
    if (Application)
        return;
    Application = this;
    // Worker threads hand calls over to the main thread: the Qt loop (and
    // every nested modal loop) serves them as soon as one is queued.
    SetSynchronizeWakeup([] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { GuardedCall([] { CheckSynchronize(); }); }, Qt::QueuedConnection);
    });
}

TApplication::~TApplication()
{
    if (Application == this) {
        SetSynchronizeWakeup({});
        Application = nullptr;
    }
    DestroyComponents();
}

TApplication* EnsureApplication()
{
    if (!Application)
        new TApplication(nullptr);
    return Application;
}

void HandleApplicationException(const std::exception& E)
{
    try {
        if (Application) {
            Application->HandleException(E);
            return;
        }
    } catch (const std::exception& inner) {
        std::fprintf(stderr, "%s\n", inner.what());
    }
    std::fprintf(stderr, "%s\n", E.what());
}

void TApplication::Run()
{
    if (FMainForm)
        FMainForm->Show();
    while (!FTerminated) {
        QApplication::exec();
        if (!FMainForm || !FMainForm->Visible())
            break;
    }
}

void TApplication::Terminate()
{
    FTerminated = true;
    QApplication::exit(0);
}

void TApplication::ProcessMessages() { QApplication::processEvents(QEventLoop::AllEvents); }

void TApplication::HandleException(const std::exception& E)
{
    if (OnException) {
        try {
            OnException(this, E);
        } catch (const std::exception& inner) {
            std::fprintf(stderr, "%s\n", inner.what());
        }
        return;
    }
    ShowException(E);
}

void TApplication::ShowException(const std::exception& E)
{
    std::fprintf(stderr, "%s\n", E.what());
    Prompter().ShowError(E.what());
}

void TApplication::SetHint(const std::string& value)
{
    if (value == FHint)
        return;
    FHint = value;
    if (OnHint)
        OnHint(this);
}

// ---- TScreen

int TScreen::Width() const
{
    auto* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 1024;
}
int TScreen::Height() const
{
    auto* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 768;
}
TRect TScreen::WorkAreaRect() const
{
    auto* s = QGuiApplication::primaryScreen();
    return s ? FromQRect(s->availableGeometry()) : Rect(0, 0, 1024, 768);
}

void TScreen::SetCursor(TCursor value)
{
    if (value == FCursor)
        return;
    if (FCursor != crDefault)
        QApplication::restoreOverrideCursor();
    FCursor = value;
    if (value != crDefault)
        QApplication::setOverrideCursor(TControlEventBridge::QtCursor(value));
}

std::vector<std::string> TScreen::Fonts() const
{
    std::vector<std::string> out;
    for (const QString& f : QFontDatabase::families())
        out.push_back(FromQString(f));
    return out;
}

TForm* TScreen::ActiveForm() const
{
    QWidget* w = QApplication::activeWindow();
    for (TForm* f : FForms)
        if (f->HandleAllocated() && f->Handle() == w)
            return f;
    return nullptr;
}

TWinControl* TScreen::ActiveControl() const
{
    TForm* f = ActiveForm();
    return f ? f->ActiveControl() : nullptr;
}

// ---- TForm

const TClassInfo& TForm::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TForm>()};
    return info;
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner)
{
    SetVisible(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 320, 240);
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
    if (!Screen)
        Screen = new TScreen();
    Screen->FForms.push_back(this);
}

TForm::~TForm()
{
    if (Screen)
        std::erase(Screen->FForms, this);
    if (FModalLoop)
        FModalLoop->quit();
    if (Application && Application->MainForm() == this)
        Application->SetMainForm(nullptr);
}

QWidget* TForm::CreateWidget(QWidget*)
{
    auto* w = new QWidget(nullptr, FBorderStyle == bsDialog ? Qt::Dialog : Qt::Window);
    w->setAttribute(Qt::WA_NoSystemBackground);
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    return w;
}

void TForm::InitializeWidget()
{
    TWinControl::InitializeWidget();
    Widget()->setWindowTitle(ToQString(Caption()));
}

void TForm::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    if (HandleAllocated()) {
        const bool shown = Widget()->isVisible();
        Widget()->setWindowFlags(value == bsDialog ? Qt::Dialog : Qt::Window);
        if (shown)
            Widget()->show();
    }
}

void TForm::PlaceOnScreen()
{
    if (FPosition != poScreenCenter && FPosition != poMainFormCenter && FPosition != poOwnerFormCenter)
        return;
    const TRect screen = Screen ? Screen->WorkAreaRect() : Rect(0, 0, 1024, 768);
    TRect area = screen;
    TForm* around = nullptr;
    if (FPosition == poMainFormCenter && Application)
        around = Application->MainForm();
    if (FPosition == poOwnerFormCenter)
        around = dynamic_cast<TForm*>(Owner());
    if (around && around != this && around->Visible())
        area = around->BoundsRect();
    // Kept on the screen, its top left corner first, so that a dialog larger
    // than the window it centres on can still be reached.
    const int left = std::max(screen.Left, std::min(area.Left + (area.Width() - Width()) / 2, screen.Right - Width()));
    const int top = std::max(screen.Top, std::min(area.Top + (area.Height() - Height()) / 2, screen.Bottom - Height()));
    SetBounds(left, top, Width(), Height());
}

void TForm::Show()
{
    HandleNeeded();
    PlaceOnScreen();
    SetVisible(true);
    Widget()->raise();
}

void TForm::CMVisibleChanged(TMessage& Message)
{
    if (HandleAllocated()) {
        if (Visible()) {
            Widget()->show();
            DoShow();
        } else {
            Widget()->hide();
            DoHide();
        }
    }
    DefaultHandler(Message);
}

int TForm::ShowModal()
{
    if (Visible() || FModalLoop)
        throw Exception("Cannot make a visible window modal");
    FModalResult = mrNone;
    HandleNeeded();
    Widget()->setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    FModalLoop = &loop;
    if (FModalResult == mrNone)
        loop.exec(QEventLoop::DialogExec);
    FModalLoop = nullptr;
    // Hidden while still modal: Qt releases the other windows only when a
    // modal window hides, not when its modality is dropped.
    SetVisible(false);
    Widget()->setWindowModality(Qt::NonModal);
    return FModalResult;
}

void TForm::SetModalResult(int value)
{
    FModalResult = value;
    if (value != mrNone && FModalLoop) {
        TCloseAction action = caHide;
        if (!CloseQuery()) {
            FModalResult = mrNone;
            return;
        }
        if (OnClose)
            OnClose(this, action);
        if (action == caNone) {
            FModalResult = mrNone;
            return;
        }
        FModalLoop->quit();
    }
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::Close()
{
    if (FModalLoop) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery())
        return;
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone)
        return;
    if (action == caMinimize && HandleAllocated()) {
        Widget()->showMinimized();
        return;
    }
    SetVisible(false);
    if (Application && Application->MainForm() == this)
        Application->Terminate();
    if (action == caFree)
        Release();
}

void TForm::Release()
{
    QTimer::singleShot(0, [this] { GuardedCall([this] { delete this; }); });
}

bool TForm::WidgetEvent(QEvent* Event)
{
    if (Event->type() == QEvent::Close) {
        Event->ignore();
        Close();
        return true;
    }
    if (Event->type() == QEvent::WindowActivate && OnActivate)
        OnActivate(this);
    if ((Event->type() == QEvent::Resize || Event->type() == QEvent::Move) && !Parent()) {
        // Sized or moved by the window system (the user, a window manager):
        // the form takes the geometry and lays its controls out in it.
        const QRect g = Widget()->geometry();
        if (g != QRect(Left(), Top(), Width(), Height()))
            SetBounds(g.x(), g.y(), g.width(), g.height());
    }
    return false;
}

void TForm::CMTextChanged(TMessage& Message)
{
    if (HandleAllocated())
        Widget()->setWindowTitle(ToQString(Caption()));
    TWinControl::CMTextChanged(Message);
}

TWinControl* TForm::ActiveControl() const
{
    QWidget* focus = QApplication::focusWidget();
    std::function<TWinControl*(const TWinControl*)> find = [&](const TWinControl* parent) -> TWinControl* {
        for (TControl* c : parent->ControlList()) {
            auto* w = dynamic_cast<TWinControl*>(c);
            if (!w)
                continue;
            if (w->HandleAllocated() && w->Handle() == focus)
                return w;
            if (TWinControl* inner = find(w))
                return inner;
        }
        return nullptr;
    };
    if (TWinControl* f = focus ? find(this) : nullptr)
        return f;
    return FActiveControl;
}

void TForm::SetActiveControl(TWinControl* control)
{
    FActiveControl = control;
    if (control && Visible() && control->CanFocus())
        control->SetFocus();
}

TMainMenu* TForm::Menu() const { return FMenuBar ? FMenuBar->Menu() : nullptr; }

void TForm::SetMenu(TMainMenu* value)
{
    if (!FMenuBar) {
        if (!value)
            return;
        FMenuBar = std::make_unique<TMenuBar>(nullptr);
        // Above every control aligned to the top so far.
        FMenuBar->SetTop(-1);
        FMenuBar->SetParent(this);
    }
    FMenuBar->SetMenu(value);
    FMenuBar->SetVisible(value != nullptr);
}

bool TForm::IsShortCut(unsigned short Key, TShiftState Shift)
{
    TMainMenu* menu = Menu();
    if (!menu)
        return false;
    if (menu->IsShortCut(Key, Shift))
        return true;
    // Alt and a bar item's marked letter drop its menu, as the system's
    // menu bar takes them before any control's accelerator.
    if (Shift == TShiftState{ssAlt} && FMenuBar->Visible()) {
        const int item = FMenuBar->AccelItem(Key);
        if (item >= 0) {
            FMenuBar->DropItem(item);
            return true;
        }
    }
    return false;
}

void TForm::Dispatch(TMessage& Message)
{
    if (Message.Msg == CM_DIALOGKEY)
        CMDialogKey(Message);
    else
        TWinControl::Dispatch(Message);
}

void TForm::CMDialogKey(TMessage& Message)
{
    // Enter and Escape go to the default and cancel buttons.
    const TWMKey key(Message);
    std::function<bool(TWinControl*)> broadcast = [&](TWinControl* parent) {
        for (TControl* c : parent->ControlList()) {
            if (!c->Visible() || !c->Enabled())
                continue;
            if (c->Perform(KeyMessage(CM_DIALOGKEY, key.CharCode(), key.Shift())) != 0)
                return true;
            if (auto* w = dynamic_cast<TWinControl*>(c); w && broadcast(w))
                return true;
        }
        return false;
    };
    Message.Result = broadcast(this) ? 1 : 0;
}

// ---- TTimer

const TClassInfo& TTimer::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TTimer>()
                                     .Boolean("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true)
                                     .Integer("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000));
    return info;
}

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), FTimer(std::make_unique<QTimer>())
{
    GuardedConnect(FTimer.get(), &QTimer::timeout, FTimer.get(), [this] {
        if (OnTimer)
            OnTimer(this);
    });
    UpdateTimer();
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    UpdateTimer();
}

void TTimer::SetInterval(int value)
{
    if (value == FInterval)
        return;
    FInterval = value;
    UpdateTimer();
}

void TTimer::UpdateTimer()
{
    FTimer->stop();
    if (FEnabled && FInterval > 0)
        FTimer->start(FInterval);
}

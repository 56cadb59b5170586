#include "platform/ui/hint_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "platform/rtl/published.h"
#include "platform/ui/draw_text.h"
#include "platform/ui/guarded_call.h"

namespace {

constexpr int HintHidePause = 10000;

struct ActiveHint {
    std::unique_ptr<THintWindow> Window;
    THintWindowClass Class = nullptr;
    TControl* Control = nullptr;
    TRect Rect;
    std::unique_ptr<QTimer> HideTimer;
};

// Never freed: its window must not outlive the application object.
ActiveHint& Active()
{
    static auto* hint = new ActiveHint;
    return *hint;
}

constexpr unsigned MeasureFlags = DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;

} // namespace

const TClassInfo& THintWindow::StaticClassInfo()
{
    static const TClassInfo info{TPublished<THintWindow>()};
    return info;
}

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetVisible(false);
    SetColor(clInfoBk);
    Canvas().Font().Assign(Font());
    Canvas().Font().SetColor(clInfoText);
}

THintWindow::~THintWindow() = default;

QWidget* THintWindow::CreateWidget(QWidget*)
{
    // It may lie under the pointer: input passes through to the window below.
    auto* w = new QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                       Qt::WindowTransparentForInput);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return w;
}

void THintWindow::CMVisibleChanged(TMessage& Message)
{
    TCustomControl::CMVisibleChanged(Message);
    // A window without a parent: no parent shows or hides it.
    if (Visible())
        Handle()->show();
    else if (HandleAllocated())
        Handle()->hide();
}

TRect THintWindow::CalcHintRect(int MaxWidth, const std::string& AHint, const void* /*AData*/)
{
    TRect r = Rect(0, 0, MaxWidth, 0);
    DrawText(Canvas(), AHint, r, MeasureFlags);
    r.Right += 6;
    r.Bottom += 2;
    return r;
}

void THintWindow::ActivateHint(const TRect& Rect, const std::string& AHint)
{
    // Painting resets the canvas to the control's font: the measured one.
    SetFont(Canvas().Font());
    SetCaption(AHint);
    SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
    SetVisible(true);
    Invalidate();
}

void THintWindow::ReleaseHint() { SetVisible(false); }

void THintWindow::Paint()
{
    TCanvas& canvas = Canvas();
    const TRect client = ClientRect();
    canvas.Brush().SetColor(Color());
    canvas.FillRect(client);
    canvas.Brush().SetColor(clWindowFrame);
    canvas.FrameRect(client);
    TRect r = client;
    r.Left += 2;
    r.Top += 2;
    canvas.Brush().SetStyle(bsClear);
    DrawText(canvas, Caption(), r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    canvas.Brush().SetStyle(bsSolid);
}

std::unique_ptr<THintWindow> NewHintWindow() { return std::make_unique<THintWindow>(nullptr); }

void ShowHintWindow(const THintInfo& Info)
{
    ActiveHint& hint = Active();
    const THintWindowClass cls = Info.HintWindowClass ? Info.HintWindowClass : NewHintWindow;
    if (!hint.Window || hint.Class != cls) {
        hint.Window = cls();
        hint.Class = cls;
    }
    int maxWidth = Info.HintMaxWidth;
    if (maxWidth <= 0)
        maxWidth = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry().width() : 1024;
    TRect r = hint.Window->CalcHintRect(maxWidth, Info.HintStr, Info.HintData);
    OffsetRect(r, Info.HintPos.X, Info.HintPos.Y);
    hint.Window->ActivateHint(r, Info.HintStr);
    hint.Control = Info.HintControl;
    hint.Rect = Info.CursorRect;
    if (!hint.HideTimer) {
        hint.HideTimer = std::make_unique<QTimer>();
        hint.HideTimer->setSingleShot(true);
        GuardedConnect(hint.HideTimer.get(), &QTimer::timeout, hint.HideTimer.get(), [] { CancelHintWindow(); });
    }
    hint.HideTimer->start(HintHidePause);
}

void CancelHintWindow()
{
    ActiveHint& hint = Active();
    if (hint.Window)
        hint.Window->ReleaseHint();
    hint.Control = nullptr;
    if (hint.HideTimer)
        hint.HideTimer->stop();
}

THintWindow* ActiveHintWindow()
{
    const ActiveHint& hint = Active();
    return hint.Control && hint.Window ? hint.Window.get() : nullptr;
}

TControl* ActiveHintControl() { return Active().Control; }

TRect ActiveHintRect() { return Active().Rect; }

#include "grid/x_popup_list.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>

#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"
#include "platform/ui/guarded_call.h"

namespace {
constexpr int MinListWidth = 16;  // a vertical scroll bar's width
constexpr int MinListHeight = 16; // its arrow button's height
constexpr int MinItemHeight = 11;

TShiftState ShiftOf(const QMouseEvent* e)
{
    TShiftState s;
    if (e->modifiers() & Qt::ShiftModifier)
        s.Include(ssShift);
    if (e->modifiers() & Qt::ControlModifier)
        s.Include(ssCtrl);
    if (e->modifiers() & Qt::AltModifier)
        s.Include(ssAlt);
    if (e->buttons() & Qt::LeftButton)
        s.Include(ssLeft);
    if (e->buttons() & Qt::RightButton)
        s.Include(ssRight);
    return s;
}

TMouseButton ButtonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
    }
}
} // namespace

std::int64_t PopupListTicks()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// ---- what both lists share

class TXPopupListParts::TMouseFilter : public QObject {
public:
    TMouseFilter(TWinControl& List, TMouseHandler Handler) : FList(List), FHandler(std::move(Handler)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        unsigned msg = 0;
        switch (event->type()) {
        case QEvent::MouseButtonPress: msg = WM_LBUTTONDOWN; break;
        case QEvent::MouseButtonDblClick: msg = WM_LBUTTONDBLCLK; break;
        case QEvent::MouseMove: msg = WM_MOUSEMOVE; break;
        case QEvent::MouseButtonRelease: msg = WM_LBUTTONUP; break;
        default: return false;
        }
        auto* e = static_cast<QMouseEvent*>(event);
        auto* w = static_cast<QWidget*>(watched);
        // Client coordinates of the list (the rows' widget sits inside it).
        const QPoint p = w->mapTo(FList.Handle(), e->position().toPoint());
        const TPoint o = FList.ClientOffset();
        GuardedCall([&] { FHandler(msg, ButtonOf(e->button()), ShiftOf(e), p.x() - o.X, p.y() - o.Y); });
        return false;
    }

private:
    TWinControl& FList;
    TMouseHandler FHandler;
};

TXPopupListParts::TXPopupListParts(TWinControl& List) : FList(List)
{
    FSizeGrip = std::make_unique<TXSizeGrip>(nullptr);
    FSizeGrip->OnParentResized = [this](TObject*) { SizeGripResized = true; };
}

TXPopupListParts::~TXPopupListParts()
{
    FSizeGrip.reset();
    if (FFilter && FList.HandleAllocated())
        if (auto* list = qobject_cast<QAbstractScrollArea*>(FList.Handle()))
            list->viewport()->removeEventFilter(FFilter.get());
}

void TXPopupListParts::PrepareWindow(QWidget* Widget, QWidget* Viewport, TMouseHandler Handler)
{
    Widget->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus);
    Widget->setAttribute(Qt::WA_ShowWithoutActivating);
    Widget->setFocusPolicy(Qt::NoFocus);
    // The rows look selected as in a focused list: the editor keeps the focus.
    QPalette pal = Widget->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    Widget->setPalette(pal);
    FFilter = std::make_unique<TMouseFilter>(FList, std::move(Handler));
    Viewport->setMouseTracking(true);
    Viewport->installEventFilter(FFilter.get());
}

void TXPopupListParts::ShowWindow(bool Visible)
{
    // A window without a parent shows by itself (no parent shows it).
    if (Visible)
        FList.Handle()->show();
    else if (FList.HandleAllocated())
        FList.Handle()->hide();
}

void TXPopupListParts::AttachGrip()
{
    FSizeGrip->SetParent(&FList);
    FSizeGrip->UpdatePosition();
}

// Chinese glyphs, drawn from a fallback font, stand taller than the font's
// own line: two pixels keep neighbouring rows apart.
int TXPopupListParts::ItemHeightFor(TCanvas& Canvas) { return std::max(MinItemHeight, Canvas.TextHeight("Wg") + 2); }

void TXPopupListParts::ClampSize(int& AWidth, int& AHeight)
{
    AWidth = std::max(AWidth, MinListWidth);
    AHeight = std::max(AHeight, MinListHeight);
}

bool TXPopupListParts::Dispatch(TMessage& Message)
{
    if (Message.Msg != WM_FLIPSIZEGRIP)
        return false;
    FSizeGrip->Perform(Message);
    return true;
}

// ---- the pick list

const TClassInfo& TXPopupListbox::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TXPopupListbox>{});
    return info;
}

TXPopupListbox::TXPopupListbox(TComponent* AOwner) : TCustomListBox(AOwner)
{
    SetVisible(false);
    SetTabStop(false);
    SetItemHeight(TXPopupListParts::ItemHeightFor(Canvas()));
}

TXPopupListbox::~TXPopupListbox() = default;

QWidget* TXPopupListbox::CreateWidget(QWidget*) { return FParts.Prepare(*this, TCustomListBox::CreateWidget(nullptr)); }

void TXPopupListbox::InitializeWidget()
{
    TCustomListBox::InitializeWidget();
    FParts.AttachGrip();
}

void TXPopupListbox::CMVisibleChanged(TMessage& Message)
{
    TCustomListBox::CMVisibleChanged(Message);
    FParts.ShowWindow(Visible());
}

void TXPopupListbox::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TXPopupListParts::ClampSize(AWidth, AHeight);
    TCustomListBox::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TXPopupListbox::BoundsChanged()
{
    TCustomListBox::BoundsChanged();
    if (SizeGrip())
        SizeGrip()->UpdatePosition();
}

void TXPopupListbox::Dispatch(TMessage& Message)
{
    if (!FParts.Dispatch(Message))
        TCustomListBox::Dispatch(Message);
}

void TXPopupListbox::CMFontChanged(TMessage& Message)
{
    TCustomListBox::CMFontChanged(Message);
    SetItemHeight(TXPopupListParts::ItemHeightFor(Canvas()));
}

void TXPopupListbox::KeyDown(unsigned short& Key, TShiftState Shift)
{
    if (Key == VK_BACK || Key == VK_ESCAPE)
        FSearchText.clear();
    TCustomListBox::KeyDown(Key, Shift);
}

void TXPopupListbox::KeyPress(char32_t& Key)
{
    TCustomListBox::KeyPress(Key);
    if (Key < U' ')
        return;
    const std::int64_t now = PopupListTicks();
    if (now - FSearchTime > SearchPause)
        FSearchText.clear();
    FSearchTime = now;
    if (FSearchText.size() < MaxSearchText)
        FSearchText += QString::fromUcs4(&Key, 1).toStdString();
    for (int i = 0; i < Items().Count(); ++i)
        if (StartsText(FSearchText, Items()[i])) {
            SetItemIndex(i);
            break;
        }
    Key = 0;
}

// ---- the lookup list

const TClassInfo& TXPopupDataList::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TXPopupDataList>{});
    return info;
}

TXPopupDataList::TXPopupDataList(TComponent* AOwner) : TPopupDataList(AOwner)
{
    SetVisible(false);
    SetTabStop(false);
    SetItemHeight(TXPopupListParts::ItemHeightFor(Canvas()));
}

TXPopupDataList::~TXPopupDataList() = default;

QWidget* TXPopupDataList::CreateWidget(QWidget*)
{
    return FParts.Prepare(*this, TPopupDataList::CreateWidget(nullptr));
}

void TXPopupDataList::InitializeWidget()
{
    TPopupDataList::InitializeWidget();
    FParts.AttachGrip();
}

void TXPopupDataList::CMVisibleChanged(TMessage& Message)
{
    TPopupDataList::CMVisibleChanged(Message);
    FParts.ShowWindow(Visible());
}

void TXPopupDataList::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TXPopupListParts::ClampSize(AWidth, AHeight);
    TPopupDataList::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TXPopupDataList::BoundsChanged()
{
    TPopupDataList::BoundsChanged();
    if (SizeGrip())
        SizeGrip()->UpdatePosition();
}

void TXPopupDataList::Dispatch(TMessage& Message)
{
    if (!FParts.Dispatch(Message))
        TPopupDataList::Dispatch(Message);
}

void TXPopupDataList::CMFontChanged(TMessage& Message)
{
    TPopupDataList::CMFontChanged(Message);
    SetItemHeight(TXPopupListParts::ItemHeightFor(Canvas()));
}

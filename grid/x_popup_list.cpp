#include "grid/x_popup_list.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <functional>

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

// Rows of 11 pixels, or as high as a line of the list's font needs:
// Chinese glyphs, drawn from a fallback font, stand taller than the font's
// own line, and two pixels keep neighbouring rows apart.
int ItemHeightFor(TCanvas& Canvas) { return std::max(MinItemHeight, Canvas.TextHeight("Wg") + 2); }

// Hands a press, move or release over a list's rows to the list's mouse
// handlers in the list's client coordinates.
class TRowsMouseFilter : public QObject {
public:
    using THandler = std::function<void(unsigned Msg, TMouseButton Button, TShiftState Shift, int X, int Y)>;
    TRowsMouseFilter(TWinControl& List, THandler Handler) : FList(List), FHandler(std::move(Handler)) {}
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
    THandler FHandler;
};

} // namespace

std::int64_t PopupListTicks()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// ---- what both lists share

template <class TListBase>
TXPopupList<TListBase>::TXPopupList(TComponent* AOwner) : TListBase(AOwner)
{
    this->SetVisible(false);
    this->SetTabStop(false);
    this->SetItemHeight(ItemHeightFor(this->Canvas()));
    FSizeGrip = std::make_unique<TXSizeGrip>(nullptr);
    FSizeGrip->OnParentResized = [this](TObject*) { FSizeGripResized = true; };
}

template <class TListBase>
TXPopupList<TListBase>::~TXPopupList()
{
    FSizeGrip.reset();
    if (FRowsMouse && this->HandleAllocated())
        if (auto* list = qobject_cast<QAbstractScrollArea*>(this->Handle()))
            list->viewport()->removeEventFilter(FRowsMouse.get());
}

template <class TListBase>
QWidget* TXPopupList<TListBase>::CreateWidget(QWidget*)
{
    QWidget* widget = TListBase::CreateWidget(nullptr);
    widget->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus);
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    widget->setFocusPolicy(Qt::NoFocus);
    // The rows look selected as in a focused list: the editor keeps the focus.
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    widget->setPalette(pal);
    FRowsMouse = std::make_unique<TRowsMouseFilter>(
        *this, [this](unsigned Msg, TMouseButton Button, TShiftState Shift, int X, int Y) {
            if (Msg == WM_LBUTTONUP)
                this->MouseUp(Button, Shift, X, Y);
            else if (Msg == WM_MOUSEMOVE)
                this->MouseMove(Shift, X, Y);
            else
                this->MouseDown(Button, Shift, X, Y);
        });
    QWidget* rows = static_cast<QAbstractScrollArea*>(widget)->viewport();
    rows->setMouseTracking(true);
    rows->installEventFilter(FRowsMouse.get());
    return widget;
}

template <class TListBase>
void TXPopupList<TListBase>::InitializeWidget()
{
    TListBase::InitializeWidget();
    FSizeGrip->SetParent(this);
    FSizeGrip->UpdatePosition();
}

template <class TListBase>
void TXPopupList<TListBase>::CMVisibleChanged(TMessage& Message)
{
    TListBase::CMVisibleChanged(Message);
    // A window without a parent shows by itself (no parent shows it).
    if (this->Visible())
        this->Handle()->show();
    else if (this->HandleAllocated())
        this->Handle()->hide();
}

template <class TListBase>
void TXPopupList<TListBase>::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TListBase::SetBounds(ALeft, ATop, std::max(AWidth, MinListWidth), std::max(AHeight, MinListHeight));
}

template <class TListBase>
void TXPopupList<TListBase>::BoundsChanged()
{
    TListBase::BoundsChanged();
    if (FSizeGrip)
        FSizeGrip->UpdatePosition();
}

template <class TListBase>
void TXPopupList<TListBase>::CMFontChanged(TMessage& Message)
{
    TListBase::CMFontChanged(Message);
    this->SetItemHeight(ItemHeightFor(this->Canvas()));
}

template <class TListBase>
void TXPopupList<TListBase>::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_FLIPSIZEGRIP)
        FSizeGrip->Perform(Message);
    else
        TListBase::Dispatch(Message);
}

template class TXPopupList<TCustomListBox>;
template class TXPopupList<TPopupDataList>;

// ---- the pick list

const TClassInfo& TXPopupListbox::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TXPopupListbox>{});
    return info;
}

TXPopupListbox::TXPopupListbox(TComponent* AOwner) : TXPopupList(AOwner) {}

TXPopupListbox::~TXPopupListbox() = default;

void TXPopupListbox::KeyDown(unsigned short& Key, TShiftState Shift)
{
    if (Key == VK_BACK || Key == VK_ESCAPE)
        FSearchText.clear();
    TXPopupList::KeyDown(Key, Shift);
}

void TXPopupListbox::KeyPress(char32_t& Key)
{
    TXPopupList::KeyPress(Key);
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

TXPopupDataList::TXPopupDataList(TComponent* AOwner) : TXPopupList(AOwner) {}

TXPopupDataList::~TXPopupDataList() = default;

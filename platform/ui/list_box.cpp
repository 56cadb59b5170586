#include "platform/ui/list_box.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

#include "platform/rtl/collection.h"
#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"
#include "platform/ui/dialog_codes.h"
#include "platform/ui/forms.h"
#include "platform/ui/qt_bridge.h"

namespace {
// Qt keeps the viewport margins of a scroll area to its subclasses.
class TListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;
    void SetMargins(int m) { setViewportMargins(m, m, m, m); }
};
} // namespace

// ---- TListBoxStrings

TListBoxStrings::TListBoxStrings(TCustomListBox& list) : TItemStrings(list.FItems), FList(list) {}

int TListBoxStrings::Add(const std::string& value)
{
    return static_cast<int>(FList.Perform(ListItemMessage(LB_ADDSTRING, 0, &value)));
}

void TListBoxStrings::Insert(int index, const std::string& value)
{
    if (FList.Perform(ListItemMessage(LB_INSERTSTRING, index, &value)) == LB_ERR)
        throw ItemIndexError(index);
}

void TListBoxStrings::Delete(int index)
{
    if (FList.Perform(ListItemMessage(LB_DELETESTRING, index)) == LB_ERR)
        throw ItemIndexError(index);
}

void TListBoxStrings::Clear() { FList.Perform(LB_RESETCONTENT); }

void TListBoxStrings::Assign(const TStrings& source)
{
    Clear();
    for (const std::string& s : source)
        Add(s);
}

// ---- TCustomListBox

const TClassInfo& TCustomListBox::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TCustomListBox>()};
    return info;
}
const TClassInfo& TListBox::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TListBox>()};
    return info;
}
const TClassInfo& TCheckListBox::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TCheckListBox>()};
    return info;
}

TCustomListBox::TCustomListBox(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetColor(clWindow);
    FCanvas.SetFont(Font());
    FItemHeight = FCanvas.TextHeight("Wg");
}

TCustomListBox::~TCustomListBox() = default;

QListWidget* TCustomListBox::ListWidget() const { return static_cast<QListWidget*>(Widget()); }

QWidget* TCustomListBox::CreateWidget(QWidget* ParentWidget)
{
    auto* list = new TListWidget(ParentWidget);
    list->setFrameShape(QFrame::NoFrame);
    list->setUniformItemSizes(true);
    GuardedConnect(list, &QListWidget::currentRowChanged, list, [this](int row) {
        if (row == FItemIndex)
            return;
        FItemIndex = row;
        if (OnChange)
            OnChange(this);
        Click();
    });
    GuardedConnect(list, &QListWidget::itemChanged, list, [this, list](QListWidgetItem* item) {
        ItemCheckChanged(list->row(item), item->checkState() == Qt::Checked);
    });
    return list;
}

void TCustomListBox::InitializeWidget()
{
    TWinControl::InitializeWidget();
    QListWidget* list = ListWidget();
    list->setFocusPolicy(Qt::StrongFocus);
    list->clear();
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        list->addItem(ToQString(FItems[i]));
        ItemAdded(static_cast<int>(i));
    }
    list->setCurrentRow(FItemIndex);
    PushLook();
    PushExtent();
}

void TCustomListBox::PushLook()
{
    if (!HandleAllocated())
        return;
    QListWidget* list = ListWidget();
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, ToQColor(Color()));
    pal.setColor(QPalette::Text, ToQColor(Font().Color()));
    list->setPalette(pal);
    list->setFont(ToQFont(Font()));
    UpdateClientRect();
    const TPoint o = ClientOffset();
    static_cast<TListWidget*>(list)->SetMargins(o.X);
}

void TCustomListBox::PushExtent()
{
    if (!HandleAllocated())
        return;
    // The horizontal scroll range is the extent: every row is made that wide.
    QListWidget* list = ListWidget();
    list->setHorizontalScrollBarPolicy(FHorizontalExtent > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSizeHint(ItemSize());
}

QSize TCustomListBox::ItemSize() const
{
    const int height = std::max(FItemHeight, MinimumItemHeight());
    if (FHorizontalExtent > 0)
        return QSize(FHorizontalExtent, height);
    return FFixedItemHeight ? QSize(1, height) : QSize();
}

void TCustomListBox::SetItemHeight(int value)
{
    if (value <= 0 || (value == FItemHeight && FFixedItemHeight))
        return;
    FItemHeight = value;
    FFixedItemHeight = true;
    PushExtent();
}

void TCustomListBox::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    if (FBorderStyle == bsSingle)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomListBox::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    RecreateWnd();
    PushLook();
}

void TCustomListBox::BoundsChanged()
{
    TWinControl::BoundsChanged();
    PushLook();
}

int TCustomListBox::ItemIndex() const { return FItemIndex; }

void TCustomListBox::SetItemIndex(int value)
{
    if (value < -1 || value >= static_cast<int>(FItems.size()))
        value = -1;
    if (value == FItemIndex)
        return;
    FItemIndex = value;
    if (HandleAllocated())
        ListWidget()->setCurrentRow(value);
}

void TCustomListBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; break;
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_DELETESTRING:
    case LB_RESETCONTENT:
    case LB_SETHORIZONTALEXTENT: DefaultHandler(Message); break;
    default: TWinControl::Dispatch(Message); break;
    }
}

void TCustomListBox::DefaultHandler(TMessage& Message)
{
    const int count = static_cast<int>(FItems.size());
    switch (Message.Msg) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        const TWMListItem item(Message);
        int index = Message.Msg == LB_ADDSTRING ? count : item.Index();
        if (index == -1)
            index = count;
        if (index < 0 || index > count) {
            Message.Result = LB_ERR;
            return;
        }
        const std::string& text = item.Text();
        FItems.insert(FItems.begin() + index, text);
        if (FItemIndex >= index)
            ++FItemIndex;
        if (HandleAllocated()) {
            ListWidget()->insertItem(index, ToQString(text));
            ItemAdded(index);
            if (FHorizontalExtent > 0 || FFixedItemHeight)
                ListWidget()->item(index)->setSizeHint(ItemSize());
        }
        Message.Result = index;
        return;
    }
    case LB_DELETESTRING: {
        const int index = TWMListItem(Message).Index();
        if (index < 0 || index >= count) {
            Message.Result = LB_ERR;
            return;
        }
        FItems.erase(FItems.begin() + index);
        if (FItemIndex == index)
            FItemIndex = -1;
        else if (FItemIndex > index)
            --FItemIndex;
        if (HandleAllocated())
            delete ListWidget()->takeItem(index);
        Message.Result = count - 1;
        return;
    }
    case LB_RESETCONTENT:
        FItems.clear();
        FItemIndex = -1;
        if (HandleAllocated())
            ListWidget()->clear();
        return;
    case LB_SETHORIZONTALEXTENT:
        FHorizontalExtent = TWMListItem(Message).Index();
        PushExtent();
        return;
    default: TWinControl::DefaultHandler(Message); return;
    }
}

void TCustomListBox::CMFontChanged(TMessage& Message)
{
    FCanvas.SetFont(Font());
    if (!FFixedItemHeight)
        FItemHeight = FCanvas.TextHeight("Wg");
    TWinControl::CMFontChanged(Message);
    PushLook();
    PushExtent();
}

void TCustomListBox::CMColorChanged(TMessage& Message)
{
    PushLook();
    TWinControl::CMColorChanged(Message);
}

// ---- TCheckListBox

bool TCheckListBox::Checked(int index) const
{
    if (index < 0 || index >= static_cast<int>(FChecked.size()))
        throw ItemIndexError(index);
    return FChecked[static_cast<std::size_t>(index)];
}

void TCheckListBox::SetChecked(int index, bool value)
{
    if (index < 0 || index >= static_cast<int>(FChecked.size()))
        throw ItemIndexError(index);
    FChecked[static_cast<std::size_t>(index)] = value;
    if (HandleAllocated())
        ListWidget()->item(index)->setCheckState(value ? Qt::Checked : Qt::Unchecked);
}

void TCheckListBox::ItemAdded(int index)
{
    QListWidgetItem* item = ListWidget()->item(index);
    // Read first: making the item checkable reports it unchecked.
    const bool checked = FChecked[static_cast<std::size_t>(index)];
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int TCheckListBox::MinimumItemHeight() const
{
    const QWidget* widget = HandleAllocated() ? Widget() : nullptr;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, widget) + 2; // a pixel above and below
}

void TCheckListBox::ItemCheckChanged(int index, bool checked)
{
    if (index < 0 || index >= static_cast<int>(FChecked.size()) || checked == FChecked[static_cast<std::size_t>(index)])
        return;
    FChecked[static_cast<std::size_t>(index)] = checked;
    if (OnClickCheck)
        OnClickCheck(this);
}

void TCheckListBox::DefaultHandler(TMessage& Message)
{
    // The check states move with their items; they are set before the widget
    // item is made, which reads them.
    const int count = static_cast<int>(FChecked.size());
    switch (Message.Msg) {
    case LB_ADDSTRING: FChecked.push_back(false); break;
    case LB_INSERTSTRING: {
        const int at = TWMListItem(Message).Index();
        const int index = at == -1 ? count : at;
        if (index >= 0 && index <= count)
            FChecked.insert(FChecked.begin() + index, false);
        break;
    }
    case LB_DELETESTRING: {
        const int index = TWMListItem(Message).Index();
        if (index >= 0 && index < count)
            FChecked.erase(FChecked.begin() + index);
        break;
    }
    case LB_RESETCONTENT: FChecked.clear(); break;
    default: break;
    }
    TCustomListBox::DefaultHandler(Message);
}

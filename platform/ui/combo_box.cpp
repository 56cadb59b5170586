#include "platform/ui/combo_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>

#include "platform/rtl/collection.h"
#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"
#include "platform/ui/dialog_codes.h"
#include "platform/ui/guarded_call.h"
#include "platform/ui/qt_bridge.h"

namespace {
// The closed box of an owner-drawn style: the frame and button as the
// style paints them, the field by the owner.
class TComboWidget : public QComboBox {
public:
    TComboWidget(TCustomComboBox& owner, QWidget* parent) : QComboBox(parent), FOwner(owner) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!FOwner.OwnerDraw()) {
            QComboBox::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.currentText.clear();
        option.currentIcon = QIcon();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        TOwnerDrawState state{odComboBoxEdit};
        if (hasFocus())
            state += {odSelected, odFocused};
        if (!isEnabled())
            state += {odDisabled};
        GuardedCall([&] { FOwner.PaintItem(&painter, currentIndex(), FromQRect(field), state); });
    }

private:
    TCustomComboBox& FOwner;
};

// The items of the open list: painted and measured by the owner in the
// owner-drawn styles, by the widget's own delegate in the others.
class TOwnerDrawDelegate : public QStyledItemDelegate {
public:
    TOwnerDrawDelegate(TCustomComboBox& owner, QAbstractItemDelegate* standard, QObject* parent)
        : QStyledItemDelegate(parent), FOwner(owner), FStandard(standard)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!FOwner.OwnerDraw()) {
            FStandard->paint(painter, option, index);
            return;
        }
        TOwnerDrawState state;
        if (option.state & QStyle::State_Selected)
            state += {odSelected, odFocused};
        if (!(option.state & QStyle::State_Enabled))
            state += {odDisabled};
        GuardedCall([&] { FOwner.PaintItem(painter, index.row(), FromQRect(option.rect), state); });
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!FOwner.OwnerDraw())
            return FStandard->sizeHint(option, index);
        int height = 0;
        GuardedCall([&] { height = FOwner.ItemHeightOf(index.row()); });
        return QSize(option.rect.width(), std::max(1, height));
    }

private:
    TCustomComboBox& FOwner;
    QAbstractItemDelegate* FStandard;
};
} // namespace

// ---- TComboBoxStrings

TComboBoxStrings::TComboBoxStrings(TCustomComboBox& combo) : TItemStrings(combo.FItems), FCombo(combo) {}

int TComboBoxStrings::Add(const std::string& value)
{
    auto& items = FCombo.FItems;
    auto at = items.end();
    if (FCombo.FSorted)
        at = std::upper_bound(items.begin(), items.end(), value,
                              [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    const int index = static_cast<int>(at - items.begin());
    items.insert(at, value);
    FCombo.ItemsChanged();
    return index;
}

void TComboBoxStrings::Insert(int index, const std::string& value)
{
    if (index < 0 || index > Count())
        throw ItemIndexError(index);
    FCombo.FItems.insert(FCombo.FItems.begin() + index, value);
    FCombo.ItemsChanged();
}

void TComboBoxStrings::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw ItemIndexError(index);
    FCombo.FItems.erase(FCombo.FItems.begin() + index);
    if (FCombo.FItemIndex == index)
        FCombo.FItemIndex = -1;
    else if (FCombo.FItemIndex > index)
        --FCombo.FItemIndex;
    FCombo.ItemsChanged();
}

void TComboBoxStrings::Clear()
{
    FCombo.FItems.clear();
    FCombo.FItemIndex = -1;
    FCombo.ItemsChanged();
}

void TComboBoxStrings::Assign(const TStrings& source)
{
    FCombo.FItems = source.Items();
    if (FCombo.FSorted)
        std::stable_sort(FCombo.FItems.begin(), FCombo.FItems.end(),
                         [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    FCombo.FItemIndex = -1;
    FCombo.ItemsChanged();
}

// ---- TCustomComboBox

const TClassInfo& TCustomComboBox::StaticClassInfo()
{
    static const TClassInfo info{
        TPublished<TCustomComboBox>()
            .Integer("ItemIndex", &TCustomComboBox::ItemIndex, &TCustomComboBox::SetItemIndex, -1)
            .Integer("DropDownCount", &TCustomComboBox::DropDownCount, &TCustomComboBox::SetDropDownCount, 8)};
    return info;
}
const TClassInfo& TComboBox::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TComboBox>()};
    return info;
}

TCustomComboBox::TCustomComboBox(TComponent* AOwner) : TWinControl(AOwner), FCanvas(std::make_unique<TCanvas>())
{
    SetBounds(0, 0, 145, 21);
    SetTabStop(true);
    SetColor(clWindow);
}

TCustomComboBox::~TCustomComboBox() = default;

QComboBox* TCustomComboBox::ComboWidget() const { return static_cast<QComboBox*>(Widget()); }

QWidget* TCustomComboBox::CreateWidget(QWidget* ParentWidget)
{
    auto* combo = new TComboWidget(*this, ParentWidget);
    combo->setFrame(false);
    combo->setItemDelegate(new TOwnerDrawDelegate(*this, combo->itemDelegate(), combo));
    combo->setInsertPolicy(QComboBox::NoInsert);
    GuardedConnect(combo, &QComboBox::currentIndexChanged, combo, [this](int index) {
        if (FSyncing || index == FItemIndex)
            return;
        FItemIndex = index;
        FSyncing = true;
        SetText(index >= 0 ? FItems[static_cast<std::size_t>(index)] : std::string());
        FSyncing = false;
        Change();
    });
    GuardedConnect(combo, &QComboBox::editTextChanged, combo, [this](const QString& text) {
        if (FSyncing)
            return;
        FSyncing = true;
        SetText(FromQString(text));
        FSyncing = false;
        Change();
    });
    return combo;
}

void TCustomComboBox::InitializeWidget()
{
    TWinControl::InitializeWidget();
    ComboWidget()->setFocusPolicy(Qt::StrongFocus);
    PushLook();
    PushItems();
}

void TCustomComboBox::PushLook()
{
    if (!HandleAllocated())
        return;
    QComboBox* combo = ComboWidget();
    FSyncing = true;
    combo->setEditable(FStyle == csDropDown || FStyle == csSimple);
    if (QLineEdit* edit = combo->lineEdit())
        edit->setMaxLength(FMaxLength > 0 ? FMaxLength : 32767);
    combo->setMaxVisibleItems(std::max(1, FDropDownCount));
    QPalette pal = combo->palette();
    pal.setColor(QPalette::Base, ToQColor(Color()));
    pal.setColor(QPalette::Text, ToQColor(Font().Color()));
    // A disabled edit shows its text in the grey of disabled texts.
    pal.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGrayText));
    combo->setPalette(pal);
    combo->setFont(ToQFont(Font()));
    FSyncing = false;
}

void TCustomComboBox::PushItems()
{
    if (!HandleAllocated())
        return;
    QComboBox* combo = ComboWidget();
    FSyncing = true;
    combo->clear();
    for (const std::string& s : FItems)
        combo->addItem(ToQString(s));
    combo->setCurrentIndex(FItemIndex);
    if (combo->isEditable())
        combo->setEditText(ToQString(Text()));
    FSyncing = false;
}

void TCustomComboBox::ItemsChanged() { PushItems(); }

void TCustomComboBox::ItemsResized()
{
    if (!HandleAllocated())
        return;
    ComboWidget()->view()->doItemsLayout();
    ComboWidget()->update();
}

void TCustomComboBox::SetItemHeight(int value)
{
    if (value == FItemHeight)
        return;
    FItemHeight = value;
    ItemsResized();
}

int TCustomComboBox::ItemHeightOf(int Index)
{
    int height = FItemHeight;
    if (FStyle == csOwnerDrawVariable)
        MeasureItem(Index, height);
    return height;
}

void TCustomComboBox::PaintItem(QPainter* Painter, int Index, const TRect& Rect, TOwnerDrawState State)
{
    const TCanvasPainterScope lent(*FCanvas, Painter);
    FCanvas->SetFont(Font());
    FCanvas->Brush().SetStyle(bsSolid);
    if (State.Contains(odSelected)) {
        FCanvas->Brush().SetColor(clHighlight);
        FCanvas->Font().SetColor(clHighlightText);
    } else {
        FCanvas->Brush().SetColor(Color());
    }
    DrawItem(Index, Rect, State);
}

void TCustomComboBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State)
{
    if (OnDrawItem) {
        OnDrawItem(this, Index, Rect, State);
        return;
    }
    FCanvas->FillRect(Rect);
    if (Index >= 0 && Index < static_cast<int>(FItems.size()))
        FCanvas->TextOut(Rect.Left + 2, Rect.Top, FItems[static_cast<std::size_t>(Index)]);
}

void TCustomComboBox::SetItemIndex(int value)
{
    if (value < -1 || value >= static_cast<int>(FItems.size()))
        value = -1;
    if (value == FItemIndex)
        return;
    FItemIndex = value;
    FSyncing = true;
    SetText(value >= 0 ? FItems[static_cast<std::size_t>(value)] : std::string());
    FSyncing = false;
    PushItems();
}

void TCustomComboBox::SetStyle(TComboBoxStyle value)
{
    if (value == FStyle)
        return;
    FStyle = value;
    PushLook();
    PushItems();
    ItemsResized();
}
void TCustomComboBox::SetDropDownCount(int value)
{
    if (value != FDropDownCount) {
        FDropDownCount = value;
        PushLook();
    }
}
void TCustomComboBox::SetMaxLength(int value)
{
    if (value != FMaxLength) {
        FMaxLength = value;
        PushLook();
    }
}

void TCustomComboBox::SetSorted(bool value)
{
    if (value == FSorted)
        return;
    FSorted = value;
    if (value) {
        TStringList copy;
        for (const auto& s : FItems)
            copy.Add(s);
        FStrings.Assign(copy);
    }
}

bool TCustomComboBox::DroppedDown() const { return HandleAllocated() && ComboWidget()->view()->isVisible(); }

void TCustomComboBox::SetDroppedDown(bool value)
{
    if (!HandleAllocated() || value == DroppedDown())
        return;
    if (value) {
        DropDown();
        ComboWidget()->showPopup();
    } else {
        ComboWidget()->hidePopup();
    }
}

void TCustomComboBox::CMTextChanged(TMessage& Message)
{
    if (!FSyncing) {
        // A text that is an item selects it; another one stays in the edit field.
        FItemIndex = FStrings.IndexOf(Text());
        PushItems();
    }
    TWinControl::CMTextChanged(Message);
}

void TCustomComboBox::CMColorChanged(TMessage& Message)
{
    PushLook();
    TWinControl::CMColorChanged(Message);
}
void TCustomComboBox::CMFontChanged(TMessage& Message)
{
    TWinControl::CMFontChanged(Message);
    PushLook();
}

void TCustomComboBox::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_GETDLGCODE)
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
    else
        TWinControl::Dispatch(Message);
}

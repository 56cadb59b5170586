#pragma once
// The platform's combo box on Qt's combo box: a list of items with an
// edit field (csDropDown), without one (csDropDownList) or always open
// (csSimple); the owner-draw styles show a list without an edit field whose
// items the owner paints (of one height, or each of its own).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/string_list.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/item_strings.h"
#include "platform/ui/owner_draw.h"

class QComboBox;

enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
using enum TComboBoxStyle;

class TCustomComboBox;

// Paints item Index (-1: none, in the closed box) into Rect on the combo
// box's Canvas; odComboBoxEdit marks the closed box's field.
using TDrawItemEvent = std::function<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
// Gives item Index its height (csOwnerDrawVariable); Height comes in as ItemHeight.
using TMeasureItemEvent = std::function<void(TWinControl* Control, int Index, int& Height)>;

// The items of a combo box; every change reaches the widget.
class TComboBoxStrings : public TItemStrings {
public:
    explicit TComboBoxStrings(TCustomComboBox& combo);
    int Add(const std::string& value);
    void Insert(int index, const std::string& value);
    void Delete(int index);
    void Clear();
    void Assign(const TStrings& source);

private:
    TCustomComboBox& FCombo;
};

class TCustomComboBox : public TWinControl {
    PUBLISHED_CLASS(TCustomComboBox, TWinControl)
public:
    explicit TCustomComboBox(TComponent* AOwner);
    ~TCustomComboBox() override;

    TComboBoxStrings& Items() { return FStrings; }
    const std::vector<std::string>& ItemList() const { return FItems; }
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int value);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value);
    bool DroppedDown() const;
    void SetDroppedDown(bool value);

    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

    // The surface of the owner-drawn item being painted.
    TCanvas& Canvas() { return *FCanvas; }
    bool OwnerDraw() const { return FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable; }
    // Lends the painter to Canvas, prepares it as the platform does (font,
    // selection colours) and draws the item through DrawItem.
    void PaintItem(QPainter* Painter, int Index, const TRect& Rect, TOwnerDrawState State);
    // The height of an item of the owner-drawn list.
    int ItemHeightOf(int Index);

protected:
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    bool NativePaint() const override { return true; }
    void InitializeWidget() override;
    void CMTextChanged(TMessage& Message) override;
    void CMColorChanged(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    virtual void Change()
    {
        if (OnChange)
            OnChange(this);
    }
    virtual void DropDown()
    {
        if (OnDropDown)
            OnDropDown(this);
    }
    // Without OnDrawItem: the rectangle filled and the item's text.
    virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
    virtual void MeasureItem(int Index, int& Height)
    {
        if (OnMeasureItem)
            OnMeasureItem(this, Index, Height);
    }
    QComboBox* ComboWidget() const;

private:
    friend class TComboBoxStrings;
    void ItemsChanged();
    void PushItems();
    void PushLook();
    void ItemsResized();
    std::unique_ptr<TCanvas> FCanvas;
    std::vector<std::string> FItems;
    TComboBoxStrings FStrings{*this}; // after FItems, which it reads
    int FItemIndex = -1;
    TComboBoxStyle FStyle = csDropDown;
    bool FSorted = false;
    int FDropDownCount = 8;
    int FMaxLength = 0;
    int FItemHeight = 13;
    bool FSyncing = false;
};

class TComboBox : public TCustomComboBox {
    PUBLISHED_CLASS(TComboBox, TCustomComboBox)
public:
    using TCustomComboBox::TCustomComboBox;
};

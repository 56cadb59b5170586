#pragma once
// The platform's list box and check list box on Qt's list widget. The
// items are kept by the control; adding, inserting and deleting go through
// the list messages (LB_ADDSTRING ...), so that a descendant sees each one
// after the default handling, as on the platform.
#include <string>
#include <vector>

#include "platform/rtl/string_list.h"
#include "platform/ui/controls.h"
#include "platform/ui/item_strings.h"

class QListWidget;
class QSize;

// List messages. LB_ADDSTRING: LParam a const std::string*, result the new
// index; LB_INSERTSTRING: WParam the index (-1 appends), LParam the string,
// result the index; LB_DELETESTRING: WParam the index, result the count
// left; LB_RESETCONTENT clears; LB_SETHORIZONTALEXTENT: WParam the extent in
// pixels. An error answers LB_ERR.
constexpr unsigned LB_ADDSTRING = 0x0180;
constexpr unsigned LB_INSERTSTRING = 0x0181;
constexpr unsigned LB_DELETESTRING = 0x0182;
constexpr unsigned LB_RESETCONTENT = 0x0184;
constexpr unsigned LB_SETHORIZONTALEXTENT = 0x0194;
constexpr LRESULT LB_ERR = -1;

class TCustomListBox;

// The items of a list box, a view that sends the list messages.
class TListBoxStrings : public TItemStrings {
public:
    explicit TListBoxStrings(TCustomListBox& list);
    int Add(const std::string& value);
    void Insert(int index, const std::string& value);
    void Delete(int index);
    void Clear();
    void Assign(const TStrings& source);

private:
    TCustomListBox& FList;
};

class TCustomListBox : public TWinControl {
    PUBLISHED_CLASS(TCustomListBox, TWinControl)
public:
    explicit TCustomListBox(TComponent* AOwner);
    ~TCustomListBox() override;

    TListBoxStrings& Items() { return FStrings; }
    const std::vector<std::string>& ItemList() const { return FItems; }
    int ItemIndex() const;
    void SetItemIndex(int value);
    int ItemHeight() const { return FItemHeight; }
    // Every row this many pixels high (the default follows the font).
    void SetItemHeight(int value);
    int HorizontalExtent() const { return FHorizontalExtent; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    void Clear() { FStrings.Clear(); }
    // A canvas in the list's font, for measuring items.
    TCanvas& Canvas() { return FCanvas; }
    TNotifyEvent OnChange;

protected:
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    bool NativePaint() const override { return true; }
    void InitializeWidget() override;
    void CreateParams(TCreateParams& Params) override;
    void BoundsChanged() override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;
    void CMColorChanged(TMessage& Message) override;
    // The widget item made for a new entry (the check list adds its box).
    virtual void ItemAdded(int index) { (void)index; }
    // The user ticked or cleared an item's box.
    virtual void ItemCheckChanged(int index, bool checked)
    {
        (void)index;
        (void)checked;
    }
    // The least row height the entries need besides their text.
    virtual int MinimumItemHeight() const { return 0; }
    QListWidget* ListWidget() const;

private:
    void PushExtent();
    void PushLook();
    QSize ItemSize() const;
    friend class TListBoxStrings;
    std::vector<std::string> FItems;
    TListBoxStrings FStrings{*this}; // after FItems, which it reads
    int FItemIndex = -1;
    int FItemHeight = 13;
    bool FFixedItemHeight = false;
    int FHorizontalExtent = 0;
    TBorderStyle FBorderStyle = bsSingle;
    TCanvas FCanvas;
};

class TListBox : public TCustomListBox {
    PUBLISHED_CLASS(TListBox, TCustomListBox)
public:
    using TCustomListBox::TCustomListBox;
};

class TCheckListBox : public TCustomListBox {
    PUBLISHED_CLASS(TCheckListBox, TCustomListBox)
public:
    using TCustomListBox::TCustomListBox;
    bool Checked(int index) const;
    void SetChecked(int index, bool value);
    TNotifyEvent OnClickCheck;

protected:
    void DefaultHandler(TMessage& Message) override;
    void ItemAdded(int index) override;
    void ItemCheckChanged(int index, bool checked) override;
    // Each row holds its whole check box.
    int MinimumItemHeight() const override;

private:
    std::vector<bool> FChecked;
};

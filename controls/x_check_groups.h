#pragma once
// Item groups that draw a whole list of options in one window: the radio
// group (one chosen item) and the check group (ticked items as the bits of
// one 32-bit StateValue).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/x_graph_util.h"
#include "platform/rtl/string_list.h"

// The items of a group: every change is offered to OnChanging first (which
// may refuse it by raising) and reported to OnChange after.
class TXGroupItems {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    const std::string& operator[](int index) const;
    int Add(const std::string& value);
    void Insert(int index, const std::string& value);
    void Delete(int index);
    void Clear();
    void Assign(const TStrings& source);
    void SetText(std::string_view text);
    const std::vector<std::string>& Items() const { return FItems; }

    std::function<void(int NewCount)> OnChanging;
    std::function<void()> OnChange;

private:
    void Change(const std::vector<std::string>& next);
    std::vector<std::string> FItems;
};

using TItemClickEvent = std::function<void(TObject* Sender, int ItemIndex)>;

class TXCustomButtonGroup : public TCustomControl {
    PUBLISHED_CLASS(TXCustomButtonGroup, TCustomControl)
public:
    explicit TXCustomButtonGroup(TComponent* AOwner);

    bool ReadOnly() { return GetReadOnly(); }
    virtual bool GetReadOnly() { return FReadOnly; }
    virtual void SetReadOnly(bool value) { FReadOnly = value; }
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value);
    int Columns() const { return FColumns; }
    void SetColumns(int value);
    int ItemIndex() const { return FItemIndex; }
    int FocusIndex() const { return FFocusIndex; }
    int HotIndex() const { return FHotIndex; }
    TXGroupItems& Items() { return FItems; }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    int CaptionHeight() const { return FCaptionHeight; }
    TItemClickEvent OnItemClick;

    virtual TRect GetItemRect(int Index);
    // The item under a client point, or -1.
    int ItemAtPos(int X, int Y);
    // A click on an item as the mouse gives it (nothing while read-only).
    virtual void ClickItem(int Index);

protected:
    virtual void Changed() { Invalidate(); }
    virtual int ContentLeft() { return 0; }
    virtual bool CanChange() { return true; }
    virtual int ContentWidth() { return ClientWidth() - 10; }
    virtual void DoItemClick(int Index)
    {
        if (OnItemClick)
            OnItemClick(this, Index);
    }
    virtual void PaintBackground(TCanvas& Canvas);
    virtual void DrawItem(TCanvas& Canvas, int Index, const TRect& Rect, const std::string& Caption, bool WordWrap,
                          bool Checked, bool Enabled, bool Focused, bool Hot) = 0;
    virtual bool IsItemChecked(int Index) = 0;
    virtual void ApplyClick(int Index) = 0;

    void SetItemIndexValue(int value) { FItemIndex = value; }
    void SetFocusIndex(int value);
    void InvalidateItem(int Index);
    void UpdateCaptionHeight();
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(unsigned short& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void Dispatch(TMessage& Message) override;
    void CMMouseLeave(TMessage& Message) override;
    void CMDialogChar(TMessage& Message) override;
    void CMEnabledChanged(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;
    void CMTextChanged(TMessage& Message) override;
    void WMSetFocus(TMessage& Message) override;
    void WMKillFocus(TMessage& Message) override;
    void WMSize(TMessage& Message) override;

private:
    bool FReadOnly = false;
    int FItemHeight = 20;
    int FColumns = 1;
    int FItemIndex = -1;
    int FFocusIndex = -1;
    int FHotIndex = -1;
    TXGroupItems FItems;
    bool FWordWrap = false;
    int FCaptionHeight = 0;
};

class TXRadioButtonGroup : public TXCustomButtonGroup {
    PUBLISHED_CLASS(TXRadioButtonGroup, TXCustomButtonGroup)
public:
    using TXCustomButtonGroup::TXCustomButtonGroup;
    // Written through ClickItem: it moves the focus, and a read-only group
    // ignores it.
    void SetItemIndex(int value) { ClickItem(value); }
    void ClickItem(int Index) override;

protected:
    void DrawItem(TCanvas& Canvas, int Index, const TRect& Rect, const std::string& Caption, bool WordWrap,
                  bool Checked, bool Enabled, bool Focused, bool Hot) override;
    bool IsItemChecked(int Index) override { return Index == ItemIndex(); }
    void ApplyClick(int Index) override;
};

class TXCustomCheckBoxGroup : public TXCustomButtonGroup {
    PUBLISHED_CLASS(TXCustomCheckBoxGroup, TXCustomButtonGroup)
public:
    // A check group holds at most this many items (one bit each, and the
    // platform's limit of 30).
    static constexpr int MaxItems = 30;
    explicit TXCustomCheckBoxGroup(TComponent* AOwner);

    std::uint32_t StateValue() const { return FStateValue; }
    void SetStateValue(std::uint32_t value);
    virtual bool HasState() { return FStateValue > 0; }
    // StateValue as the form stores it ("StateData").
    int StateData() const { return static_cast<int>(FStateValue); }
    void SetStateData(int value) { SetStateValue(static_cast<std::uint32_t>(value)); }
    bool Checked(int Index) const;
    void SetChecked(int Index, bool Value);

protected:
    void DrawItem(TCanvas& Canvas, int Index, const TRect& Rect, const std::string& Caption, bool WordWrap,
                  bool Checked, bool Enabled, bool Focused, bool Hot) override;
    bool IsItemChecked(int Index) override { return Checked(Index); }
    void ApplyClick(int Index) override;

private:
    std::uint32_t FStateValue = 0;
};

class TXCheckBoxGroup : public TXCustomCheckBoxGroup {
    PUBLISHED_CLASS(TXCheckBoxGroup, TXCustomCheckBoxGroup)
public:
    using TXCustomCheckBoxGroup::TXCustomCheckBoxGroup;
};

// Column width and item rectangle of a group (pure geometry).
TRect ButtonGroupItemRect(int Index, int ContentWidth, int Columns, int ItemHeight, int CaptionHeight);
// The item at a point: -1 outside the items, the side margin included.
int ButtonGroupItemAt(int X, int Y, int Width, int Height, int ContentLeft, int ContentWidth, int Columns,
                      int ItemHeight, int CaptionHeight, int Count);
// Where the keyboard moves the focus from FocusIndex (clamped to the items);
// -2 when the key does not move it.
int ButtonGroupKeyTarget(unsigned short Key, int FocusIndex, int Columns, int Count);

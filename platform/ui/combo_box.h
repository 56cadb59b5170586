#pragma once
// The platform's combo box on Qt's combo box: a list of items with an
// edit field (csDropDown), without one (csDropDownList) or always open
// (csSimple).
#include <string>
#include <vector>

#include "platform/rtl/string_list.h"
#include "platform/ui/controls.h"

class QComboBox;

enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList };
using enum TComboBoxStyle;

class TCustomComboBox;

// The items of a combo box; every change reaches the widget.
class TComboBoxStrings {
public:
    explicit TComboBoxStrings(TCustomComboBox& combo) : FCombo(combo) {}
    int Count() const;
    const std::string& operator[](int index) const;
    int Add(const std::string& value);
    void Insert(int index, const std::string& value);
    void Delete(int index);
    void Clear();
    void Assign(const TStrings& source);
    int IndexOf(std::string_view value) const;

private:
    TCustomComboBox& FCombo;
};

class TCustomComboBox : public TWinControl {
    PUBLISHED_CLASS(TCustomComboBox, TWinControl)
public:
    explicit TCustomComboBox(TComponent* AOwner);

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
    void SetItemHeight(int value) { FItemHeight = value; }
    bool DroppedDown() const;
    void SetDroppedDown(bool value);

    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;

protected:
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    bool NativePaint() const override { return true; }
    void InitializeWidget() override;
    void CMTextChanged(TMessage& Message) override;
    void CMColorChanged(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    virtual void Change() { if (OnChange) OnChange(this); }
    virtual void DropDown() { if (OnDropDown) OnDropDown(this); }
    QComboBox* ComboWidget() const;

private:
    friend class TComboBoxStrings;
    void ItemsChanged();
    void PushItems();
    void PushLook();
    TComboBoxStrings FStrings{*this};
    std::vector<std::string> FItems;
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

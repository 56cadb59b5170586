#pragma once
// The grid editor's drop-down lists: the pick list (TXPopupListbox) and the
// lookup list (TXPopupDataList). Both are top-most tool windows without a
// parent that open without taking the activation from the editor, carry a
// size grip, and remember whether the user resized them with it. Presses,
// moves and releases over the rows reach the list's mouse handlers (and so
// OnMouseDown, OnMouseMove, OnMouseUp) in client coordinates.
#include <cstdint>
#include <memory>
#include <string>

#include "grid/x_size_grip.h"
#include "platform/ui/db/popup_data_list.h"
#include "platform/ui/list_box.h"

class QObject;

// What the two lists share, over the list base each builds on: the window,
// the grip, the least size, the flip message and the mouse over the rows.
template <class TListBase>
class TXPopupList : public TListBase {
public:
    explicit TXPopupList(TComponent* AOwner);
    ~TXPopupList() override;

    TXSizeGrip* SizeGrip() const { return FSizeGrip.get(); }
    bool SizeGripResized() const { return FSizeGripResized; }
    void SetSizeGripResized(bool Value) { FSizeGripResized = Value; }
    // Never smaller than a scroll bar's width by its arrow's height.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    // A top-most tool window without a parent; its rows' mouse goes to the
    // list's own handlers.
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    // The grip goes into the list's corner once the window exists.
    void InitializeWidget() override;
    void CMVisibleChanged(TMessage& Message) override;
    void BoundsChanged() override;
    // The rows as high as the font needs.
    void CMFontChanged(TMessage& Message) override;
    // The flip message goes on to the grip.
    void Dispatch(TMessage& Message) override;

private:
    std::unique_ptr<TXSizeGrip> FSizeGrip;
    std::unique_ptr<QObject> FRowsMouse;
    bool FSizeGripResized = false;
};

extern template class TXPopupList<TCustomListBox>;
extern template class TXPopupList<TPopupDataList>;

class TXPopupListbox : public TXPopupList<TCustomListBox> {
    PUBLISHED_CLASS(TXPopupListbox, TXPopupList<TCustomListBox>)
public:
    static constexpr std::size_t MaxSearchText = 32;
    static constexpr std::int64_t SearchPause = 2000; // ms

    explicit TXPopupListbox(TComponent* AOwner);
    ~TXPopupListbox() override;

    const std::string& SearchText() const { return FSearchText; }
    // Milliseconds of a steady clock when the last character was typed.
    std::int64_t SearchTime() const { return FSearchTime; }
    void SetSearchTime(std::int64_t Value) { FSearchTime = Value; }

protected:
    void KeyDown(unsigned short& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;

private:
    std::string FSearchText;
    std::int64_t FSearchTime = 0;
};

class TXPopupDataList : public TXPopupList<TPopupDataList> {
    PUBLISHED_CLASS(TXPopupDataList, TXPopupList<TPopupDataList>)
public:
    explicit TXPopupDataList(TComponent* AOwner);
    ~TXPopupDataList() override;
};

// A steady clock in milliseconds (the pick list's typing pause).
std::int64_t PopupListTicks();

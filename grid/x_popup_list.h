#pragma once
// The grid editor's drop-down lists: the pick list (TXPopupListbox) and the
// lookup list (TXPopupDataList). Both are top-most tool windows without a
// parent that open without taking the activation from the editor, carry a
// size grip, and remember whether the user resized them with it. Presses,
// moves and releases over the rows reach the list's mouse handlers (and so
// OnMouseDown, OnMouseMove, OnMouseUp) in client coordinates.
#include <QAbstractScrollArea>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "grid/x_size_grip.h"
#include "platform/ui/db/popup_data_list.h"
#include "platform/ui/list_box.h"

// What the two lists share: the window, the grip, the mouse over the rows.
class TXPopupListParts {
public:
    explicit TXPopupListParts(TWinControl& List);
    ~TXPopupListParts();
    TXSizeGrip* SizeGrip() const { return FSizeGrip.get(); }
    bool SizeGripResized = false;
    // A press (Msg WM_LBUTTONDOWN ...), move or release over the rows.
    using TMouseHandler = std::function<void(unsigned Msg, TMouseButton Button, TShiftState Shift, int X, int Y)>;
    // Makes the list's widget a top-most tool window and hands its rows'
    // mouse to the list's own handlers.
    template <class List>
    QWidget* Prepare(List& L, QWidget* Widget)
    {
        PrepareWindow(Widget, static_cast<QAbstractScrollArea*>(Widget)->viewport(),
                      [&L](unsigned Msg, TMouseButton Button, TShiftState Shift, int X, int Y) {
                          if (Msg == WM_LBUTTONUP)
                              L.MouseUp(Button, Shift, X, Y);
                          else if (Msg == WM_MOUSEMOVE)
                              L.MouseMove(Shift, X, Y);
                          else
                              L.MouseDown(Button, Shift, X, Y);
                      });
        return Widget;
    }
    void ShowWindow(bool Visible);
    // The grip goes into the list's corner once the list's window exists.
    void AttachGrip();
    // Never smaller than a scroll bar's width by its arrow's height.
    static void ClampSize(int& AWidth, int& AHeight);
    // The flip message goes on to the grip.
    bool Dispatch(TMessage& Message);
    // Rows of 11 pixels, or as high as a line of the list's font needs.
    static int ItemHeightFor(TCanvas& Canvas);

private:
    void PrepareWindow(QWidget* Widget, QWidget* Viewport, TMouseHandler Handler);
    class TMouseFilter;
    TWinControl& FList;
    std::unique_ptr<TXSizeGrip> FSizeGrip;
    std::unique_ptr<TMouseFilter> FFilter;
};

class TXPopupListbox : public TCustomListBox {
    PUBLISHED_CLASS(TXPopupListbox, TCustomListBox)
public:
    static constexpr std::size_t MaxSearchText = 32;
    static constexpr std::int64_t SearchPause = 2000; // ms

    explicit TXPopupListbox(TComponent* AOwner);
    ~TXPopupListbox() override;

    TXSizeGrip* SizeGrip() const { return FParts.SizeGrip(); }
    bool SizeGripResized() const { return FParts.SizeGripResized; }
    void SetSizeGripResized(bool Value) { FParts.SizeGripResized = Value; }
    const std::string& SearchText() const { return FSearchText; }
    // Milliseconds of a steady clock when the last character was typed.
    std::int64_t SearchTime() const { return FSearchTime; }
    void SetSearchTime(std::int64_t Value) { FSearchTime = Value; }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    friend class TXPopupListParts;
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    void InitializeWidget() override;
    void CMVisibleChanged(TMessage& Message) override;
    void BoundsChanged() override;
    void Dispatch(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;
    void KeyDown(unsigned short& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;

private:
    TXPopupListParts FParts{*this};
    std::string FSearchText;
    std::int64_t FSearchTime = 0;
};

class TXPopupDataList : public TPopupDataList {
    PUBLISHED_CLASS(TXPopupDataList, TPopupDataList)
public:
    explicit TXPopupDataList(TComponent* AOwner);
    ~TXPopupDataList() override;

    TXSizeGrip* SizeGrip() const { return FParts.SizeGrip(); }
    bool SizeGripResized() const { return FParts.SizeGripResized; }
    void SetSizeGripResized(bool Value) { FParts.SizeGripResized = Value; }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    friend class TXPopupListParts;
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    void InitializeWidget() override;
    void CMVisibleChanged(TMessage& Message) override;
    void BoundsChanged() override;
    void Dispatch(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;

private:
    TXPopupListParts FParts{*this};
};

// A steady clock in milliseconds (the pick list's typing pause).
std::int64_t PopupListTicks();

#pragma once
// The data grid's cell editor. By the column it is a plain edit, an edit
// with a button at its right end (ellipsis, calendar or drop-down glyph),
// an edit whose button drops a pick list or a lookup list, or an edit with
// an up-down control that steps the value; on a word-wrapped column with
// rows taller than one line it edits on several lines. The lists open below
// or above the cell inside the screen's work area; the size the user gives
// a list with its grip is kept in the column.
#include <cstdint>
#include <memory>

#include "platform/ui/inplace_edit.h"

class TDataSource;
class TUpDown;
class TXColumn;
class TXCustomDBGrid;
class TXPopupDataList;
class TXPopupListbox;

// Edit styles.
enum TXEditStyle : std::uint8_t {
    esSimple = 0,
    esEllipsis = 1,
    esPickList = 2,
    esDataList = 3,
    esDate = 4,
    esUpDown = 5,
    esDropDown = 6
};

// The style the editor takes for the column (also the kind of button a
// cell shows when the column always shows its edit button).
TXEditStyle ColumnEditStyle(TXColumn* Column);

// Where a drop-down list of Width x Height opens for an editor whose top
// left corner on the screen is EditorPos: the list's bounds and the flip
// codes for its grip (horizontal 0 shifted left / 1 not; vertical 2 above /
// 3 below).
struct TXDropDownPlace {
    TRect Bounds;
    int HorzFlip = 1;
    int VertFlip = 3;
};
TXDropDownPlace PlaceDropDown(TPoint EditorPos, int EditorHeight, int Width, int Height, const TRect& WorkArea);

class TXDBGridInplaceEdit : public TInplaceEdit {
    PUBLISHED_CLASS(TXDBGridInplaceEdit, TInplaceEdit)
public:
    explicit TXDBGridInplaceEdit(TXCustomDBGrid* Grid);
    ~TXDBGridInplaceEdit() override;

    TXCustomDBGrid* DBGrid() const { return FGrid; }
    int ButtonWidth() const { return FButtonWidth; }
    TXEditStyle EditStyle() const { return FEditStyle; }
    void SetEditStyle(TXEditStyle Style);
    // Created on first need.
    TXPopupListbox* PickList() const { return FPickList.get(); }
    TXPopupDataList* DataList() const { return FDataList.get(); }
    TUpDown* UpDown() const { return FUpDown.get(); }
    TWinControl* ActiveList() const { return FActiveList; }
    TDataSource* LookupSource() const { return FLookupSource.get(); }
    bool ListVisible() const { return FListVisible; }
    bool Tracking() const { return FTracking; }
    bool Pressing() const { return FPressing; }
    // Several lines, wrapped at the editor's width; a change makes the
    // window again.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    // The button's rectangle in client coordinates; empty without one.
    TRect ButtonRect() const;

    void UpdateContents() override;
    void DropDown();
    void CloseUp(bool Accept);
    // The up-down control's click: steps the value up (btNext) or down.
    void UpDownClick(bool Upper);
    void WndProc(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void BoundsChanged() override;
    void WMNCPaint(TMessage& Message) override;
    void KeyDown(unsigned short& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void WMLButtonDblClk(TMessage& Message) override;
    void DoExit() override;

private:
    TXColumn* Column() const;
    bool OverButton(int X, int Y) const;
    void PlaceButtonParts();
    void StopTracking();
    // CM_CANCELMODE closes the open list unless the press was on it or on
    // the editor; WM_CANCELMODE stops following the mouse.
    void CancelMode(const TMessage& Message);
    void TrackButton(int X, int Y);
    void ListMouseUp(TWinControl* List, TMouseButton Button, int X, int Y);
    // Hands a mouse event at a screen point to the open list's rows.
    void SendMouseToList(int Type, TPoint ScreenPos);
    void SendKeyToList(unsigned short Key, TShiftState Shift);
    void FollowList();
    void DropDownPickList(TXColumn* Column);
    void DropDownDataList(TXColumn* Column);
    // The pick list may change the cell: its column type's own test.
    bool CanChooseFromList(TXColumn* Column);
    bool LookupKeyCanModify(TXColumn* Column) const;
    bool AutoCompleteLookup(TXColumn* Column, char32_t Key);
    bool AutoCompletePickList(TXColumn* Column, char32_t Key);
    void ShowCompletion(const std::string& Text, int TypedLength);

    TXCustomDBGrid* FGrid;
    int FButtonWidth;
    std::unique_ptr<TXPopupDataList> FDataList;
    std::unique_ptr<TXPopupListbox> FPickList;
    std::unique_ptr<TUpDown> FUpDown;
    std::unique_ptr<TDataSource> FLookupSource;
    TWinControl* FActiveList = nullptr;
    TXEditStyle FEditStyle = esSimple;
    bool FListVisible = false;
    // What the editor showed when its list opened: a list closed without a
    // choice gives it back.
    std::string FTextBeforeList;
    bool FTracking = false;
    bool FPressing = false;
    bool FWordWrap = false;
    // The pointer went from the pressed button into the open list.
    bool FListDragging = false;
};

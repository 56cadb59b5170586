#pragma once
// The grid's in-place editor: a masked edit without a border that the grid
// places over its current cell. It shows the grid's edit text with the
// cell's mask and limit and hands every change back to the grid. Keys the
// edit has no use for (moving between cells, Escape, Tab, F2, Insert) go to
// the grid's key handling, every typed character to the grid's key press
// first, and a character changes the text only when the grid lets the cell
// be modified.
#include "platform/ui/mask_edit.h"

class TCustomGrid;

class TInplaceEdit : public TCustomMaskEdit {
    PUBLISHED_CLASS(TInplaceEdit, TCustomMaskEdit)
public:
    explicit TInplaceEdit(TCustomGrid* Grid);
    TCustomGrid* Grid() const { return FGrid; }

    // Takes text, mask and limit of the grid's current cell.
    virtual void UpdateContents();

protected:
    void Change() override;
    void KeyDown(unsigned short& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    // Hands a key to the grid's key handling (the key is then consumed).
    void SendToGrid(unsigned short& Key, TShiftState Shift);
    bool Updating() const { return FUpdating; }

private:
    // Left, Right, Home and End leave the edit only at its ends and when
    // the grid always shows its editor.
    bool ForwardMovement(unsigned short Key, TShiftState Shift) const;
    TCustomGrid* FGrid;
    bool FUpdating = false;
};

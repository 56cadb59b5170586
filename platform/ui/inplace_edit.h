#pragma once
// The grid's in-place editor: a masked edit without a border that the grid
// places over its current cell. It shows the grid's edit text with the
// cell's mask and limit and hands every change back to the grid.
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

private:
    TCustomGrid* FGrid;
    bool FUpdating = false;
};

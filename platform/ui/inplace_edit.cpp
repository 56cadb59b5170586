#include "platform/ui/inplace_edit.h"

#include "platform/rtl/published.h"
#include "platform/ui/custom_grid.h"

const TClassInfo& TInplaceEdit::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TInplaceEdit>{});
    return info;
}

TInplaceEdit::TInplaceEdit(TCustomGrid* Grid) : TCustomMaskEdit(Grid), FGrid(Grid)
{
    SetVisible(false);
    SetTabStop(false);
    SetBorderStyle(bsNone);
}

void TInplaceEdit::UpdateContents()
{
    FUpdating = true;
    try {
        SetEditMask(FGrid->GetEditMask(FGrid->Col(), FGrid->Row()));
        SetMaxLength(FGrid->GetEditLimit());
        SetText(FGrid->GetEditText(FGrid->Col(), FGrid->Row()));
    } catch (...) {
        FUpdating = false;
        throw;
    }
    FUpdating = false;
}

void TInplaceEdit::Change()
{
    TCustomMaskEdit::Change();
    if (!FUpdating)
        FGrid->SetEditText(FGrid->Col(), FGrid->Row(), Text());
}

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
        // The caret waits after the cell's text.
        SetSelStart(EditLength());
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

void TInplaceEdit::SendToGrid(unsigned short& Key, TShiftState Shift)
{
    FGrid->KeyDown(Key, Shift);
    Key = 0;
}

bool TInplaceEdit::ForwardMovement(unsigned short Key, TShiftState Shift) const
{
    if (!FGrid->Options().Contains(goAlwaysShowEditor) || Shift.Contains(ssShift))
        return false;
    const int length = EditLength();
    const int caret = SelStart();
    const bool all = SelLength() == length;
    switch (Key) {
    case VK_LEFT:
    case VK_HOME: return caret == 0 && (SelLength() == 0 || all);
    case VK_RIGHT:
    case VK_END: return caret + SelLength() >= length && (SelLength() == 0 || all);
    default: return false;
    }
}

void TInplaceEdit::KeyDown(unsigned short& Key, TShiftState Shift)
{
    switch (Key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_ESCAPE: SendToGrid(Key, Shift); return;
    case VK_F2:
        SendToGrid(Key, Shift);
        // F2 edits the text as it stands: the caret goes after it, so the
        // next character no longer replaces it.
        SetSelStart(EditLength());
        return;
    case VK_TAB:
        if (!Shift.Contains(ssAlt))
            SendToGrid(Key, Shift);
        return;
    case VK_INSERT:
        if (Shift.Empty())
            SendToGrid(Key, Shift);
        return;
    case VK_RETURN:
        // Enter reaches the grid as a character (its key press).
        return;
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT:
        if (Shift.Contains(ssCtrl) || ForwardMovement(Key, Shift)) {
            SendToGrid(Key, Shift);
            return;
        }
        break;
    case VK_DELETE:
        if (Shift.Contains(ssCtrl)) {
            SendToGrid(Key, Shift);
            return;
        }
        if (ReadOnly() || !FGrid->CanEditModify()) {
            Key = 0;
            return;
        }
        break;
    case VK_BACK:
        if (ReadOnly() || !FGrid->CanEditModify()) {
            Key = 0;
            return;
        }
        break;
    default: break;
    }
    TCustomMaskEdit::KeyDown(Key, Shift);
}

void TInplaceEdit::KeyPress(char32_t& Key)
{
    FGrid->KeyPress(Key);
    if (Key >= U' ' && !FGrid->CanEditAcceptKey(Key))
        Key = 0;
    switch (Key) {
    case U'\t':
    case U'\x1b':
    case U'\r':
    case U'\n': Key = 0; break;
    case U'\b':
    case U'\x16': // Ctrl+V
    case U'\x18': // Ctrl+X
        if (!FGrid->CanEditModify())
            Key = 0;
        break;
    default:
        if (Key >= U' ' && !FGrid->CanEditModify())
            Key = 0;
        break;
    }
    if (Key != 0)
        TCustomMaskEdit::KeyPress(Key);
}

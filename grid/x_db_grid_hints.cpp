// Tool tips of the data grid: a cell text or a title caption that does not
// fit its cell shows whole in a tool tip laid over the cell, in the cell's
// font, as soon as the pointer rests there; a title's own hint shows
// otherwise.
#include <algorithm>

#include "grid/x_db_grid.h"
#include "grid/x_grid_inplace_edit.h"
#include "grid/x_tool_tips_window.h"
#include "platform/db/field.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/draw_text.h"

namespace {

unsigned AlignmentFlags(TAlignment Alignment)
{
    switch (Alignment) {
    case taRightJustify: return DT_RIGHT;
    case taCenter: return DT_CENTER;
    default: return DT_LEFT;
    }
}

// The pick-list entry at Index, or nothing outside the list.
std::string PickListEntry(const TXColumn& Column, int Index)
{
    const TStrings* pick = Column.PickList();
    return pick && Index >= 0 && Index < pick->Count() ? pick->Strings(Index) : std::string();
}

} // namespace

bool TXCustomDBGrid::ToolTipAt(TPoint P, bool& Title, TXColumn*& Column) const
{
    const TGridCoord cell = MouseCoord(P.X, P.Y);
    const int dataCol = cell.X - FIndicatorOffset;
    if (dataCol < 0 || cell.Y < 0 || dataCol >= FColumns->Count())
        return false;
    Column = FColumns->Items(dataCol);
    Title = cell.Y < FTitleOffset;
    if (Title)
        return Column->Title()->ToolTips();
    return FDataLink->Active() && cell.Y - FTitleOffset < FDataLink->RecordCount() && Column->ToolTips();
}

void TXCustomDBGrid::CMHintShowPause(TMessage& Message)
{
    TCustomGrid::CMHintShowPause(Message);
    const TCMHintShowPause pause(Message);
    bool title = false;
    TXColumn* column = nullptr;
    if (ShowHint() && ToolTipAt(pause.CursorPos(), title, column) && (!title || column->Title()->Hint().empty()))
        pause.Pause() = 0;
}

void TXCustomDBGrid::CMHintShow(TMessage& Message)
{
    TCustomGrid::CMHintShow(Message);
    if (Message.Result != 0 || !ShowHint())
        return;
    THintInfo& info = TCMHintShow(Message).HintInfo();
    const TGridCoord cell = MouseCoord(info.CursorPos.X, info.CursorPos.Y);
    const int dataCol = cell.X - FIndicatorOffset;
    if (dataCol < 0 || cell.Y < 0 || dataCol >= FColumns->Count())
        return;
    TXColumn* column = FColumns->Items(dataCol);
    TXColumnTitle* title = column->Title();
    const bool inTitle = cell.Y < FTitleOffset;
    // The part in view: a column may run past the window's edge.
    TRect R = CellRect(cell.X, cell.Y);
    R.Right = std::min(R.Right, ClientWidth());
    R.Bottom = std::min(R.Bottom, ClientHeight());
    if (inTitle && !title->Hint().empty()) {
        info.HintStr = GetShortHint(title->Hint());
        info.CursorRect = R;
    }
    bool isTitle = false;
    TXColumn* tipColumn = nullptr;
    if (!ToolTipAt(info.CursorPos, isTitle, tipColumn) || GetCaptureControl() || info.Shift.Contains(ssCtrl))
        return;

    int colRight = R.Left + column->Width();
    std::string text;
    TAlignment alignment = taLeftJustify;
    bool wrap = false;
    bool always = false; // texts behind pictures: always shown
    bool vertical = false;
    if (!FToolTipFont)
        FToolTipFont = std::make_unique<TFont>();
    TFont& font = *FToolTipFont;
    if (!inTitle) {
        const TActiveRecordScope scope(*FDataLink, cell.Y - FTitleOffset);
        if (column->AlwaysShowEditButton() && ColumnEditStyle(column) != esSimple) {
            colRight -= EditButtonWidth();
            R.Right = std::min(R.Right, colRight);
        }
        const TXColumnType type = column->GetColumnType();
        if (type == ctKeyImageList) {
            const TField* f = column->Field();
            text = PickListEntry(*column, f && column->KeyList() ? column->KeyList()->IndexOf(f->AsString()) : -1);
            always = true;
        } else if (type == ctCheckboxes) {
            text = PickListEntry(*column, static_cast<int>(column->GetCheckboxState()));
            always = true;
        } else {
            text = column->GetDisplayText();
            alignment = column->Alignment();
        }
        wrap = column->WordWrap() && FTwoLineRows;
        font.Assign(column->Font());
        TColor background = column->Color();
        GetCellParams(column, font, background, TGridDrawState{});
    } else {
        const int marking = title->GetSortMarkingWidth();
        if (marking > 2) {
            R.Right -= marking - 2;
            colRight -= marking - 2;
        }
        if (FUseMultiTitle && column->Index() < static_cast<int>(FLeaves.size())) {
            const TXHeadTreeNode* leaf = FLeaves[static_cast<std::size_t>(column->Index())].Leaf;
            if (info.CursorPos.Y < R.Bottom - leaf->Height)
                return;
            text = leaf->Text;
        } else {
            text = title->Caption();
        }
        wrap = FUseMultiTitle || FTitleHeight != 0 || FTitleLines != 0;
        alignment = title->Alignment();
        font.Assign(title->Font());
        vertical = title->Orientation() == tohVertical;
    }

    // A vertical title is measured turned by a quarter, on one line.
    const int cellWidth = vertical ? R.Height() : R.Width();
    const int cellHeight = vertical ? R.Width() : R.Height();
    if (vertical)
        wrap = false;
    const int room = cellWidth - 2 - (wrap ? 2 : 0);
    Canvas().Font().Assign(font);
    TRect measured = Rect(0, 0, room, 0);
    DrawText(Canvas(), text, measured,
             DT_CALCRECT | DT_NOPREFIX | AlignmentFlags(alignment) | (wrap ? DT_WORDBREAK : 0u));
    const int P = FFlat ? 2 : 4;
    bool fits = measured.Width() <= room && measured.Height() <= cellHeight - P + 1;
    // A right-aligned text whose column runs past the window edge is cut.
    if (fits && alignment == taRightJustify && colRight - 2 > R.Right)
        fits = false;
    if (fits && !always) {
        info.HintStr.clear();
        return;
    }
    info.HintStr = text;
    info.CursorRect = R;
    info.HintWindowClass = NewXToolTipsWindow;
    info.HintData = &font;
    if (wrap)
        info.HintMaxWidth = R.Width() - 4;
    const int o = FFlat ? 2 : 1;
    const int W = measured.Width();
    int x = R.Left - 1;
    if (alignment == taRightJustify)
        x = colRight + 1 - W - 7;
    else if (alignment == taCenter)
        x = colRight + 1 - W - 6 + W / 2 - (colRight - R.Left - 4) / 2;
    info.HintPos = ClientToScreen({x, R.Top - o});
}

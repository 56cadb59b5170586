// What the data grid paints below its titles: the record cells (texts,
// key images, check boxes, highlighting, the drawing events), the
// separator row and the footer cells, always with the data link's active
// record put back afterwards.
#include "grid/x_db_grid.h"
#include "grid/x_grid_draw.h"
#include "grid/x_grid_resources.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/image_list.h"
#include "platform/ui/inplace_edit.h"

namespace {

constexpr TColor HighlightedCellColor = 0xC2EEFF;
constexpr TColor SelectedColumnColor = 0xCA9685;
constexpr TColor CheckMarkColor = 0x008000;

// The check mark: six strokes, as offsets from the box's top-left corner.
struct TStroke {
    int X1, Y1, X2, Y2;
};
constexpr TStroke CheckMark[] = {{2, 4, 6, 8}, {2, 5, 5, 8}, {2, 6, 5, 9}, {8, 2, 4, 6}, {8, 3, 4, 7}, {8, 4, 5, 7}};

// The box of a check-box cell: the glyph size centred, cut to the cell.
TRect CheckBoxRect(const TRect& Cell, TSize Box)
{
    TRect r;
    r.Left = Cell.Width() < Box.cx ? Cell.Left : Cell.Left + (Cell.Width() / 2 - Box.cx / 2);
    r.Right = Cell.Width() < Box.cx ? Cell.Right : r.Left + Box.cx;
    r.Top = Cell.Height() < Box.cy ? Cell.Top : Cell.Top + (Cell.Height() / 2 - Box.cy / 2);
    r.Bottom = Cell.Height() < Box.cy ? Cell.Bottom : r.Top + Box.cy;
    InflateRect(r, -1, -1);
    return r;
}

} // namespace

int TXCustomDBGrid::SeparatorDataRow() const { return RowCount() - FFooterRowCount - 1 - FTitleOffset; }

void TXCustomDBGrid::DrawRecordCell(TXColumn* Column, TXCellPaint& Cell)
{
    // Only rows that show a record read one; below them (and in an empty
    // dataset) the cells are plain.
    if (Cell.DataRow < FDataLink->RecordCount()) {
        const TActiveRecordScope scope(*FDataLink, Cell.DataRow);
        PaintDataCell(Column, Cell);
        return;
    }
    TCanvas& canvas = Canvas();
    if (FFooterRowCount > 0 && Cell.DataRow > SeparatorDataRow()) {
        PaintFooterCell(Column, Cell);
        return;
    }
    if (ColumnSelected(Column)) {
        canvas.Brush().SetColor(SelectedColumnColor);
        canvas.Font().SetColor(clHighlightText);
    }
    canvas.FillRect(Cell.Rect);
}

void TXCustomDBGrid::PaintDataCell(TXColumn* Column, TXCellPaint& Cell)
{
    TCanvas& canvas = Canvas();
    const std::string text = Column->GetDisplayText();
    Cell.Highlighted = HighlightCell(Cell.DataCol, Cell.DataRow, text, Cell.State);
    if (Cell.Highlighted)
        canvas.Brush().SetColor(HighlightedCellColor);
    TColor background = canvas.Brush().Color();
    if (!Cell.Highlighted)
        GetCellParams(Column, canvas.Font(), background, Cell.State);
    // The drawing events get the cell without the edit button.
    const TRect r = DrawAlwaysShownButton(Column, Cell, background);
    canvas.Brush().SetColor(background);
    if (!DefaultDrawing()) {
        canvas.FillRect(r);
    } else {
        switch (Column->GetColumnType()) {
        case ctKeyImageList: {
            canvas.FillRect(r);
            const TField* f = Column->Field();
            int index = f && Column->KeyList() ? Column->KeyList()->IndexOf(f->AsString()) : -1;
            if (index < 0)
                index = Column->NotInKeyListIndex();
            if (Column->ImageList())
                DrawClippedImage(*Column->ImageList(), canvas, r, index, 0, taCenter);
            break;
        }
        case ctCheckboxes: {
            canvas.FillRect(r);
            const TRect box = CheckBoxRect(r, CheckBoxGlyphSize());
            if (Column->GetCheckboxState() == cbChecked) {
                canvas.Pen().SetColor(CheckMarkColor);
                for (const TStroke& s : CheckMark) {
                    canvas.MoveTo(box.Left + s.X1, box.Top + s.Y1);
                    canvas.LineTo(box.Left + s.X2, box.Top + s.Y2);
                }
            }
            canvas.Brush().SetColor(SelectedColumnColor);
            canvas.FrameRect(box);
            break;
        }
        default:
            WriteText(canvas, r, true, Cell.MarginX, Cell.MarginY, text, Column->Alignment(), tlTop,
                      Column->WordWrap() && FTwoLineRows, Column->EndEllipsis(), 0, 0);
            break;
        }
    }
    canvas.Brush().SetColor(background);
    if (FColumns->State() == TDBGridColumnsState::csDefault)
        DrawDataCell(r, Column->Field(), Cell.State);
    DrawColumnCell(r, Cell.DataCol, Column, Cell.State);
    if (ShowsIncSearchHighlight(Cell))
        DrawIncSearchHighlight(Column, r, Cell, text);
}

void TXCustomDBGrid::PaintFooterCell(TXColumn* Column, TXCellPaint& Cell)
{
    TCanvas& canvas = Canvas();
    const int row = FFooterRowCount - RowCount() + Cell.DataRow + FTitleOffset;
    const TXFooterLook look = FooterLook(Column, row);
    canvas.Font().Assign(look.Font);
    canvas.Brush().SetColor(look.Color);
    if (DefaultDrawing()) {
        TColor background = look.Color;
        TAlignment alignment = look.Alignment;
        std::string text = GetFooterValue(row, Column);
        GetFooterParams(Cell.DataCol, row, Column, canvas.Font(), background, alignment, Cell.State, text);
        canvas.Brush().SetColor(background);
        if (ColumnSelected(Column)) {
            canvas.Brush().SetColor(SelectedColumnColor);
            canvas.Font().SetColor(clHighlightText);
            Cell.Highlighted = true;
        }
        WriteText(canvas, Cell.Rect, true, Cell.MarginX, Cell.MarginY, text, alignment, tlTop,
                  look.WordWrap && FTwoLineRows, look.EndEllipsis, 0, 0);
    } else {
        canvas.FillRect(Cell.Rect);
    }
    if (OnDrawFooterCell)
        OnDrawFooterCell(this, Cell.DataCol, row, Column, Cell.Rect, Cell.State);
}

TXFooterLook TXCustomDBGrid::FooterLook(TXColumn* Column, int Row) const
{
    const TXColumnFooter* footer = Column->GetFooter(Row);
    TXFooterLook look;
    look.Font = footer->Font();
    look.Color = footer->Color();
    look.Alignment = footer->Alignment();
    look.EndEllipsis = footer->EndEllipsis();
    look.WordWrap = footer->WordWrap();
    return look;
}

bool TXCustomDBGrid::HighlightCell(int DataCol, int DataRow, const std::string& /*Value*/, TGridDrawState& AState)
{
    if (FOptions.Contains(dgMultiSelect) && FDataLink->Active()) {
        const bool selected = RecordSelected(DataCol);
        if (selected)
            AState.Include(gdSelected);
        return selected;
    }
    const bool focused = Focused() || (InplaceEditor() && InplaceEditor()->Focused());
    return (AState.Contains(gdSelected) || (FTitleOffset + DataRow == Row() && FOptions.Contains(dgRowSelect))) &&
           (FOptions.Contains(dgAlwaysShowSelection) || (focused && FOptionsEh.Contains(dghHighlightFocus))) &&
           (FUpdateLock == 0 || FOptions.Contains(dgRowSelect));
}

void TXCustomDBGrid::DrawDataCell(const TRect& Rect, TField* Field, TGridDrawState State)
{
    if (OnDrawDataCell)
        OnDrawDataCell(this, Rect, Field, State);
}

void TXCustomDBGrid::DrawColumnCell(const TRect& Rect, int DataCol, TXColumn* Column, TGridDrawState State)
{
    if (OnDrawColumnCell)
        OnDrawColumnCell(this, Rect, DataCol, Column, State);
}

void TXCustomDBGrid::GetCellParams(TXColumn* Column, TFont& AFont, TColor& Background, TGridDrawState State)
{
    if (OnGetCellParams)
        OnGetCellParams(this, Column, AFont, Background, State);
}

void TXCustomDBGrid::GetFooterParams(int DataCol, int Row, TXColumn* Column, TFont& AFont, TColor& Background,
                                     TAlignment& Alignment, TGridDrawState State, std::string& Text)
{
    if (OnGetFooterParams)
        OnGetFooterParams(this, DataCol, Row, Column, AFont, Background, Alignment, State, Text);
}

// The data selection asked for the record the link shows now.
bool TXCustomDBGrid::RecordSelected(int DataCol) const
{
    return FSelection->DataCellSelected(DataCol, DataSet()->GetBookmarkStr());
}

bool TXCustomDBGrid::ColumnSelected(TXColumn* Column) const
{
    return AllSelected() || (FSelection->SelectionType() == gstColumns && FSelection->Columns().IndexOf(Column) >= 0);
}

bool TXCustomDBGrid::AllSelected() const { return FSelection->SelectionType() == gstAll; }

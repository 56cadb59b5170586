// The grid's side of its cell editor: making it, the pending edit when
// the focus leaves the grid, and the buttons cells show when their column
// always shows its edit button.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "grid/x_db_grid.h"
#include "grid/x_grid_draw.h"
#include "grid/x_grid_inplace_edit.h"
#include "platform/db/dataset.h"
#include "platform/ui/guarded_call.h"
#include "platform/ui/up_down.h"

std::unique_ptr<TInplaceEdit> TXCustomDBGrid::CreateEditor() { return std::make_unique<TXDBGridInplaceEdit>(this); }

bool TXCustomDBGrid::FocusInside() const
{
    const QWidget* now = QApplication::focusWidget();
    return now && Widget() && (now == Widget() || Widget()->isAncestorOf(now));
}

void TXCustomDBGrid::DoExit()
{
    TCustomGrid::DoExit();
    // Going to the editor is no leaving.
    if (!FocusInside())
        WritePendingEdit();
}

void TXCustomDBGrid::EditorExited()
{
    if (!FocusInside())
        WritePendingEdit();
}

void TXCustomDBGrid::WritePendingEdit()
{
    TDataSet* ds = DataSet();
    if (!FDataLink->Active() || !ds)
        return;
    if (FOptions.Contains(dgCancelOnExit) && ds->State() == TDataSetState::dsInsert && !ds->Modified() &&
        !FDataLink->IsModified()) {
        ds->Cancel();
        return;
    }
    try {
        FDataLink->UpdateRecord();
    } catch (...) {
        // The field refused the text: the user gets the editor back with
        // it (and the message), nothing is dropped.
        QTimer::singleShot(0, Handle(), [this] {
            GuardedCall([this] {
                if (InplaceEditor() && InplaceEditor()->Visible() && InplaceEditor()->CanFocus())
                    InplaceEditor()->SetFocus();
                else if (CanFocus())
                    SetFocus();
            });
        });
        throw;
    }
}

const TBitmap& TXCustomDBGrid::UpDownPicture()
{
    const int height = DefaultRowHeight();
    if (!FUpDownPicture || FUpDownPicture->Height() != height || FUpDownPicture->Width() != EditButtonWidth()) {
        FUpDownPicture = std::make_unique<TBitmap>(EditButtonWidth(), height);
        TUpDown painter(nullptr);
        painter.SetVisible(false);
        painter.SetParent(this);
        painter.SetBounds(0, 0, EditButtonWidth(), height);
        painter.PaintTo(FUpDownPicture->Canvas(), 0, 0);
    }
    return *FUpDownPicture;
}

TRect TXCustomDBGrid::DrawAlwaysShownButton(TXColumn* Column, const TXCellPaint& Cell, TColor Background)
{
    TRect r = Cell.Rect;
    if (!Column->AlwaysShowEditButton())
        return r;
    const TXEditStyle style = ColumnEditStyle(Column);
    if (style == esSimple)
        return r;
    TRect button = Rect(r.Right - EditButtonWidth(), r.Top, r.Right, r.Bottom);
    if (Cell3D(Cell.DataCol, Cell.DataRow, Cell.State))
        InflateRect(button, 1, 1);
    TCanvas& canvas = Canvas();
    if (style == esUpDown) {
        canvas.Draw(button.Left, button.Top, UpDownPicture());
    } else {
        canvas.Brush().SetColor(Background);
        canvas.FillRect(r);
        DrawEditButton(canvas, style, button, false, FDataLink->Active());
    }
    r.Right -= EditButtonWidth();
    return r;
}

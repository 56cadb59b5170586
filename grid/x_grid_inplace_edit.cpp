#include "grid/x_grid_inplace_edit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QString>

#include <algorithm>

#include "grid/x_db_grid.h"
#include "grid/x_grid_draw.h"
#include "grid/x_popup_list.h"
#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/rtl/published.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/sys_utils.h"
#include "platform/ui/forms.h"
#include "platform/ui/up_down.h"

namespace {
constexpr int PopupItemHeight = 11;
// The system's vertical scroll-bar width.
constexpr int SystemButtonWidth = 16;

std::u32string U32(const std::string& s) { return QString::fromStdString(s).toStdU32String(); }
std::string U8(const std::u32string& s) { return QString::fromStdU32String(s).toStdString(); }

bool IsDateField(const TField* f)
{
    return f && (f->DataType() == TFieldType::ftDate || f->DataType() == TFieldType::ftDateTime);
}

Qt::KeyboardModifiers QtModifiers(TShiftState Shift)
{
    Qt::KeyboardModifiers m;
    if (Shift.Contains(ssShift))
        m |= Qt::ShiftModifier;
    if (Shift.Contains(ssCtrl))
        m |= Qt::ControlModifier;
    return m;
}

int QtKeyOf(unsigned short Key)
{
    switch (Key) {
    case VK_UP: return Qt::Key_Up;
    case VK_DOWN: return Qt::Key_Down;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_HOME: return Qt::Key_Home;
    case VK_END: return Qt::Key_End;
    default: return 0;
    }
}
} // namespace

TXEditStyle ColumnEditStyle(TXColumn* Column)
{
    switch (Column->ButtonStyle()) {
    case cbsEllipsis: return esEllipsis;
    case cbsNone: return esSimple;
    case cbsUpDown: return esUpDown;
    case cbsDropDown: return esDropDown;
    case cbsAuto: break;
    }
    TField* f = Column->Field();
    if (!f)
        return esSimple;
    if (f->Lookup()) {
        TField* key = f->KeyFields().empty() ? nullptr : f->DataSet().FindField(f->KeyFields());
        if (!key || !key->CanModify())
            return esSimple;
        if (Column->AssignedValues().Contains(cvReadOnly) && Column->ReadOnly())
            return esSimple;
        const TXCustomDBGrid* grid = Column->Grid();
        if (grid && (grid->ReadOnly() || !grid->DataLink().Active() || grid->DataLink().ReadOnly()))
            return esSimple;
        return esDataList;
    }
    if (Column->PickList() && Column->PickList()->Count() > 0 && !Column->ReadOnly())
        return esPickList;
    if (IsDateField(f) && !Column->ReadOnly())
        return esDate;
    return esSimple;
}

TXDropDownPlace PlaceDropDown(TPoint EditorPos, int EditorHeight, int Width, int Height, const TRect& WorkArea)
{
    TXDropDownPlace place;
    const int below = EditorPos.Y + EditorHeight;
    const int roomBelow = WorkArea.Bottom - below;
    const int roomAbove = EditorPos.Y - WorkArea.Top;
    const bool fitsBelow = Height <= roomBelow;
    const bool fitsAbove = Height <= roomAbove;
    int top;
    if (fitsBelow || (!fitsAbove && roomBelow >= roomAbove)) {
        Height = std::min(Height, roomBelow);
        top = below;
        place.VertFlip = 3;
    } else {
        Height = std::min(Height, roomAbove);
        top = EditorPos.Y - Height;
        place.VertFlip = 2;
    }
    Width = std::min(Width, WorkArea.Width());
    int left = EditorPos.X;
    if (left + Width > WorkArea.Right) {
        left = WorkArea.Right - Width;
        place.HorzFlip = 0;
    }
    place.Bounds = Bounds(left, top, Width, Height);
    return place;
}

const TClassInfo& TXDBGridInplaceEdit::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TXDBGridInplaceEdit>{});
    return info;
}

TXDBGridInplaceEdit::TXDBGridInplaceEdit(TXCustomDBGrid* Grid)
    : TInplaceEdit(Grid), FGrid(Grid), FButtonWidth(SystemButtonWidth), FLookupSource(std::make_unique<TDataSource>())
{
}

TXDBGridInplaceEdit::~TXDBGridInplaceEdit()
{
    // The lists are windows of their own; they go before the editor.
    FPickList.reset();
    FDataList.reset();
}

TXColumn* TXDBGridInplaceEdit::Column() const
{
    const int index = FGrid->SelectedIndex();
    return index >= 0 && index < FGrid->Columns().Count() ? FGrid->Columns().Items(index) : nullptr;
}

// ---- style and look

void TXDBGridInplaceEdit::UpdateContents()
{
    TXColumn* c = Column();
    SetEditStyle(c ? ColumnEditStyle(c) : esSimple);
    if (c) {
        TFont font;
        font.Assign(c->Font());
        TColor color = c->Color();
        FGrid->GetCellParams(c, font, color, {gdFocused});
        SetColor(color);
        SetFont(font);
        SetAlignmentValue(c->Alignment());
        SetReadOnly(c->ReadOnly());
    }
    SetWordWrap(c && c->WordWrap() && FGrid->RowsOfSeveralLines());
    TInplaceEdit::UpdateContents();
}

void TXDBGridInplaceEdit::SetEditStyle(TXEditStyle Style)
{
    if (Style != FEditStyle) {
        if (FListVisible)
            CloseUp(false);
        FEditStyle = Style;
        switch (Style) {
        case esPickList:
            if (!FPickList) {
                FPickList = std::make_unique<TXPopupListbox>(nullptr);
                FPickList->OnMouseUp = [this](TObject*, TMouseButton Button, TShiftState, int X, int Y) {
                    ListMouseUp(FPickList.get(), Button, X, Y);
                };
            }
            FActiveList = FPickList.get();
            break;
        case esDataList:
            if (!FDataList) {
                FDataList = std::make_unique<TXPopupDataList>(nullptr);
                FDataList->OnMouseUp = [this](TObject*, TMouseButton Button, TShiftState, int X, int Y) {
                    ListMouseUp(FDataList.get(), Button, X, Y);
                };
                // While the button is held the editor shows the row under it.
                FDataList->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState, int, int) {
                    if (Button == mbLeft)
                        SetText(FDataList->SelectedItem());
                };
                FDataList->OnMouseMove = [this](TObject*, TShiftState Shift, int, int) {
                    if (Shift.Contains(ssLeft))
                        SetText(FDataList->SelectedItem());
                };
            }
            FActiveList = FDataList.get();
            break;
        case esUpDown:
            if (!FUpDown) {
                FUpDown = std::make_unique<TUpDown>(nullptr);
                FUpDown->SetVisible(false);
                FUpDown->SetParent(this);
                FUpDown->OnChangeClick = [this](TObject*, TUDBtnType Button) { UpDownClick(Button == btNext); };
            }
            FActiveList = nullptr;
            break;
        default: FActiveList = nullptr; break;
        }
        if (FUpDown)
            FUpDown->Hide();
        PlaceButtonParts();
    }
    Invalidate();
}

void TXDBGridInplaceEdit::SetWordWrap(bool Value)
{
    if (Value != FWordWrap) {
        FWordWrap = Value;
        RecreateWnd();
    }
}

void TXDBGridInplaceEdit::CreateParams(TCreateParams& Params)
{
    TInplaceEdit::CreateParams(Params);
    if (FWordWrap)
        Params.Style |= ES_MULTILINE;
}

TRect TXDBGridInplaceEdit::ButtonRect() const
{
    if (FEditStyle == esSimple)
        return {};
    return Rect(Width() - FButtonWidth, 0, Width(), Height());
}

bool TXDBGridInplaceEdit::OverButton(int X, int Y) const
{
    return FEditStyle != esSimple && FEditStyle != esUpDown && PtInRect(ButtonRect(), {X, Y});
}

void TXDBGridInplaceEdit::BoundsChanged()
{
    TInplaceEdit::BoundsChanged();
    PlaceButtonParts();
}

void TXDBGridInplaceEdit::PlaceButtonParts()
{
    if (!HandleAllocated())
        return;
    // The text keeps off the button and the edges, where the cell draws it.
    const int top = FGrid->Flat() ? 1 : 2;
    SetTextMargins(2, 2 + (FEditStyle != esSimple ? FButtonWidth : 0), top, FGrid->Flat() ? 1 : 0);
    if (FEditStyle == esUpDown && FUpDown) {
        FUpDown->SetBounds(Width() - FButtonWidth, 0, FButtonWidth, Height());
        FUpDown->Show();
    }
}

void TXDBGridInplaceEdit::WMNCPaint(TMessage& Message)
{
    TInplaceEdit::WMNCPaint(Message);
    if (FEditStyle == esSimple || FEditStyle == esUpDown)
        return;
    if (TCanvas* canvas = TWMPaint(Message).Canvas()) {
        // Drawn after the platform painted the edit, over its right end.
        canvas->SaveState();
        canvas->MoveOrigin(ClientOffset().X, ClientOffset().Y);
        const TRect r = ButtonRect();
        canvas->Brush().SetStyle(bsSolid);
        canvas->Brush().SetColor(Color());
        canvas->FillRect(r);
        DrawEditButton(*canvas, FEditStyle, r, FPressing, true);
        canvas->RestoreState();
    }
}

// ---- the lists

void TXDBGridInplaceEdit::DropDown()
{
    TXColumn* c = Column();
    if (FListVisible || !FActiveList || !c)
        return;
    FTextBeforeList = Text();
    FActiveList->SetWidth(Width());
    if (FActiveList == FPickList.get())
        DropDownPickList(c);
    else
        DropDownDataList(c);
    const TRect work = Screen ? Screen->WorkAreaRect() : Rect(0, 0, 1024, 768);
    const TXDropDownPlace place =
        PlaceDropDown(ClientToScreen({0, 0}), Height(), FActiveList->Width(), FActiveList->Height(), work);
    FActiveList->SetBoundsRect(place.Bounds);
    FActiveList->Perform(WM_FLIPSIZEGRIP, static_cast<WPARAM>(place.VertFlip));
    FActiveList->Perform(WM_FLIPSIZEGRIP, static_cast<WPARAM>(place.HorzFlip));
    FActiveList->Show();
    FListVisible = true;
    Invalidate();
}

void TXDBGridInplaceEdit::DropDownPickList(TXColumn* c)
{
    TXPopupListbox& list = *FPickList;
    list.SetSizeGripResized(false);
    list.SizeGrip()->SetVisible(c->DropDownSizing());
    list.SetColor(Color());
    list.SetFont(Font());
    list.Items().Clear();
    const TStrings& picks = *c->PickList();
    const bool keyed = c->KeyList() && c->KeyList()->Count() > 0;
    const int count = keyed ? std::min(c->KeyList()->Count(), picks.Count()) : picks.Count();
    for (int i = 0; i < count; ++i)
        list.Items().Add(picks.Strings(i));
    const int ih = list.ItemHeight();
    list.SetHeight((count < c->DropDownRows() ? count : c->DropDownRows()) * ih + 4);
    TField* f = c->Field();
    if (!f || f->IsNull() || keyed)
        list.SetItemIndex(-1);
    else
        list.SetItemIndex(list.Items().IndexOf(Text()));
    int widest = 0;
    list.Canvas().SetFont(list.Font());
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, list.Canvas().TextWidth(list.Items()[i]));
    list.SetClientSize(std::max(widest, list.ClientWidth()) + 4, list.ClientHeight());
}

void TXDBGridInplaceEdit::DropDownDataList(TXColumn* c)
{
    TXPopupDataList& list = *FDataList;
    TField* f = c->Field();
    list.SetSizeGripResized(false);
    list.SizeGrip()->SetVisible(c->DropDownSizing());
    list.SetColor(Color());
    list.SetFont(Font());
    list.SetRowCount(c->DropDownRows());
    FLookupSource->SetDataSet(f ? f->LookupDataSet() : nullptr);
    list.SetKeyField(f ? f->LookupKeyFields() : std::string());
    list.SetListFieldIndex(0);
    const std::string display = c->LookupDisplayFields();
    if (c->DropDownWidth() == -1 && f && f->LookupDataSet()) {
        // As wide as the display fields' widths in the editor's font.
        list.Canvas().SetFont(Font());
        const int digit = list.Canvas().TextWidth("0");
        int width = 0;
        int position = 0;
        for (const std::string& name : SplitString(display, ';')) {
            if (TField* shown = f->LookupDataSet()->FindField(name)) {
                width += shown->DisplayWidth() * digit + 4;
                if (SameText(name, f->LookupResultField()))
                    list.SetListFieldIndex(position);
            }
            ++position;
        }
        list.SetClientSize(std::max(width, list.ClientWidth()), list.ClientHeight());
        list.SetWidth(std::max(list.Width(), Width()));
    } else if (c->DropDownWidth() > 0) {
        list.SetClientSize(c->DropDownWidth(), list.ClientHeight());
    }
    list.SetListField(display);
    list.SetListSource(FLookupSource.get());
    list.SetKeyValue(FGrid->FEditKeyValue);
}

void TXDBGridInplaceEdit::CloseUp(bool Accept)
{
    if (!FListVisible)
        return;
    if (TControl* captured = GetCaptureControl())
        captured->SetMouseCapture(false);
    FTracking = false;
    FPressing = false;
    FListDragging = false;
    TXColumn* c = Column();
    const bool pick = FActiveList == FPickList.get();
    bool chosen = false;
    std::string value;
    TFieldValue key;
    if (pick) {
        const int i = FPickList->ItemIndex();
        if (i >= 0 && c) {
            chosen = true;
            const bool keyed = c->KeyList() && c->KeyList()->Count() > 0;
            value = keyed && i < c->KeyList()->Count() ? c->KeyList()->Strings(i) : FPickList->Items()[i];
        }
        if (FPickList->SizeGripResized() && c) {
            c->SetDropDownRows(FPickList->ClientHeight() / FPickList->ItemHeight());
            c->SetDropDownWidth(FPickList->Width());
        }
    } else {
        chosen = FDataList->ItemIndex() >= 0;
        key = FDataList->KeyValue();
        value = FDataList->SelectedItem();
        if (FDataList->SizeGripResized() && c) {
            c->SetDropDownRows(FDataList->RowCount());
            c->SetDropDownWidth(FDataList->Width());
        }
    }
    FActiveList->Hide();
    FListVisible = false;
    if (!pick) {
        FDataList->SetListSource(nullptr);
        FLookupSource->SetDataSet(nullptr);
    }
    Invalidate();
    if (!c)
        return;
    if (!Accept) {
        SetText(FTextBeforeList);
        return;
    }
    TField* f = c->Field();
    if (!pick) {
        // A row must be chosen: an empty choice would clear the key.
        if (chosen && f && LookupKeyCanModify(c) && c->CanModify(true)) {
            f->DataSet().FindField(f->KeyFields())->SetValue(key);
            f->SetText(value);
            // Going into edit mode showed the old value.
            UpdateContents();
        }
        return;
    }
    if (chosen && CanChooseFromList(c))
        SetText(FPickList->Items()[FPickList->ItemIndex()]);
}

bool TXDBGridInplaceEdit::CanChooseFromList(TXColumn* c)
{
    // The grid keeps typing out of a key pick list, but its entries are
    // what the list offers.
    if (c->GetColumnType() != ctKeyPickList)
        return FGrid->CanEditModify();
    if (!c->CanModify(true))
        return false;
    FGrid->DataLink().Modified();
    return true;
}

bool TXDBGridInplaceEdit::LookupKeyCanModify(TXColumn* c) const
{
    TField* f = c->Field();
    TField* key = f && f->Lookup() && !f->KeyFields().empty() ? f->DataSet().FindField(f->KeyFields()) : nullptr;
    return key && key->CanModify();
}

void TXDBGridInplaceEdit::ListMouseUp(TWinControl* List, TMouseButton Button, int X, int Y)
{
    if (Button == mbLeft && List == FActiveList)
        CloseUp(PtInRect(List->ClientRect(), {X, Y}));
}

void TXDBGridInplaceEdit::SendMouseToList(int Type, TPoint ScreenPos)
{
    auto* list = qobject_cast<QListWidget*>(FActiveList->Handle());
    QWidget* rows = list->viewport();
    const QPoint local = rows->mapFromGlobal(QPoint(ScreenPos.X, ScreenPos.Y));
    const bool release = Type == QEvent::MouseButtonRelease;
    QMouseEvent e(static_cast<QEvent::Type>(Type), QPointF(local), QPointF(ScreenPos.X, ScreenPos.Y), Qt::LeftButton,
                  release ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(rows, &e);
}

void TXDBGridInplaceEdit::SendKeyToList(unsigned short Key, TShiftState Shift)
{
    QKeyEvent e(QEvent::KeyPress, QtKeyOf(Key), QtModifiers(Shift));
    QCoreApplication::sendEvent(FActiveList->Handle(), &e);
}

void TXDBGridInplaceEdit::FollowList()
{
    if (FActiveList == FDataList.get()) {
        SetText(FDataList->SelectedItem());
    } else if (FPickList->ItemIndex() >= 0) {
        const std::string& item = FPickList->Items()[FPickList->ItemIndex()];
        if (item != Text())
            SetText(item);
    }
}

// ---- keys

void TXDBGridInplaceEdit::WndProc(TMessage& Message)
{
    if (Message.Msg == CM_CANCELMODE || Message.Msg == WM_CANCELMODE)
        CancelMode(Message);
    const bool listStyle = FEditStyle == esPickList || FEditStyle == esDataList || FEditStyle == esDate;
    if (listStyle && Message.Msg == WM_KEYDOWN) {
        const TWMKey msg(Message);
        const unsigned short key = msg.CharCode();
        const TShiftState shift = msg.Shift();
        if ((key == VK_RETURN || key == VK_ESCAPE) && FListVisible && !shift.Contains(ssAlt)) {
            CloseUp(key == VK_RETURN);
            Message.Result = 1;
            return;
        }
        if ((key == VK_UP || key == VK_DOWN) && shift.Contains(ssAlt)) {
            if (FListVisible)
                CloseUp(true);
            else
                DropDown();
            Message.Result = 1;
            return;
        }
        const bool ctrlEnds = shift.Contains(ssCtrl) && (key == VK_HOME || key == VK_END);
        if (FListVisible && FActiveList &&
            (key == VK_PRIOR || key == VK_NEXT || key == VK_UP || key == VK_DOWN || ctrlEnds)) {
            SendKeyToList(key, shift);
            FollowList();
            Message.Result = 1;
            return;
        }
    }
    if (listStyle && Message.Msg == WM_CHAR && !FListVisible) {
        TXColumn* c = Column();
        if (TWMChar(Message).CharCode() >= U' ' && c && c->AutoDropDown())
            DropDown();
    }
    TInplaceEdit::WndProc(Message);
}

void TXDBGridInplaceEdit::KeyDown(unsigned short& Key, TShiftState Shift)
{
    TXColumn* c = Column();
    if ((FEditStyle == esEllipsis || FEditStyle == esDate || FEditStyle == esDropDown) && Key == VK_NEXT) {
        Key = 0;
        FGrid->EditButtonClick();
        return;
    }
    const bool plain = !Shift.Contains(ssShift) && !Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt);
    const bool allSelected = SelStart() == 0 && SelLength() == EditLength();
    if (c && Key == VK_DELETE && plain && allSelected && c->CanModify(true)) {
        if (FEditStyle == esDataList && LookupKeyCanModify(c)) {
            TField* f = c->Field();
            f->DataSet().FindField(f->KeyFields())->Clear();
            SetText("");
            f->Clear();
            Key = 0;
            return;
        }
        if (FEditStyle == esPickList && c->GetColumnType() == ctKeyPickList) {
            SetText("");
            FGrid->DataLink().Modified();
            Key = 0;
            return;
        }
    }
    if (c && Key == VK_BACK && (c->GetColumnType() == ctLookupField || c->GetColumnType() == ctKeyPickList))
        Key = VK_LEFT;
    if ((Key == VK_UP || Key == VK_DOWN) && MultiLine()) {
        // The caret moves between the lines; only an always-shown editor
        // hands over a move past its first or last line.
        const bool edge = Key == VK_UP ? CaretOnFirstLine() : CaretOnLastLine();
        if (FGrid->Options().Contains(dgAlwaysShowEditor) && (edge || allSelected)) {
            SendToGrid(Key, Shift);
            return;
        }
        // Past the in-place editor, which gives every Up and Down to the grid.
        TCustomMaskEdit::KeyDown(Key, Shift);
        return;
    }
    // Enter as Tab, and Ctrl+F starting an incremental search, are the grid's.
    const bool searchKey = Key == 'F' && Shift == TShiftState{ssCtrl} && FGrid->OptionsEh().Contains(dghIncSearch);
    if ((Key == VK_RETURN && FGrid->OptionsEh().Contains(dghEnterAsTab)) || searchKey) {
        SendToGrid(Key, Shift);
        return;
    }
    TInplaceEdit::KeyDown(Key, Shift);
}

void TXDBGridInplaceEdit::ShowCompletion(const std::string& Text, int TypedLength)
{
    SetText(Text);
    SetSelStart(TypedLength);
    SetSelLength(static_cast<int>(U32(Text).size()) - TypedLength);
}

bool TXDBGridInplaceEdit::AutoCompleteLookup(TXColumn* c, char32_t Key)
{
    TField* f = c->Field();
    TDataSet* lookup = f ? f->LookupDataSet() : nullptr;
    const TDataSet* ds = FGrid->DataSet();
    const bool updates = FGrid->DataLink().Active() && (FGrid->AllowedOperations().Contains(alopUpdateEh) ||
                                                        (ds && ds->State() == TDataSetState::dsInsert));
    if (!lookup || !updates)
        return false;
    const std::u32string typed = U32(Text()).substr(0, static_cast<std::size_t>(SelStart())) + Key;
    if (!lookup->Locate(f->LookupResultField(), TFieldValue::Text(U8(typed)),
                        {TLocateOption::loCaseInsensitive, TLocateOption::loPartialKey}))
        return false;
    FGrid->DataLink().Edit();
    FGrid->DataLink().Modified();
    FGrid->FEditKeyValue = lookup->FieldByName(f->LookupKeyFields()).Value();
    ShowCompletion(lookup->FieldByName(f->LookupResultField()).Text(), static_cast<int>(typed.size()));
    if (FDataList)
        FDataList->SetKeyValue(FGrid->FEditKeyValue);
    return true;
}

bool TXDBGridInplaceEdit::AutoCompletePickList(TXColumn* c, char32_t Key)
{
    if (!c->PickList())
        return false;
    const std::u32string typed = U32(Text()).substr(0, static_cast<std::size_t>(SelStart())) + Key;
    const std::string prefix = U8(typed);
    const TStrings& picks = *c->PickList();
    for (int i = 0; i < picks.Count(); ++i) {
        if (!StartsText(prefix, picks.Strings(i)))
            continue;
        if (!CanChooseFromList(c))
            return false;
        ShowCompletion(picks.Strings(i), static_cast<int>(typed.size()));
        if (FPickList)
            FPickList->SetItemIndex(i);
        return true;
    }
    return false;
}

void TXDBGridInplaceEdit::KeyPress(char32_t& Key)
{
    TXColumn* c = Column();
    if (c && Key >= U' ') {
        if (FEditStyle == esDataList) {
            if (AutoCompleteLookup(c, Key)) {
                Key = 0;
                return;
            }
        } else if ((c->GetColumnType() == ctKeyPickList || FEditStyle == esPickList) && AutoCompletePickList(c, Key)) {
            Key = 0;
            return;
        }
    }
    TInplaceEdit::KeyPress(Key);
}

// ---- the mouse

void TXDBGridInplaceEdit::TrackButton(int X, int Y)
{
    const bool over = OverButton(X, Y);
    if (over != FPressing) {
        FPressing = over;
        Invalidate();
    }
}

void TXDBGridInplaceEdit::CancelMode(const TMessage& Message)
{
    if (Message.Msg == WM_CANCELMODE) {
        StopTracking();
        FListDragging = false;
        return;
    }
    // A press on the list or its grip is part of choosing from it.
    TControl* sender = TCMCancelMode(Message).Sender();
    if (sender != this && !(FActiveList && FActiveList->ContainsControl(sender)))
        CloseUp(false);
}

void TXDBGridInplaceEdit::StopTracking()
{
    if (!FTracking)
        return;
    FTracking = false;
    SetMouseCapture(false);
    if (FPressing) {
        FPressing = false;
        Invalidate();
    }
}

void TXDBGridInplaceEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft && OverButton(X, Y)) {
        if (FListVisible) {
            CloseUp(false);
        } else {
            SetMouseCapture(true);
            FTracking = true;
            TrackButton(X, Y);
            if (FActiveList)
                DropDown();
        }
    }
    TInplaceEdit::MouseDown(Button, Shift, X, Y);
    TXColumn* c = Column();
    if (c && c->DblClickNextVal() && Shift.Contains(ssDouble))
        c->SetNextFieldValue(Shift.Contains(ssShift) ? -1.0 : 1.0);
}

void TXDBGridInplaceEdit::MouseMove(TShiftState Shift, int X, int Y)
{
    SetCursor(OverButton(X, Y) ? crArrow : crIBeam);
    if (FListDragging && FListVisible) {
        SendMouseToList(QEvent::MouseMove, ClientToScreen({X, Y}));
    } else if (FTracking) {
        TrackButton(X, Y);
        const TPoint screen = ClientToScreen({X, Y});
        if (FListVisible && FActiveList && PtInRect(FActiveList->BoundsRect(), screen)) {
            // The list takes over the drag.
            StopTracking();
            FListDragging = true;
            SendMouseToList(QEvent::MouseButtonPress, screen);
        }
    }
    TInplaceEdit::MouseMove(Shift, X, Y);
}

void TXDBGridInplaceEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (FListDragging) {
        FListDragging = false;
        if (FListVisible)
            SendMouseToList(QEvent::MouseButtonRelease, ClientToScreen({X, Y}));
        TInplaceEdit::MouseUp(Button, Shift, X, Y);
        return;
    }
    const bool clicked = FPressing;
    StopTracking();
    TInplaceEdit::MouseUp(Button, Shift, X, Y);
    if (Button == mbLeft && clicked && (FEditStyle == esEllipsis || FEditStyle == esDate || FEditStyle == esDropDown))
        FGrid->EditButtonClick();
}

void TXDBGridInplaceEdit::WMLButtonDblClk(TMessage& Message)
{
    // A double click on the button is ignored.
    const TWMMouse mouse(Message);
    if (!OverButton(mouse.XPos(), mouse.YPos()))
        TInplaceEdit::WMLButtonDblClk(Message);
}

void TXDBGridInplaceEdit::UpDownClick(bool Upper)
{
    TXColumn* c = Column();
    if (!c || !c->CanModify(true))
        return;
    // What the user typed goes into the field first; a value the field
    // refuses stops here with the editor as it is.
    if (FGrid->DataLink().IsModified())
        FGrid->UpdateData();
    const double sign = c->GetColumnType() == ctCommon ? 1.0 : -1.0;
    c->SetNextFieldValue(c->Increment() * (Upper ? sign : -sign));
}

void TXDBGridInplaceEdit::DoExit()
{
    CloseUp(false);
    StopTracking();
    TInplaceEdit::DoExit();
    FGrid->EditorExited();
}

#include "platform/ui/mask_edit.h"

#include <QWidget>

#include <algorithm>
#include <cstdlib>

#include "platform/rtl/published.h"
#include "platform/rtl/scoped_flag.h"
#include "platform/ui/beep.h"
#include "platform/ui/dialog_codes.h"
#include "platform/ui/edit_widget.h"
#include "platform/ui/focus_moves.h"
#include "platform/ui/forms.h"
#include "platform/ui/qt_bridge.h"

namespace {
std::u32string ToU32(const std::string& s) { return ToQString(s).toStdU32String(); }
std::string FromU32(const std::u32string& s) { return FromQString(QString::fromStdU32String(s)); }
} // namespace

const TClassInfo& TCustomMaskEdit::StaticClassInfo()
{
    static const TClassInfo info{
        TPublished<TCustomMaskEdit>()
            .String("EditMask", &TCustomMaskEdit::EditMask, &TCustomMaskEdit::SetEditMask)
            .Integer("MaxLength", &TCustomMaskEdit::MaxLength, &TCustomMaskEdit::SetMaxLength, 0)
            .Boolean("ReadOnly", &TCustomMaskEdit::ReadOnly, &TCustomMaskEdit::SetReadOnly, false)};
    return info;
}
const TClassInfo& TMaskEdit::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TMaskEdit>()};
    return info;
}

TCustomMaskEdit::TCustomMaskEdit(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 121, 21);
    SetTabStop(true);
    SetColor(clWindow);
    SetCursor(crIBeam);
}

TEditWidget* TCustomMaskEdit::Edit() const { return EditWidgetOf(Widget()); }

QWidget* TCustomMaskEdit::CreateWidget(QWidget* ParentWidget)
{
    TCreateParams params;
    CreateParams(params);
    return MakeEditWidget(params.Style & ES_MULTILINE, ParentWidget, [this] { WidgetTextChanged(); })->Widget();
}

bool TCustomMaskEdit::WidgetFitsParams() const { return Edit()->MultiLine() == ((Params().Style & ES_MULTILINE) != 0); }

void TCustomMaskEdit::WidgetRemade(QWidget* Old)
{
    const TEditWidget* old = EditWidgetOf(Old);
    Edit()->Select(old->Anchor(), old->Caret());
}

bool TCustomMaskEdit::MultiLine() const { return HandleAllocated() && Edit()->MultiLine(); }

void TCustomMaskEdit::InitializeWidget()
{
    TWinControl::InitializeWidget();
    Widget()->setFocusPolicy(TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
    PushLook();
    PushDisplay();
}

void TCustomMaskEdit::PushLook()
{
    if (!HandleAllocated())
        return;
    TEditWidget* e = Edit();
    // A disabled edit shows its text in the grey of disabled texts.
    e->SetColors(ToQColor(Color()), ToQColor(Font().Color()), ToQColor(clGrayText));
    e->Widget()->setFont(ToQFont(Font()));
    e->SetReadOnly(FReadOnly);
    e->SetMaxLength(FMask.Empty() ? FMaxLength : 0);
    e->SetPassword(FPasswordChar != 0);
    e->SetRightAligned(FAlignment == taRightJustify);
    UpdateClientRect();
    const TPoint o = ClientOffset();
    e->SetMargins(o.X, o.Y, FMarginLeft, FMarginTop, FMarginRight, FMarginBottom);
}

void TCustomMaskEdit::PushDisplay()
{
    if (!HandleAllocated())
        return;
    const TScopedFlag syncing(FSyncing);
    const QString shown = FMask.Empty() ? ToQString(Text()) : QString::fromStdU32String(FDisplay);
    TEditWidget* e = Edit();
    if (e->Text() != shown)
        e->SetText(shown);
    const int caret = std::min(FCaret, e->Length());
    e->Select(caret, caret);
}

void TCustomMaskEdit::WidgetTextChanged()
{
    if (FSyncing)
        return;
    const std::u32string typed = Edit()->Text().toStdU32String();
    FCaret = Edit()->Caret();
    if (FMask.Empty()) {
        {
            const TScopedFlag syncing(FSyncing);
            SetText(FromU32(typed));
        }
        Change();
        return;
    }
    // Text that came in past the mask (a paste) is fitted into its places.
    SetDisplay(FMask.Apply(typed), FCaret);
}

void TCustomMaskEdit::SetDisplay(std::u32string display, int caret)
{
    const bool changed = display != FDisplay;
    FDisplay = std::move(display);
    FCaret = caret;
    {
        const TScopedFlag syncing(FSyncing);
        SetText(FromU32(FMask.TextOf(FDisplay)));
    }
    PushDisplay();
    if (changed)
        Change();
}

void TCustomMaskEdit::CMTextChanged(TMessage& Message)
{
    if (!FSyncing) {
        if (!FMask.Empty()) {
            FDisplay = FMask.Apply(ToU32(Text()));
            const TScopedFlag syncing(FSyncing);
            SetText(FromU32(FMask.TextOf(FDisplay)));
        }
        FCaret = 0;
        PushDisplay();
        Change();
    }
    TWinControl::CMTextChanged(Message);
}

void TCustomMaskEdit::SetEditMask(const std::string& value)
{
    if (value == FEditMaskText)
        return;
    FEditMaskText = value;
    FMask = TEditMask(value);
    FDisplay = FMask.Empty() ? std::u32string() : FMask.Apply(ToU32(Text()));
    if (!FMask.Empty()) {
        const TScopedFlag syncing(FSyncing);
        SetText(FromU32(FMask.TextOf(FDisplay)));
    }
    FCaret = 0;
    PushLook();
    PushDisplay();
}

std::string TCustomMaskEdit::EditText() const { return FMask.Empty() ? Text() : FromU32(FDisplay); }

void TCustomMaskEdit::SetPasswordChar(char32_t value)
{
    if (value != FPasswordChar) {
        FPasswordChar = value;
        PushLook();
    }
}
void TCustomMaskEdit::SetMaxLength(int value)
{
    if (value != FMaxLength) {
        FMaxLength = value;
        PushLook();
    }
}
void TCustomMaskEdit::SetReadOnly(bool value)
{
    if (value != FReadOnly) {
        FReadOnly = value;
        PushLook();
    }
}
void TCustomMaskEdit::SetAlignmentValue(TAlignment value)
{
    if (value != FAlignment) {
        FAlignment = value;
        PushLook();
    }
}

void TCustomMaskEdit::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    RecreateWnd();
    PushLook();
}

void TCustomMaskEdit::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    if (FBorderStyle == bsSingle)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomMaskEdit::BoundsChanged()
{
    TWinControl::BoundsChanged();
    PushLook();
}

void TCustomMaskEdit::SetTextMargins(int Left, int Right, int Top, int Bottom)
{
    FMarginLeft = Left;
    FMarginRight = Right;
    FMarginTop = Top;
    FMarginBottom = Bottom;
    PushLook();
}

int TCustomMaskEdit::SelStart() const
{
    if (!HandleAllocated())
        return FCaret;
    // With a selection, where it starts (the caret may be at either end).
    return std::min(Edit()->Anchor(), Edit()->Caret());
}

void TCustomMaskEdit::SetSelStart(int value)
{
    FCaret = std::max(0, value);
    if (HandleAllocated())
        Edit()->Select(FCaret, FCaret);
}

int TCustomMaskEdit::SelLength() const { return HandleAllocated() ? std::abs(Edit()->Anchor() - Edit()->Caret()) : 0; }

void TCustomMaskEdit::SetSelLength(int value)
{
    if (HandleAllocated()) {
        const int start = SelStart();
        Edit()->Select(start, start + value);
    }
}

void TCustomMaskEdit::SelectAll()
{
    if (HandleAllocated())
        Edit()->SelectAll();
}

int TCustomMaskEdit::EditLength() const
{
    return HandleAllocated() ? Edit()->Length() : static_cast<int>(QString::fromStdString(EditText()).size());
}

bool TCustomMaskEdit::CaretOnFirstLine() const { return !HandleAllocated() || Edit()->CaretOnFirstLine(); }
bool TCustomMaskEdit::CaretOnLastLine() const { return !HandleAllocated() || Edit()->CaretOnLastLine(); }

void TCustomMaskEdit::KeyDown(unsigned short& Key, TShiftState Shift)
{
    TWinControl::KeyDown(Key, Shift);
    // A single-line edit wants neither Enter nor Escape: the window's
    // default and cancel buttons get them first.
    if ((Key == VK_RETURN || Key == VK_ESCAPE) && SendDialogKey(this, Key, Shift)) {
        Key = 0;
        return;
    }
    if (FMask.Empty() || (Key != VK_BACK && Key != VK_DELETE))
        return;
    if (!FReadOnly) {
        std::u32string display = FDisplay;
        int caret = SelStart();
        if (Key == VK_BACK && SelLength() == 0)
            FMask.Backspace(display, caret);
        else
            FMask.Delete(display, caret, SelLength());
        SetDisplay(std::move(display), caret);
    }
    Key = 0;
}

void TCustomMaskEdit::KeyPress(char32_t& Key)
{
    TWinControl::KeyPress(Key);
    if (FMask.Empty() || Key == 0 || Key < U' ')
        return;
    if (!FReadOnly) {
        std::u32string display = FDisplay;
        int caret = SelStart();
        if (FMask.Type(display, caret, Key))
            SetDisplay(std::move(display), caret);
        else
            MessageBeep();
    }
    Key = 0;
}

void TCustomMaskEdit::Dispatch(TMessage& Message)
{
    // The keys an edit keeps from the window's keyboard navigation.
    if (Message.Msg == WM_GETDLGCODE)
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
    else
        TWinControl::Dispatch(Message);
}

int TCustomMaskEdit::InvalidPosition() const { return FMask.Empty() ? -1 : FMask.FirstInvalid(FDisplay); }

void TCustomMaskEdit::RefuseExit(int Position)
{
    MessageBeep();
    const TScopedFlag refusing(FRefusing);
    if (CanFocus())
        SetFocus();
    SetSelStart(Position);
}

void TCustomMaskEdit::DoExit()
{
    if (FRefusing)
        return;
    const int bad = InvalidPosition();
    if (bad >= 0) {
        RefuseExit(bad);
        return;
    }
    EditExited();
    TWinControl::DoExit();
}

void TCustomMaskEdit::CMColorChanged(TMessage& Message)
{
    PushLook();
    TWinControl::CMColorChanged(Message);
}
void TCustomMaskEdit::CMFontChanged(TMessage& Message)
{
    TWinControl::CMFontChanged(Message);
    PushLook();
}
void TCustomMaskEdit::CMEnabledChanged(TMessage& Message)
{
    TWinControl::CMEnabledChanged(Message);
    PushLook();
}

#include "controls/x_dialogs.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include <cmath>

#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"
#include "platform/ui/beep.h"

namespace {
constexpr LRESULT HTCAPTION = 2;
constexpr int kTextTop = 13;
constexpr int kIconLeft = 13, kIconSize = 32, kIconGap = 6;
constexpr TColor kOuterFrame = RGB(90, 108, 162);
constexpr TColor kInnerFrame = RGB(191, 202, 235);

QStyle::StandardPixmap StockIcon(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QStyle::SP_MessageBoxWarning;
    case mtError: return QStyle::SP_MessageBoxCritical;
    case mtInformation: return QStyle::SP_MessageBoxInformation;
    default: return QStyle::SP_MessageBoxQuestion;
    }
}
} // namespace

// The stock icon of a dialog type, 32 x 32.
class TXDialogIcon : public TGraphicControl {
    PUBLISHED_CLASS(TXDialogIcon, TGraphicControl)
public:
    using TGraphicControl::TGraphicControl;
    void SetType(TMsgDlgType type)
    {
        FType = type;
        Invalidate();
    }

protected:
    void Paint() override
    {
        const QPixmap pixmap = QApplication::style()->standardIcon(StockIcon(FType)).pixmap(kIconSize, kIconSize);
        Canvas().Painter()->drawPixmap(0, 0, kIconSize, kIconSize, pixmap);
    }

private:
    TMsgDlgType FType = mtInformation;
};

const TClassInfo& TXDialogIcon::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXDialogIcon>()};
    return info;
}

// ---- TXMessageDialogForm

const TClassInfo& TXMessageDialogForm::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXMessageDialogForm>()};
    return info;
}

TXMessageDialogForm::TXMessageDialogForm(TComponent* AOwner) : TForm(AOwner) { SetBorderStyle(bsNone); }

QWidget* TXMessageDialogForm::CreateWidget(QWidget* ParentWidget)
{
    QWidget* w = TForm::CreateWidget(ParentWidget);
    w->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    return w;
}

void TXMessageDialogForm::WMNCHitTest(TMessage& Message)
{
    TForm::WMNCHitTest(Message);
    if (Message.Result == HTCLIENT)
        Message.Result = HTCAPTION;
}

void TXMessageDialogForm::PaintWindow(TCanvas& Canvas)
{
    if (OnPaint)
        OnPaint(Canvas);
    TForm::PaintWindow(Canvas);
}

// The background is the caption: pressing it and moving drags the window.
void TXMessageDialogForm::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft && Perform(NCHitTestMessage({X, Y})) == HTCAPTION) {
        FDragging = true;
        FDragFrom = ClientToScreen({X, Y});
    }
    TForm::MouseDown(Button, Shift, X, Y);
}

void TXMessageDialogForm::MouseMove(TShiftState Shift, int X, int Y)
{
    if (FDragging) {
        const TPoint now = ClientToScreen({X, Y});
        SetBounds(Left() + now.X - FDragFrom.X, Top() + now.Y - FDragFrom.Y, Width(), Height());
        FDragFrom = now;
    }
    TForm::MouseMove(Shift, X, Y);
}

void TXMessageDialogForm::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft)
        FDragging = false;
    TForm::MouseUp(Button, Shift, X, Y);
}

// ---- TXDialog

const TClassInfo& TXDialog::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXDialog>()};
    return info;
}

TXDialog::TXDialog(TComponent* AOwner) : TComponent(AOwner), FForm(std::make_unique<TXMessageDialogForm>(nullptr))
{
    TFont font;
    font.SetName("宋体");
    font.SetSize(9);
    font.SetCharset(GB2312_CHARSET);
    FForm->SetFont(font);
    FForm->SetPosition(poMainFormCenter);
    FForm->SetColor(GetShadowColor(clBtnFace, -10));
    FForm->SetBounds(0, 0, 0, 0);
    FForm->OnPaint = [this](TCanvas& c) { Paint(c); };
    // The text is broken by measuring it (in place of an unseen memo).
    FTextLabel = new TLabel(FForm.get());
    FTextLabel->SetParent(FForm.get());
    FTextLabel->SetTransparent(true);
    FTextLabel->SetCaption("");
}

TXDialog::~TXDialog() = default;

int TXDialog::LineHeight()
{
    TCanvas measure;
    measure.SetFont(FForm->Font());
    return measure.TextHeight("中");
}

void TXDialog::Paint(TCanvas& c)
{
    TRect r = FForm->ClientRect();
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(kOuterFrame);
    c.FrameRect(r);
    InflateRect(r, -1, -1);
    c.Brush().SetColor(kInnerFrame);
    c.FrameRect(r);
    InflateRect(r, -1, -1);
    FillGradient(c, clWhite, FForm->Color(), gdTopLeftToBottomRight, r);
}

void TXDialog::BreakText(int Left, int Width)
{
    TCanvas measure;
    measure.SetFont(FForm->Font());
    FLines = WrapDialogText(FText, Width, [&](const std::string& s) { return measure.TextWidth(s); });
    std::string caption;
    for (const std::string& line : FLines)
        caption += line + "\r\n";
    FTextLabel->SetLeft(Left);
    FTextLabel->SetTop(kTextTop);
    FTextLabel->SetCaption(caption);
}

TXButton* TXDialog::AddButton(const std::string& Caption, int ModalResult, int Left, int Top)
{
    auto* b = new TXButton(FForm.get());
    b->SetName("XButton" + IntToStr(++FButtonCount));
    b->SetParent(FForm.get());
    b->SetCaption(Caption);
    b->SetModalResult(ModalResult);
    b->SetBounds(Left, Top, DialogButtonWidth, DialogButtonHeight);
    return b;
}

void TXDialog::Prepare()
{
    SetWidth();
    Layout();
    CreateButtons();
}

// ---- TXMessageDialog

const TClassInfo& TXMessageDialog::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXMessageDialog>()};
    return info;
}

TXMessageDialog::TXMessageDialog(TComponent* AOwner) : TXDialog(AOwner)
{
    FIcon = new TXDialogIcon(&Form());
    FIcon->SetParent(&Form());
    FIcon->SetBounds(kIconLeft, kIconLeft, kIconSize, kIconSize);
    FIcon->SetVisible(false);
    FTimer = new TTimer(this);
    FTimer->SetEnabled(false);
    FTimer->SetInterval(1000);
    FTimer->OnTimer = [this](TObject*) { CountDownTick(); };
    Form().OnShow = [this](TObject*) { FocusDefaultButton(); };
}

TXMessageDialog::~TXMessageDialog() { FTimer->SetEnabled(false); }

void TXMessageDialog::Assign(const TMessageRequest& Request)
{
    SetText(Request.Msg);
    FDlgType = Request.DlgType;
    FButtons = Request.Buttons;
    FDefaultButton = Request.DefaultButton;
    FSeconds = Request.Seconds;
    FScreenCenter = Request.ScreenCenter;
    if (FScreenCenter)
        Form().SetPosition(poScreenCenter);
}

void TXMessageDialog::SetWidth() { Form().SetWidth(MessageDialogWidth(FButtons, Form().Width())); }

void TXMessageDialog::Layout()
{
    FIcon->SetVisible(FDlgType != mtCustom);
    FIcon->SetType(FDlgType);
    const int left = kIconLeft + kIconSize + kIconGap;
    BreakText(left, Form().ClientWidth() - left - 13);
    Form().SetHeight(MessageDialogHeight(static_cast<int>(Lines().size()), LineHeight()));
}

void TXMessageDialog::CreateButtons()
{
    const int top = Form().ClientHeight() - DialogButtonHeight - DialogBottomMargin;
    for (const TDialogButton& b : MessageDialogButtons(FButtons, Form().ClientWidth()))
        FButtonControls.push_back(AddButton(b.Caption, b.ModalResult, b.Left, top));
}

TXButton* TXMessageDialog::DefaultButtonControl() const
{
    if (FDefaultButton > 1)
        if (auto* b = dynamic_cast<TXButton*>(Form().FindComponent("XButton" + IntToStr(FDefaultButton))))
            return b;
    return FButtonControls.empty() ? nullptr : FButtonControls.front();
}

void TXMessageDialog::FocusDefaultButton()
{
    TXButton* target = DefaultButtonControl();
    if (target && target->CanFocus())
        target->SetFocus();
}

void TXMessageDialog::CountDownTick()
{
    if (!FCountDownLabel) {
        FCountDownLabel = new TLabel(&Form());
        FCountDownLabel->SetParent(&Form());
        FCountDownLabel->SetTransparent(true);
        FCountDownLabel->SetLeft(10);
        FCountDownLabel->SetTop(65);
    }
    FCountDownLabel->SetCaption("【" + IntToStr(FSeconds) + "秒】");
    if (--FSeconds < 0) {
        FTimer->SetEnabled(false);
        const TXButton* b = DefaultButtonControl();
        // Ends the modal loop with that result.
        Form().SetModalResult(b ? b->ModalResult() : mrOk);
    }
}

int TXMessageDialog::Execute()
{
    Prepare();
    if (FSeconds > 0) {
        FTimer->SetEnabled(true);
        CountDownTick();
    }
    return Form().ShowModal();
}

// ---- TXInputDialog

const TClassInfo& TXInputDialog::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXInputDialog>()};
    return info;
}

TXInputDialog::TXInputDialog(TComponent* AOwner) : TXDialog(AOwner)
{
    // OK with a text that does not read as its type: the value is refused
    // and the dialog stays.
    Form().OnCloseQuery = [this](TObject*, bool& CanClose) {
        TInputValue probe;
        if (Form().ModalResult() == mrOk && !ReadValue(probe)) {
            MessageBeep();
            if (FEditor->CanFocus())
                FEditor->SetFocus();
            CanClose = false;
        }
    };
}

void TXInputDialog::Assign(const TInputRequest& Request)
{
    SetText(Request.Prompt);
    FDataType = static_cast<std::uint8_t>(Request.DataType);
    FPrecision = Request.Precision;
    FPasswordChar = Request.PasswordChar;
    FEditMask = Request.EditMask;
}

void TXInputDialog::SetWidth() { Form().SetWidth(270); }

void TXInputDialog::Layout()
{
    BreakText(13, Form().ClientWidth() - 26);
    Form().SetHeight(InputDialogHeight(static_cast<int>(Lines().size()), LineHeight()));
}

void TXInputDialog::CreateButtons()
{
    TForm& f = Form();
    switch (FDataType) {
    case 0: {
        auto* e = new TXCustomButtonEdit(&f);
        e->SetPasswordChar(FPasswordChar);
        e->SetEditMask(FEditMask);
        FEditor = e;
        break;
    }
    case 1: FEditor = new TXIntEdit(&f); break;
    case 2: {
        auto* e = new TXFloatEdit(&f);
        e->SetPrecision(FPrecision);
        FEditor = e;
        break;
    }
    default: {
        auto* e = new TXDateEdit(&f);
        e->SetDate(Now());
        FEditor = e;
        break;
    }
    }
    FEditor->SetName("Edit1");
    FEditor->SetParent(&f);
    FEditor->SetColor(clWindow);
    FEditor->SetBounds(13, f.ClientHeight() - DialogButtonHeight - 42, f.ClientWidth() - 26, 20);
    const int top = f.ClientHeight() - DialogButtonHeight - DialogBottomMargin;
    TXButton* ok = AddButton("确定(&O)", mrOk, f.ClientWidth() - DialogButtonSpacing - 2 * DialogButtonWidth - 13, top);
    ok->SetDefault(true);
    TXButton* cancel = AddButton("取消(&C)", mrCancel, f.ClientWidth() - DialogButtonWidth - 13, top);
    cancel->SetCancel(true);
    f.SetActiveControl(FEditor);
}

void TXInputDialog::SetValue(const TInputValue& Value)
{
    if (std::holds_alternative<std::monostate>(Value) || FDataType > 3)
        return;
    if (const auto* s = std::get_if<std::string>(&Value))
        FEditor->SetText(*s);
    else if (const auto* i = std::get_if<int>(&Value))
        FEditor->SetValue(*i);
    else if (const auto* d = std::get_if<double>(&Value))
        FEditor->SetValue(*d);
}

bool TXInputDialog::ReadValue(TInputValue& Value) const
{
    const std::string& text = FEditor->Text();
    switch (FDataType) {
    case 0: Value = text; return true;
    case 1: {
        if (EditTextIsBlank(text)) {
            Value = 0;
            return true;
        }
        const auto v = ReadEditInteger(text);
        if (v)
            Value = static_cast<int>(*v);
        return v.has_value();
    }
    case 2: {
        if (EditTextIsBlank(text)) {
            Value = 0.0;
            return true;
        }
        const auto v = ReadEditFloat(text);
        if (v)
            Value = *v;
        return v.has_value();
    }
    case 3: {
        const auto v = ReadEditDateTime(text);
        if (v)
            Value = *v;
        return v.has_value();
    }
    default: return true; // shown, but not read back
    }
}

bool TXInputDialog::Execute(TInputValue& Value)
{
    Prepare();
    SetValue(Value);
    if (Form().ShowModal() != mrOk)
        return false;
    if (FDataType <= 3)
        ReadValue(Value);
    return true;
}

#pragma once
// Value fields made of a caption and an editor: the composite draws its
// caption itself (left, right, above or below the editor, underlined,
// greyed when disabled, "*" for a required value) and passes text, events
// and states on to the editor inside it.
#include <string>

#include "controls/x_button_edits.h"
#include "controls/x_combo_box.h"
#include "platform/ui/std_controls.h"

enum class TXLabelAlign { laLeft, laRight, laTop, laBottom };
using enum TXLabelAlign;
enum class TXEditState { esVisible, esReadOnly, esEnabled, esNotNull };
using enum TXEditState;
using TXEditStates = TSet<TXEditState>;

class TXCustomLabelControl;

class TXEditLabel {
public:
    explicit TXEditLabel(TXCustomLabelControl* Owner) : FOwner(Owner) {}
    int Width() const { return FWidth; }
    void SetWidth(int value);
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    TXLabelAlign Align() const { return FAlign; }
    void SetAlign(TXLabelAlign value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    bool UnderLine() const { return FUnderLine; }
    void SetUnderLine(bool value);

private:
    int FWidth = 65;
    std::string FCaption = "<标题>";
    TXLabelAlign FAlign = laLeft;
    TAlignment FAlignment = taLeftJustify;
    TXCustomLabelControl* FOwner;
    bool FUnderLine = true;
};

class TXCustomLabelControl : public TCustomPanel {
    PUBLISHED_CLASS(TXCustomLabelControl, TCustomPanel)
public:
    explicit TXCustomLabelControl(TComponent* AOwner);

    TXEditLabel& EditLabel() { return FEditLabel; }
    const std::string& Caption() const { return FEditLabel.Caption(); }
    void SetCaption(const std::string& value) { FEditLabel.SetCaption(value); }
    TXLabelAlign LabelAlign() const { return FEditLabel.Align(); }
    void SetLabelAlign(TXLabelAlign value) { FEditLabel.SetAlign(value); }
    TXEditStates EditStates() const { return FEditStates; }
    virtual void SetEditStates(TXEditStates value);
    TXLabelFormats LabelFormat() const { return FLabelFormat; }
    void SetLabelFormat(TXLabelFormats value);
    const TRect& CaptionRect() const { return FCaptionRect; }
    const TRect& EditorRect() const { return FEditorRect; }
    TWinControl* Editor() const { return FEditor; }
    bool CanFocus() const override;
    void SetFocus() override;
    bool EditorTabStop() const { return FEditor->TabStop(); }
    void SetEditorTabStop(bool value) { FEditor->SetTabStop(value); }

    // The editor's events, read and written through the composite.
    TNotifyEvent& OnEnter() { return FEditor->OnEnter; }
    TNotifyEvent& OnExit() { return FEditor->OnExit; }
    TKeyEvent& OnKeyDown() { return FEditor->OnKeyDown; }
    TKeyPressEvent& OnKeyPress() { return FEditor->OnKeyPress; }
    TKeyEvent& OnKeyUp() { return FEditor->OnKeyUp; }
    TMouseEvent& OnMouseDown() { return FEditor->OnMouseDown; }
    TMouseMoveEvent& OnMouseMove() { return FEditor->OnMouseMove; }
    TMouseEvent& OnMouseUp() { return FEditor->OnMouseUp; }

    // Lays out caption and editor; the composite's height follows.
    void LayoutControls();
    void PaintCaption();

protected:
    // Takes the editor (made by the concrete composite) as its child.
    void SetEditor(TWinControl* Editor);
    void Paint() override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void WMSize(TMessage& Message) override;
    void CMEnabledChanged(TMessage& Message) override;
    void WMSetFocus(TMessage& Message) override;

private:
    TXEditLabel FEditLabel{this};
    TWinControl* FEditor = nullptr;
    TXEditStates FEditStates = {esVisible, esEnabled};
    TXLabelFormats FLabelFormat = {lfEndEllipsis, lfExpandTabs, lfSingleLine, lfVerticalCenter};
    TRect FCaptionRect;
    TRect FEditorRect;
    bool FLayingOut = false;
};

// The button edit inside a composite.
class TXInplaceBtnEdit : public TXCustomButtonEdit {
    PUBLISHED_CLASS(TXInplaceBtnEdit, TXCustomButtonEdit)
public:
    using TXCustomButtonEdit::TXCustomButtonEdit;
};

class TXCustomLabelBtnEdit : public TXCustomLabelControl {
    PUBLISHED_CLASS(TXCustomLabelBtnEdit, TXCustomLabelControl)
public:
    explicit TXCustomLabelBtnEdit(TComponent* AOwner);
    TXInplaceBtnEdit& Edit() const { return *FEdit; }
    const std::string& Text() const { return FEdit->Text(); }
    void SetText(const std::string& value) { FEdit->SetText(value); }
    int MaxLength() const { return FEdit->MaxLength(); }
    void SetMaxLength(int value) { FEdit->SetMaxLength(value); }
    bool Readonly() const { return FEdit->ReadOnly(); }
    void SetReadonly(bool value) { FEdit->SetReadOnly(value); }
    char32_t PasswordChar() const { return FEdit->PasswordChar(); }
    void SetPasswordChar(char32_t value) { FEdit->SetPasswordChar(value); }
    TNotifyEvent& BeforeExit() { return FEdit->BeforeExit; }
    TNotifyEvent& OnChange() { return FEdit->OnChange; }
    TNotifyEvent& OnMouseEnter() { return FEdit->OnMouseEnter; }
    TNotifyEvent& OnMouseLeave() { return FEdit->OnMouseLeave; }
    void SetEditStates(TXEditStates value) override;

protected:
    TXInplaceBtnEdit* FEdit;
};

class TXLabelBtnEdit : public TXCustomLabelBtnEdit {
    PUBLISHED_CLASS(TXLabelBtnEdit, TXCustomLabelBtnEdit)
public:
    using TXCustomLabelBtnEdit::TXCustomLabelBtnEdit;
    TXEditDataType DataType() const { return FEdit->DataType(); }
    void SetDataType(TXEditDataType value) { FEdit->SetDataType(value); }
    TColor EditColor() const { return FEdit->Color(); }
    void SetEditColor(TColor value) { FEdit->SetColor(value); }
    TNotifyEvent& OnButtonClick() { return FEdit->OnButtonClick; }
};

class TXLabelIntEdit : public TXCustomLabelBtnEdit {
    PUBLISHED_CLASS(TXLabelIntEdit, TXCustomLabelBtnEdit)
public:
    explicit TXLabelIntEdit(TComponent* AOwner);
    // 0 for blank text; text that is no integer raises EConvertError.
    int Value() const;
    void SetValue(int value) { FEdit->SetValue(value); }
};

class TXLabelDateEdit : public TXCustomLabelBtnEdit {
    PUBLISHED_CLASS(TXLabelDateEdit, TXCustomLabelBtnEdit)
public:
    explicit TXLabelDateEdit(TComponent* AOwner);
    // With WithTime the date-time, else its whole-day part.
    TDateTime Date() const;
    void SetDate(TDateTime value) { FEdit->SetValue(value); }
    bool WithTime() const { return FWithTime; }
    void SetWithTime(bool value);

private:
    bool FWithTime = false;
};

class TXInplaceComboBox : public TXCustomComboBox {
    PUBLISHED_CLASS(TXInplaceComboBox, TXCustomComboBox)
public:
    using TXCustomComboBox::TXCustomComboBox;
};

class TXLabelComboBox : public TXCustomLabelControl {
    PUBLISHED_CLASS(TXLabelComboBox, TXCustomLabelControl)
public:
    explicit TXLabelComboBox(TComponent* AOwner);
    TXInplaceComboBox& Combo() const { return *FCombo; }
    TComboBoxStrings& Items() { return FCombo->Items(); }
    int ItemIndex() const { return FCombo->ItemIndex(); }
    void SetItemIndex(int value) { FCombo->SetItemIndex(value); }
    const std::string& Text() const { return FCombo->Text(); }
    void SetText(const std::string& value) { FCombo->SetText(value); }
    TComboBoxStyle Style() const { return FCombo->Style(); }
    void SetStyle(TComboBoxStyle value) { FCombo->SetStyle(value); }
    int MaxLength() const { return FCombo->MaxLength(); }
    void SetMaxLength(int value) { FCombo->SetMaxLength(value); }
    TNotifyEvent& OnChange() { return FCombo->OnChange; }
    // A read-only combo box is a disabled one.
    void SetEditStates(TXEditStates value) override;

private:
    TXInplaceComboBox* FCombo;
};

// Where caption and editor go in a composite W wide around an editor h
// high; the composite's height is Height.
struct TLabelControlLayout {
    TRect Caption, Editor;
    int Height = 0;
};
TLabelControlLayout LabelControlLayout(TXLabelAlign Align, int Width, int LabelWidth, int EditorHeight, bool WordBreak);

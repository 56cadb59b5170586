#pragma once
// The platform's edit with an edit mask, on Qt's line edit, or on several
// lines when its CreateParams ask for ES_MULTILINE (edit_widget.h). The mask
// rules are the platform's (edit_mask.h), applied by this control to every
// typed character, never by Qt's own input masks; without a mask Qt's
// editing is used as it is.
#include <string>

#include "platform/rtl/alignment.h"
#include "platform/ui/controls.h"
#include "platform/ui/edit_mask.h"

class TEditWidget;

class TCustomMaskEdit : public TWinControl {
    PUBLISHED_CLASS(TCustomMaskEdit, TWinControl)
public:
    explicit TCustomMaskEdit(TComponent* AOwner);

    const std::string& EditMask() const { return FEditMaskText; }
    void SetEditMask(const std::string& value);
    const TEditMask& Mask() const { return FMask; }
    // What the edit shows: with a mask, its literals and blanks included.
    std::string EditText() const;
    char32_t PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(char32_t value);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    TAlignment Alignment() const { return FAlignment; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // Caret and selection, in characters of EditText (a line break is one).
    int SelStart() const;
    void SetSelStart(int value);
    int SelLength() const;
    void SetSelLength(int value);
    void SelectAll();
    // The length of EditText in the same characters.
    int EditLength() const;
    // The widget shows several lines, and where the caret is among them.
    bool MultiLine() const;
    bool CaretOnFirstLine() const;
    bool CaretOnLastLine() const;
    // Room kept free around the text: at its two ends (EM_SETMARGINS), and
    // above and below it (one line is centred in what is left).
    void SetTextMargins(int Left, int Right, int Top = 0, int Bottom = 0);
    void Clear() { SetText(""); }
    // -1 when the text fits the mask, else the first wrong place.
    virtual int InvalidPosition() const;
    // What leaving the edit does when the text is wrong: a beep, and the
    // focus stays with the caret at the first wrong place.
    void RefuseExit(int Position);
    TNotifyEvent OnChange;

protected:
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    bool NativePaint() const override { return true; }
    void InitializeWidget() override;
    void CreateParams(TCreateParams& Params) override;
    bool WidgetFitsParams() const override;
    void WidgetRemade(QWidget* Old) override;
    void BoundsChanged() override;
    void KeyDown(unsigned short& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void DoExit() override;
    void Dispatch(TMessage& Message) override;
    void CMTextChanged(TMessage& Message) override;
    void CMColorChanged(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;
    void CMEnabledChanged(TMessage& Message) override;
    virtual void Change()
    {
        if (OnChange)
            OnChange(this);
    }
    // After a successful validation when the edit is left (before OnExit).
    virtual void EditExited() {}
    void SetAlignmentValue(TAlignment value);

private:
    TEditWidget* Edit() const;
    void PushDisplay();
    void PushLook();
    void SetDisplay(std::u32string display, int caret);
    void WidgetTextChanged();

    std::string FEditMaskText;
    TEditMask FMask;
    std::u32string FDisplay; // with a mask: what the edit shows
    char32_t FPasswordChar = 0;
    int FMaxLength = 0;
    bool FReadOnly = false;
    TAlignment FAlignment = taLeftJustify;
    TBorderStyle FBorderStyle = bsSingle;
    int FMarginLeft = 0;
    int FMarginRight = 0;
    int FMarginTop = 0;
    int FMarginBottom = 0;
    int FCaret = 0;
    bool FSyncing = false;
    bool FRefusing = false;
};

class TMaskEdit : public TCustomMaskEdit {
    PUBLISHED_CLASS(TMaskEdit, TCustomMaskEdit)
public:
    using TCustomMaskEdit::TCustomMaskEdit;
};

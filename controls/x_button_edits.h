#pragma once
// Edits that know the type of their value (text, text with a lookup
// button, integer, decimal, date, date-time) and may carry a small button
// inside their right edge; the integer, decimal and date edits fix the type.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "controls/x_edit_values.h"
#include "controls/x_edits.h"

enum TButtonKind : int {
    bkNone = 0,
    bkLookup,
    bkDropDown,
    bkCalendar,
    bkAccept,
    bkReject,
    bkFolder,
    bkFind,
    bkSearch,
    bkDropUp
};

class TXCustomButtonEdit;

class TXInplaceEditButton {
public:
    explicit TXInplaceEditButton(TXCustomButtonEdit* Edit);
    ~TXInplaceEditButton();
    TXInplaceEditButton(const TXInplaceEditButton&) = delete;
    TXInplaceEditButton& operator=(const TXInplaceEditButton&) = delete;

    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    TButtonKind BtnStyle() const { return FBtnStyle; }
    void SetBtnStyle(TButtonKind value);
    const TRect& Bounds() const { return FBounds; }
    bool Pressed() const { return FState == 2; }

private:
    friend class TXCustomButtonEdit;
    bool FVisible = false;
    TButtonKind FBtnStyle = bkNone;
    TRect FBounds;
    TXCustomButtonEdit* FEdit;
    int FState = 0; // 0 up, 2 pressed
};

class TXCustomButtonEdit : public TXCustomEdit {
    PUBLISHED_CLASS(TXCustomButtonEdit, TXCustomEdit)
public:
    explicit TXCustomButtonEdit(TComponent* AOwner);
    ~TXCustomButtonEdit() override;

    int Precision() const { return FPrecision; }
    void SetPrecisionValue(int value) { FPrecision = static_cast<std::uint8_t>(value); }
    TXEditDataType DataType() const { return FDataType; }
    virtual void SetDataType(TXEditDataType Value);
    // Writes a value as text by the type; nothing while read-only, nothing
    // for the two text types.
    void SetValue(double Value);
    // The date-time of the text: blank text is now; text that is no date
    // raises EConvertError.
    TDateTime DateTimeValue() const;
    const TRect& ButtonArea() const { return FButtonArea; }
    TXInplaceEditButton* Button() const { return FButton; }
    const std::vector<TXInplaceEditButton*>& Buttons() const { return FButtons; }
    TNotifyEvent OnButtonClick;

    // Where the pop-up calendar of the date types comes from: it is given
    // the edit and its date and answers true with the day picked; when
    // unset, the library's drop-down calendar opens under the edit.
    static std::function<bool(TXCustomButtonEdit* Edit, TDateTime& Date)> PopupCalendar;

    int InvalidPosition() const override;

protected:
    friend class TXInplaceEditButton;
    virtual int RightTextMargin() { return RectWidth(FButtonArea) + 2; }
    virtual int LeftTextMargin() { return 0; }
    virtual bool IsValidChar(char32_t Key) { return EditAcceptsChar(FDataType, Key); }
    virtual void PaintButtons(TCanvas& Canvas);
    virtual void UpdateButtonArea();
    virtual TRect GetButtonRect(TXInplaceEditButton* Button);
    virtual void UpdateMargins();
    virtual void ButtonClick(TXInplaceEditButton* Button);
    void LayoutButtons();
    TXInplaceEditButton* ButtonAt(TPoint p) const;

    void InitializeWidget() override;
    void WMNCPaint(TMessage& Message) override;
    void WMSize(TMessage& Message) override;
    void KeyDown(unsigned short& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void CMFontChanged(TMessage& Message) override;
    // Normalises the text when the edit is left ("007" becomes "7").
    void EditExited() override;

private:
    std::uint8_t FPrecision = 2;
    std::vector<TXInplaceEditButton*> FButtons;
    TXEditDataType FDataType = etString;
    std::unique_ptr<TXInplaceEditButton> FButtonOwner;
    TXInplaceEditButton* FButton = nullptr;
    TXInplaceEditButton* FPressedButton = nullptr;
    TRect FButtonArea;
};

// A button edit of a fixed type.
class TXTerminalEdit : public TXCustomButtonEdit {
    PUBLISHED_CLASS(TXTerminalEdit, TXCustomButtonEdit)
public:
    using TXCustomButtonEdit::TXCustomButtonEdit;
};

class TXIntEdit : public TXTerminalEdit {
    PUBLISHED_CLASS(TXIntEdit, TXTerminalEdit)
public:
    explicit TXIntEdit(TComponent* AOwner);
    // 0 for blank text; text that is no integer raises EConvertError.
    int Value() const;
    void SetValue(int value) { TXCustomButtonEdit::SetValue(value); }
};

class TXFloatEdit : public TXTerminalEdit {
    PUBLISHED_CLASS(TXFloatEdit, TXTerminalEdit)
public:
    explicit TXFloatEdit(TComponent* AOwner);
    void SetPrecision(int value);
    // 0 for blank text; text that is no number raises EConvertError.
    double Value() const;
    void SetValue(double value) { TXCustomButtonEdit::SetValue(value); }
};

class TXDateEdit : public TXTerminalEdit {
    PUBLISHED_CLASS(TXDateEdit, TXTerminalEdit)
public:
    explicit TXDateEdit(TComponent* AOwner);
    // The whole-day part of the text's date-time.
    TDateTime Date() const;
    void SetDate(TDateTime value) { SetValue(value); }
    bool WithTime() const { return FWithTime; }
    void SetWithTime(bool value);

private:
    bool FWithTime = false;
};

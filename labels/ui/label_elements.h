#pragma once
// The label elements: flat panels that the designer places on its label
// panel at one pixel per printer dot, each carrying the fields of its record.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "controls/x_panels.h"
#include "labels/label_block.h"
#include "labels/ui/barcode_control.h"

class TQnPrintLabelComponent;
class TQnLabelElement;

using TLabelSelectEvent = std::function<void(TQnLabelElement* Sender)>;
// The designer turns the bounds the user dragged into the bounds to keep.
using TLabelAlignRectEvent = std::function<void(TQnLabelElement* Sender, const TRect& InRect, TRect& OutRect)>;
using TLabelPropChangedEvent = std::function<void(TQnLabelElement* Sender, const std::string& PropName)>;

// Which edge or corner a press grabs: the codes of the sizing loop (9 moves).
enum TLabelDragCode : int {
    dcLeft = 1,
    dcRight = 2,
    dcTop = 3,
    dcTopLeft = 4,
    dcTopRight = 5,
    dcBottom = 6,
    dcBottomLeft = 7,
    dcBottomRight = 8,
    dcMove = 9,
};
constexpr int LabelEdgeZone = 5;
// The grab code for a client point of an element of w x h pixels.
TLabelDragCode LabelDragCodeAt(int x, int y, int w, int h);
TCursor LabelDragCursor(TLabelDragCode code);
// The bounds after dragging by (dx, dy) with that grab.
TRect LabelDraggedBounds(const TRect& start, TLabelDragCode code, int dx, int dy);

class TQnLabelElement : public TXPanel {
    PUBLISHED_CLASS(TQnLabelElement, TXPanel)
public:
    TQnLabelElement(TQnPrintLabelComponent* Label, const std::string& Sample, const std::string& DisplayName,
                    TLabelElementClass Class);
    ~TQnLabelElement() override;

    TLabelElementClass ElementClass() const { return FClass; }
    const TLabelElementFields& Fields() const { return FFields; }

    std::uint8_t Reserved0() const { return FFields.Reserved0; }
    std::uint8_t Reserved1() const { return FFields.Reserved1; }
    std::uint8_t Reserved2() const { return FFields.Reserved2; }
    std::uint8_t XCoord() const { return FFields.XCoord; }
    void SetXCoord(std::uint8_t value);
    std::uint8_t YCoord() const { return FFields.YCoord; }
    void SetYCoord(std::uint8_t value);
    std::uint8_t XWidth() const { return FFields.XWidth; }
    void SetXWidth(std::uint8_t value);
    std::uint8_t YHeight() const { return FFields.YHeight; }
    void SetYHeight(std::uint8_t value);
    std::uint8_t FontData() const { return FFields.FontData; }
    std::uint8_t PrintStatus() const { return FFields.PrintStatus; }
    void SetPrintStatus(std::uint8_t value);
    const std::string& DisplayName() const { return FDisplayName; }
    TQnPrintLabelComponent* LabelComponent() const { return FLabel; }

    virtual bool IsPrinted() const { return FFields.PrintStatus >= 1 && FFields.PrintStatus <= 7; }
    virtual bool IsDesignable() const { return true; }
    virtual void SetFontData(std::uint8_t Value);
    virtual void SetText(const std::string& Value);
    virtual void WriteToStream(TStream& Stream) const;
    virtual void ReadFromStream(TStream& Stream);
    virtual void WriteToStreamWithText(TStream& Stream) const;
    virtual void ReadFromStreamWithText(TStream& Stream);

    // The fields (and, with texts, font and text) as a block read them.
    void ApplyRecord(const TLabelElementFields& Read, bool WithText);
    // The fields with the text of a text element, as a block writes them.
    TLabelElementFields RecordFields() const;

    void DoSelect();
    void DoPropChanged(const std::string& PropName);
    // Takes the bounds the designer answers for the current ones.
    void PlaceElement();

    TLabelSelectEvent OnSelect;
    TLabelAlignRectEvent OnAlignRect;
    TLabelPropChangedEvent OnPropChanged;

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // Sets the panel font to the scale font's character height.
    void UpdateFontHeight();

    TLabelElementFields FFields;

private:
    TQnPrintLabelComponent* FLabel;
    TLabelElementClass FClass;
    std::string FDisplayName;
    // The interactive move or resize in progress.
    TLabelDragCode FDragCode = dcMove;
    bool FDragging = false;
    TPoint FDragStart;
    TRect FDragBounds;
};

class TQnLabelElement1 : public TQnLabelElement {
    PUBLISHED_CLASS(TQnLabelElement1, TQnLabelElement)
public:
    TQnLabelElement1(TQnPrintLabelComponent* Label, const std::string& Sample, const std::string& DisplayName);
    void SetFontData(std::uint8_t Value) override;
};

class TQnLabelElement2X : public TQnLabelElement {
    PUBLISHED_CLASS(TQnLabelElement2X, TQnLabelElement)
public:
    TQnLabelElement2X(TQnPrintLabelComponent* Label, const std::string& Sample, const std::string& DisplayName);
    void SetFontData(std::uint8_t Value) override;
    void SetText(const std::string& Value) override;
    const std::string& Text() const { return Caption(); }
};

class TQnLabelElement2 : public TQnLabelElement2X {
    PUBLISHED_CLASS(TQnLabelElement2, TQnLabelElement2X)
public:
    using TQnLabelElement2X::TQnLabelElement2X;
};

class TQnLabelElementShopName : public TQnLabelElement2X {
    PUBLISHED_CLASS(TQnLabelElementShopName, TQnLabelElement2X)
public:
    using TQnLabelElement2X::TQnLabelElement2X;
};

// The barcode drawn inside a barcode element; presses go to the element.
class TQnLabelBarCode : public TXBarCode {
    PUBLISHED_CLASS(TQnLabelBarCode, TXBarCode)
public:
    using TXBarCode::TXBarCode;

protected:
    void WMNCHitTest(TMessage& Message) override { Message.Result = HTTRANSPARENT; }
};

class TQnLabelElement3 : public TQnLabelElement {
    PUBLISHED_CLASS(TQnLabelElement3, TQnLabelElement)
public:
    TQnLabelElement3(TQnPrintLabelComponent* Label, const std::string& BarCodeSample, const std::string& DisplayName);
    ~TQnLabelElement3() override;

    // A sample shown on screen only; no record holds it.
    const std::string& BarCode() const { return FBarCode->BarValue(); }
    void SetBarCode(const std::string& value);
    TQnLabelBarCode* BarCodeControl() const { return FBarCode.get(); }

private:
    std::unique_ptr<TQnLabelBarCode> FBarCode;
};

// The label parameters: size and format number.
class TQnLabelElement4 : public TQnLabelElement {
    PUBLISHED_CLASS(TQnLabelElement4, TQnLabelElement)
public:
    TQnLabelElement4(TQnPrintLabelComponent* Label, const std::string& DisplayName);
    bool IsDesignable() const override { return false; }

    std::uint8_t LabelFmt() const { return FFields.LabelFmt; }
    void SetLabelFmt(std::uint8_t value);
    std::uint8_t Reserved3() const { return FFields.Reserved3; }
    std::uint8_t Reserved4() const { return FFields.Reserved4; }

private:
    friend class TQnPrintLabelComponent;
};

// Fields the scale ignores: eight bytes 0xFF.
class TQnLabelElement5 : public TQnLabelElement {
    PUBLISHED_CLASS(TQnLabelElement5, TQnLabelElement)
public:
    TQnLabelElement5(TQnPrintLabelComponent* Label, const std::string& DisplayName);
    bool IsDesignable() const override { return false; }
};

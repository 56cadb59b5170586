#include "labels/ui/label_elements.h"

#include "labels/label_geometry.h"
#include "labels/ui/label_format.h"

TLabelDragCode LabelDragCodeAt(int x, int y, int w, int h)
{
    // Left and top are tested first, so they win on small elements.
    const int hz = x <= LabelEdgeZone ? 0 : x >= w - LabelEdgeZone ? 2 : 1;
    const int vz = y <= LabelEdgeZone ? 0 : y >= h - LabelEdgeZone ? 2 : 1;
    static constexpr TLabelDragCode codes[3][3] = {
        {dcTopLeft, dcTop, dcTopRight},
        {dcLeft, dcMove, dcRight},
        {dcBottomLeft, dcBottom, dcBottomRight},
    };
    return codes[vz][hz];
}

TCursor LabelDragCursor(TLabelDragCode code)
{
    switch (code) {
    case dcLeft:
    case dcRight: return crSizeWE;
    case dcTop:
    case dcBottom: return crSizeNS;
    case dcTopLeft:
    case dcBottomRight: return crSizeNWSE;
    case dcTopRight:
    case dcBottomLeft: return crSizeNESW;
    case dcMove: break;
    }
    return crSizeAll;
}

TRect LabelDraggedBounds(const TRect& start, TLabelDragCode code, int dx, int dy)
{
    TRect r = start;
    if (code == dcMove) {
        OffsetRect(r, dx, dy);
        return r;
    }
    if (code == dcLeft || code == dcTopLeft || code == dcBottomLeft)
        r.Left = std::min(r.Left + dx, r.Right - 1);
    if (code == dcRight || code == dcTopRight || code == dcBottomRight)
        r.Right = std::max(r.Right + dx, r.Left + 1);
    if (code == dcTop || code == dcTopLeft || code == dcTopRight)
        r.Top = std::min(r.Top + dy, r.Bottom - 1);
    if (code == dcBottom || code == dcBottomLeft || code == dcBottomRight)
        r.Bottom = std::max(r.Bottom + dy, r.Top + 1);
    return r;
}

// ---- TQnLabelElement ----

const TClassInfo& TQnLabelElement::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TQnLabelElement>()};
    return info;
}

TQnLabelElement::TQnLabelElement(TQnPrintLabelComponent* Label, const std::string& Sample,
                                 const std::string& DisplayName, TLabelElementClass Class)
    : TXPanel(nullptr), FLabel(Label), FClass(Class), FDisplayName(DisplayName)
{
    SetParentColor(false);
    SetColor(clBtnFace);
    SetCaption(Sample);
    if (Class != TLabelElementClass::Element5) {
        SetHint(DisplayName);
        SetShowHint(true);
    }
}

TQnLabelElement::~TQnLabelElement() = default;

void TQnLabelElement::SetXCoord(std::uint8_t value)
{
    if (value <= MaxLabelXMM)
        FFields.XCoord = value;
}

void TQnLabelElement::SetYCoord(std::uint8_t value) { FFields.YCoord = value; }

void TQnLabelElement::SetXWidth(std::uint8_t value)
{
    if (value <= MaxLabelXMM)
        FFields.XWidth = value;
}

void TQnLabelElement::SetYHeight(std::uint8_t value) { FFields.YHeight = value; }

void TQnLabelElement::SetPrintStatus(std::uint8_t value)
{
    if (value != FFields.PrintStatus) {
        FFields.PrintStatus = value;
        DoPropChanged("PrintStatus");
    }
}

void TQnLabelElement::SetFontData(std::uint8_t Value) { FFields.FontData = Value; }

void TQnLabelElement::SetText(const std::string& Value)
{
    if (Value != Caption())
        SetCaption(Value);
}

void TQnLabelElement::UpdateFontHeight()
{
    int w = 0, h = 0;
    ParseFontSize(FFields.FontData, w, h);
    Font().SetHeight(-h);
}

TLabelElementFields TQnLabelElement::RecordFields() const
{
    TLabelElementFields f = FFields;
    if (IsTextClass(FClass))
        f.Text = Caption();
    return f;
}

void TQnLabelElement::ApplyRecord(const TLabelElementFields& Read, bool WithText)
{
    const std::uint8_t font = FFields.FontData;
    FFields = Read;
    FFields.Text.clear();
    if (IsTextClass(FClass)) {
        // Text elements carry their font only with their text.
        FFields.FontData = font;
        if (WithText) {
            SetFontData(Read.FontData);
            SetText(Read.Text);
        }
    } else if (FClass == TLabelElementClass::Element1) {
        UpdateFontHeight();
    }
}

void TQnLabelElement::WriteToStream(TStream& Stream) const { WriteLabelRecord(Stream, FClass, RecordFields(), false); }

void TQnLabelElement::WriteToStreamWithText(TStream& Stream) const
{
    WriteLabelRecord(Stream, FClass, RecordFields(), true);
}

void TQnLabelElement::ReadFromStream(TStream& Stream)
{
    TLabelElementFields f = RecordFields();
    ReadLabelRecord(Stream, FClass, f, false);
    ApplyRecord(f, false);
}

void TQnLabelElement::ReadFromStreamWithText(TStream& Stream)
{
    TLabelElementFields f = RecordFields();
    ReadLabelRecord(Stream, FClass, f, true);
    ApplyRecord(f, true);
}

void TQnLabelElement::DoSelect()
{
    if (OnSelect)
        OnSelect(this);
}

void TQnLabelElement::DoPropChanged(const std::string& PropName)
{
    if (OnPropChanged)
        OnPropChanged(this, PropName);
}

void TQnLabelElement::PlaceElement()
{
    if (!OnAlignRect)
        return;
    const TRect current = BoundsRect();
    TRect placed = current;
    OnAlignRect(this, current, placed);
    SetBoundsRect(placed);
}

void TQnLabelElement::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TXPanel::MouseDown(Button, Shift, X, Y);
    DoSelect();
    // Only a plain left press moves or sizes the element.
    if (Button != mbLeft || Shift != TShiftState{ssLeft})
        return;
    FDragCode = LabelDragCodeAt(X, Y, Width(), Height());
    FDragStart = ClientToScreen(Point(X, Y));
    FDragBounds = BoundsRect();
    FDragging = true;
    SetMouseCapture(true);
}

void TQnLabelElement::MouseMove(TShiftState Shift, int X, int Y)
{
    TXPanel::MouseMove(Shift, X, Y);
    if (FDragging) {
        const TPoint p = ClientToScreen(Point(X, Y));
        SetBoundsRect(LabelDraggedBounds(FDragBounds, FDragCode, p.X - FDragStart.X, p.Y - FDragStart.Y));
        return;
    }
    SetCursor(LabelDragCursor(LabelDragCodeAt(X, Y, Width(), Height())));
}

void TQnLabelElement::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TXPanel::MouseUp(Button, Shift, X, Y);
    if (!FDragging || Button != mbLeft)
        return;
    FDragging = false;
    SetMouseCapture(false);
    PlaceElement();
    DoSelect();
    DoPropChanged("");
}

// ---- kind 1 ----

const TClassInfo& TQnLabelElement1::StaticClassInfo()
{
    using T = TQnLabelElement1;
    static const TClassInfo info(TPublished<T>()
                                     .Integer("XCoord", &T::XCoord, &T::SetXCoord)
                                     .Integer("YCoord", &T::YCoord, &T::SetYCoord)
                                     .Integer("XWidth", &T::XWidth, &T::SetXWidth)
                                     .Integer("YHeight", &T::YHeight, &T::SetYHeight)
                                     .Integer("FontData", &T::FontData, &T::SetFontData, 3)
                                     .Integer("PrintStatus", &T::PrintStatus, &T::SetPrintStatus, 0));
    return info;
}

TQnLabelElement1::TQnLabelElement1(TQnPrintLabelComponent* Label, const std::string& Sample,
                                   const std::string& DisplayName)
    : TQnLabelElement(Label, Sample, DisplayName, TLabelElementClass::Element1)
{
    SetFontData(3);
}

void TQnLabelElement1::SetFontData(std::uint8_t Value)
{
    FFields.FontData = TextFontData(Value);
    UpdateFontHeight();
}

// ---- kind 2 ----

const TClassInfo& TQnLabelElement2X::StaticClassInfo()
{
    using T = TQnLabelElement2X;
    static const TClassInfo info(TPublished<T>()
                                     .Integer("XCoord", &T::XCoord, &T::SetXCoord)
                                     .Integer("YCoord", &T::YCoord, &T::SetYCoord)
                                     .Integer("XWidth", &T::XWidth, &T::SetXWidth)
                                     .Integer("YHeight", &T::YHeight, &T::SetYHeight)
                                     .Integer("PrintStatus", &T::PrintStatus, &T::SetPrintStatus, 0)
                                     .Integer("FontData", &T::FontData, &T::SetFontData, 3));
    return info;
}

TQnLabelElement2X::TQnLabelElement2X(TQnPrintLabelComponent* Label, const std::string& Sample,
                                     const std::string& DisplayName)
    : TQnLabelElement(Label, Sample, DisplayName, TLabelElementClass::Element2X)
{
    SetFontData(3);
}

void TQnLabelElement2X::SetFontData(std::uint8_t Value)
{
    FFields.FontData = TextFontData(Value);
    UpdateFontHeight();
}

void TQnLabelElement2X::SetText(const std::string& Value)
{
    TQnLabelElement::SetText(Value);
    DoPropChanged("Text");
}

const TClassInfo& TQnLabelElement2::StaticClassInfo()
{
    using T = TQnLabelElement2;
    static const TClassInfo info(TPublished<T>().String("Text", &T::Text, &T::SetText));
    return info;
}

const TClassInfo& TQnLabelElementShopName::StaticClassInfo()
{
    using T = TQnLabelElementShopName;
    static const TClassInfo info(TPublished<T>().String("Text", &T::Text, &T::SetText));
    return info;
}

// ---- kind 3 ----

const TClassInfo& TQnLabelBarCode::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TQnLabelBarCode>()};
    return info;
}

const TClassInfo& TQnLabelElement3::StaticClassInfo()
{
    using T = TQnLabelElement3;
    static const TClassInfo info(TPublished<T>()
                                     .String("BarCode", &T::BarCode, &T::SetBarCode)
                                     .Integer("XCoord", &T::XCoord, &T::SetXCoord)
                                     .Integer("YCoord", &T::YCoord, &T::SetYCoord)
                                     .Integer("XWidth", &T::XWidth, &T::SetXWidth)
                                     .Integer("YHeight", &T::YHeight, &T::SetYHeight)
                                     .Integer("PrintStatus", &T::PrintStatus, &T::SetPrintStatus, 0));
    return info;
}

TQnLabelElement3::TQnLabelElement3(TQnPrintLabelComponent* Label, const std::string& BarCodeSample,
                                   const std::string& DisplayName)
    : TQnLabelElement(Label, "", DisplayName, TLabelElementClass::Element3),
      FBarCode(std::make_unique<TQnLabelBarCode>(nullptr))
{
    FBarCode->SetBorderStyle(bsNone);
    FBarCode->SetAlign(alClient);
    FBarCode->SetBarValue(BarCodeSample);
    FBarCode->SetParent(this);
    SetFontData(3);
}

TQnLabelElement3::~TQnLabelElement3() { FBarCode->SetParent(nullptr); }

void TQnLabelElement3::SetBarCode(const std::string& value)
{
    if (value != FBarCode->BarValue()) {
        FBarCode->SetBarValue(value);
        DoPropChanged("BarCode");
    }
}

// ---- parameters and placeholders ----

const TClassInfo& TQnLabelElement4::StaticClassInfo()
{
    using T = TQnLabelElement4;
    static const TClassInfo info(TPublished<T>()
                                     .Integer("LabelFmt", &T::LabelFmt, &T::SetLabelFmt, 17)
                                     .Integer("XWidth", &T::XWidth, &T::SetXWidth)
                                     .Integer("YHeight", &T::YHeight, &T::SetYHeight));
    return info;
}

TQnLabelElement4::TQnLabelElement4(TQnPrintLabelComponent* Label, const std::string& DisplayName)
    : TQnLabelElement(Label, DisplayName, DisplayName, TLabelElementClass::Element4)
{
    SetFontData(3);
}

void TQnLabelElement4::SetLabelFmt(std::uint8_t value)
{
    if (value == FFields.LabelFmt || value < MinLabelNo || value > MaxLabelNo)
        return;
    FFields.LabelFmt = value;
    if (LabelComponent())
        LabelComponent()->FLabelNo = value;
    DoPropChanged("LabelFmt");
}

const TClassInfo& TQnLabelElement5::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TQnLabelElement5>()};
    return info;
}

TQnLabelElement5::TQnLabelElement5(TQnPrintLabelComponent* Label, const std::string& DisplayName)
    : TQnLabelElement(Label, DisplayName, DisplayName, TLabelElementClass::Element5)
{
    SetFontData(3);
}

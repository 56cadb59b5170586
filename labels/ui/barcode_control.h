#pragma once
// The barcode window control: draws its value as bars of whole-pixel
// modules, with an optional value line, or a centred placeholder word when
// the value cannot be drawn.
#include <string>

#include "labels/barcode_symbology.h"
#include "platform/rtl/published.h"
#include "platform/ui/controls.h"

extern const TEnumTypeInfo TXBarTypeInfo;

class TXCustomBarCode : public TCustomControl {
    PUBLISHED_CLASS(TXCustomBarCode, TCustomControl)
public:
    explicit TXCustomBarCode(TComponent* AOwner);
    ~TXCustomBarCode() override;

    bool ShowText() const { return FShowText; }
    void SetShowText(bool value);
    TXBarType BarType() const { return FBarType; }
    void SetBarType(TXBarType value);
    TColor FillColor() const { return FFillColor; }
    void SetFillColor(TColor value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    TColor BarColor() const { return FBarColor; }
    void SetBarColor(TColor value);
    // Held as the font's colour.
    TColor TextColor() const { return Font().Color(); }
    void SetTextColor(TColor value);
    const std::string& BarValue() const { return FBarValue; }
    void SetBarValue(const std::string& value);

    const TBarModules& Modules() const { return FModules; }
    int ModuleCount() const { return FModules.ModuleCount; }
    bool DrawingFlag() const { return FDrawingFlag; }

    // The drawing routine, on any canvas of the control's size; it leaves
    // the canvas brush and font changed.
    void DrawBarCode(TCanvas& canvas, int width, int height);

protected:
    void Paint() override;
    // An encoder refused the value: no bars are filled.
    virtual void InvalidBarCode();

private:
    // Stores a value that differs and repaints.
    template <class T>
    void Change(T& field, const T& value)
    {
        if (value != field) {
            field = value;
            Invalidate();
        }
    }
    void EncodeValue();
    void DrawBars(TCanvas& canvas, int width, int height);
    void DrawValueLine(TCanvas& canvas, const TRect& textRect, int spanLeft, int spanRight);

    bool FShowText = true;
    TXBarType FBarType = btEAN_13;
    TColor FFillColor = clNone;
    TBorderStyle FBorderStyle = bsSingle;
    TColor FBarColor = clBlack;
    std::string FBarValue;
    TBarModules FModules;
    bool FDrawingFlag = false;
};

class TXBarCode : public TXCustomBarCode {
    PUBLISHED_CLASS(TXBarCode, TXCustomBarCode)
public:
    using TXCustomBarCode::TXCustomBarCode;
};

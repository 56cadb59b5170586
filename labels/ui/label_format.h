#pragma once
// The label format: a label number and its 49 elements in block order.
#include <array>
#include <memory>
#include <string>

#include "labels/label_block.h"
#include "labels/label_geometry.h"
#include "labels/ui/label_elements.h"
#include "platform/rtl/persistent.h"

class TQnPrintLabelComponent : public TPersistent {
    PUBLISHED_CLASS(TQnPrintLabelComponent, TPersistent)
public:
    TQnPrintLabelComponent();
    ~TQnPrintLabelComponent() override;

    int ElementCount() const { return FElementCount; }
    int PropOffset() const { return FPropOffset; }
    const std::string& FileName() const { return FFileName; }
    int LabelNo() const { return FLabelNo; }
    // Only 17 to 115; also sets the parameters' format number.
    void SetLabelNo(int value);

    // Index 0 to 48 in block order; nullptr for anything else.
    TQnLabelElement* GetElement(int Index) const;
    // The free text elements Text1 to Text16.
    int TextElementCount() const;
    TQnLabelElement2* GetTextElement(int Index) const;

    TQnLabelElement4* LabelParam() const { return static_cast<TQnLabelElement4*>(FElements[0].get()); }
    TQnLabelElementShopName* ShopName() const;

    // The block as data (a snapshot that another thread may keep).
    TLabelBlock Block() const;
    void SaveToStream(TStream& Stream, bool WithText) const;
    // Changes nothing unless the whole block reads.
    void LoadFromStream(TStream& Stream, bool WithText);
    // A non-empty FileName replaces the stored one first.
    void SaveToFile(bool WithText, const std::string& FileName);
    void LoadFromFile(bool WithText, const std::string& FileName);

    // Geometry on the label panel (8 pixels per mm, 10 mm margin below).
    int PanelWidth() const { return LabelPanelWidth(LabelParam()->XWidth()); }
    int PanelHeight() const { return LabelPanelHeight(LabelParam()->YHeight()); }
    TRect MMToPixel(const TRect& mm) const { return ::MMToPixel(mm, PanelHeight()); }
    TRect PixelToMM(const TRect& pixels) const { return ::PixelToMM(pixels, PanelHeight()); }
    TRect BodyRect() const { return ::BodyRect(LabelParam()->XWidth(), LabelParam()->YHeight()); }
    TRect StripRect() const { return ::StripRect(LabelParam()->XWidth(), LabelParam()->YHeight()); }
    TRect TopRect() const { return ::TopRect(LabelParam()->XWidth(), LabelParam()->YHeight()); }
    TRect MarginRect() const { return ::MarginRect(LabelParam()->XWidth()); }

private:
    friend class TQnLabelElement4;
    void CreateElements();
    void CountElements();
    void ApplyBlock(const TLabelBlock& Block, bool WithText);

    int FElementCount = 0;
    int FPropOffset = 0;
    std::string FFileName;
    int FLabelNo = 17;
    std::array<std::unique_ptr<TQnLabelElement>, LabelElementCount> FElements;
};

// The designer's elements: the lists, the label panel, the selection, the
// property editors and what follows a changed property.
#include <algorithm>

#include "controls/x_button_group.h"
#include "controls/x_check_groups.h"
#include "controls/x_label_controls.h"
#include "core/language_texts.h"
#include "labels/label_geometry.h"
#include "labels/ui/design_handle.h"
#include "labels/ui/label_designer.h"
#include "labels/ui/label_draw_panel.h"
#include "labels/ui/label_format.h"
#include "platform/rtl/published.h"
#include "platform/rtl/scoped_flag.h"
#include "platform/rtl/sys_utils.h"

namespace {
// An element's rectangle in mm, y upwards from the label's bottom edge.
TRect MMRectOf(const TQnLabelElement& e)
{
    return Rect(e.XCoord(), e.YCoord(), e.XCoord() + e.XWidth(), e.YCoord() + e.YHeight());
}
} // namespace

void Tfrm_LabelDesigner::NewLabel()
{
    FDesignHandle->Attach(nullptr);
    lst_Element->Items().Clear();
    FListElements.clear();
    FCurrentLabel = std::make_unique<TQnPrintLabelComponent>();
    pan_DrawLabel->SetLabel(FCurrentLabel.get());
    TQnLabelElement4* params = FCurrentLabel->LabelParam();
    SizeLabelPanel(LabelPanelWidth(params->XWidth()), params->YHeight() * LabelDotsPerMM);
    params->OnPropChanged = [this](TQnLabelElement* Sender, const std::string& PropName) {
        ElementPropChanged(Sender, PropName);
    };
}

void Tfrm_LabelDesigner::HookElement(TQnLabelElement* Element)
{
    Element->OnAlignRect = [this](TQnLabelElement* Sender, const TRect& InRect, TRect& OutRect) {
        AlignElementRect(Sender, InRect, OutRect);
    };
    Element->OnSelect = [this](TQnLabelElement* Sender) { SelectElement(Sender); };
    Element->OnPropChanged = [this](TQnLabelElement* Sender, const std::string& PropName) {
        ElementPropChanged(Sender, PropName);
    };
}

void Tfrm_LabelDesigner::PutOnPanel(TQnLabelElement* Element, const TRect& Bounds)
{
    Element->SetParent(pan_DrawLabel);
    Element->SetBoundsRect(Bounds);
    HookElement(Element);
    Element->PlaceElement();
    const int button = ButtonIndexOf(Element);
    if (button >= 0)
        bgp_Elements->Items().Items(button)->SetEnabled(false);
}

void Tfrm_LabelDesigner::TakeOffPanel(TQnLabelElement* Element)
{
    if (FDesignHandle->Control() == Element)
        FDesignHandle->Attach(nullptr);
    Element->SetParent(nullptr);
    const auto it = std::find(FListElements.begin(), FListElements.end(), Element);
    if (it != FListElements.end()) {
        lst_Element->Items().Delete(static_cast<int>(it - FListElements.begin()));
        FListElements.erase(it);
    }
    lst_Element->SetItemIndex(-1);
    lst_Element->SetText("");
    const int button = ButtonIndexOf(Element);
    if (button >= 0)
        bgp_Elements->Items().Items(button)->SetEnabled(true);
}

void Tfrm_LabelDesigner::PlaceAllElements()
{
    for (TQnLabelElement* e : FListElements)
        if (e)
            e->SetBoundsRect(FCurrentLabel->MMToPixel(MMRectOf(*e)));
}

void Tfrm_LabelDesigner::BuildElements()
{
    lst_Element->Items().Clear();
    FListElements.clear();
    UpdateCaption();
    TGrpButtonItems& buttons = bgp_Elements->Items();
    buttons.BeginUpdate();
    buttons.Clear();
    lst_Element->Items().Add(LanguageTexts.PrintLabelPanelCaption);
    FListElements.push_back(nullptr);
    for (int i = 0; i < LabelElementCount; ++i) {
        TQnLabelElement* e = FCurrentLabel->GetElement(i);
        if (e == FCurrentLabel->LabelParam())
            ElementPropChanged(e, "");
        if (!e->IsDesignable())
            continue;
        TGrpButtonItem* button = buttons.Add();
        button->SetCaption(e->DisplayName());
        button->SetHint(e->DisplayName());
        button->SetData(e);
        if (e == FCurrentLabel->ShopName())
            button->SetIndex(0);
    }
    buttons.EndUpdate();
    for (int i = 0; i < LabelElementCount; ++i) {
        TQnLabelElement* e = FCurrentLabel->GetElement(i);
        if (!e->IsDesignable() || !e->IsPrinted()) {
            e->SetParent(nullptr);
            continue;
        }
        lst_Element->Items().Add(e->DisplayName());
        FListElements.push_back(e);
        PutOnPanel(e, FCurrentLabel->MMToPixel(MMRectOf(*e)));
    }
    edt_FontData->Items().Clear();
    for (std::uint8_t f = 0; f < 8; ++f)
        edt_FontData->Items().Add(FontSizeName(f));
    SelectElement(nullptr);
    SetModified(false);
}

TQnLabelElement* Tfrm_LabelDesigner::ButtonElement(int Index) const
{
    if (Index < 0 || Index >= bgp_Elements->Items().Count())
        return nullptr;
    return static_cast<TQnLabelElement*>(bgp_Elements->Items().Items(Index)->Data());
}

TQnLabelElement* Tfrm_LabelDesigner::ListElement(int Index) const
{
    return Index >= 0 && Index < static_cast<int>(FListElements.size()) ?
               FListElements[static_cast<std::size_t>(Index)] :
               nullptr;
}

int Tfrm_LabelDesigner::ButtonIndexOf(const TQnLabelElement* Element) const
{
    for (int i = 0; i < bgp_Elements->Items().Count(); ++i)
        if (ButtonElement(i) == Element)
            return i;
    return -1;
}

TQnLabelElement* Tfrm_LabelDesigner::EditTarget() const
{
    const int index = lst_Element->ItemIndex();
    TQnLabelElement* e = index > 0 ? ListElement(index) : nullptr;
    return e ? e : FCurrentLabel->LabelParam();
}

void Tfrm_LabelDesigner::SelectElement(TQnLabelElement* Element)
{
    FDesignHandle->Attach(Element);
    if (Element) {
        auto it = std::find(FListElements.begin(), FListElements.end(), Element);
        if (it == FListElements.end()) {
            lst_Element->Items().Add(Element->DisplayName());
            FListElements.push_back(Element);
            it = FListElements.end() - 1;
        }
        lst_Element->SetItemIndex(static_cast<int>(it - FListElements.begin()));
        Element->BringToFront();
    } else {
        lst_Element->SetItemIndex(0);
    }
    LoadEditors(Element ? Element : FCurrentLabel->LabelParam());
}

void Tfrm_LabelDesigner::LoadEditors(TQnLabelElement* Target)
{
    TScopedFlag loading(FLoading);
    auto intEditor = [Target](TXLabelIntEdit* edit, const char* prop) {
        const bool shown = IsPublishedProp(*Target, prop);
        edit->SetVisible(shown);
        if (shown)
            edit->SetValue(static_cast<int>(GetOrdProp(*Target, prop)));
    };
    intEditor(edt_LabelFormat, "LabelFmt");
    intEditor(edt_XCoord, "XCoord");
    intEditor(edt_YCoord, "YCoord");
    intEditor(edt_XWidth, "XWidth");
    intEditor(edt_YHeight, "YHeight");
    intEditor(edt_Angle, "Angle");
    const bool font = IsPublishedProp(*Target, "FontData");
    edt_FontData->SetVisible(font);
    if (font)
        edt_FontData->SetItemIndex(static_cast<int>(GetOrdProp(*Target, "FontData")));
    const bool text = IsPublishedProp(*Target, "Text");
    pan_Text->SetVisible(text);
    if (text)
        mem_Text->SetText(GetStrProp(*Target, "Text"));
    const bool barCode = IsPublishedProp(*Target, "BarCode");
    edt_BarCode->SetVisible(barCode);
    if (barCode)
        edt_BarCode->SetText(GetStrProp(*Target, "BarCode"));
    const bool status = IsPublishedProp(*Target, "PrintStatus");
    grp_PrintStatus->SetVisible(status);
    if (status) {
        const auto value = static_cast<std::uint8_t>(GetOrdProp(*Target, "PrintStatus"));
        const auto* item = std::find(std::begin(PrintStatusValues), std::end(PrintStatusValues), value);
        if (item != std::end(PrintStatusValues))
            grp_PrintStatus->SetItemIndex(static_cast<int>(item - std::begin(PrintStatusValues)));
    }
}

void Tfrm_LabelDesigner::ElementPropChanged(TQnLabelElement* Element, const std::string& PropName)
{
    if (Element == FCurrentLabel->LabelParam()) {
        SizeLabelPanel(LabelPanelWidth(Element->XWidth()), Element->YHeight() * LabelDotsPerMM);
        // The panel grew or shrank above its bottom edge: the elements
        // keep their millimetres, not their pixels from its top.
        PlaceAllElements();
        pan_DrawLabel->Invalidate();
    } else if (SameText(PropName, "PrintStatus")) {
        if (!Element->IsPrinted()) {
            TakeOffPanel(Element);
            // The editors now write to the label itself: they show its values,
            // not those of the element that left.
            LoadEditors(EditTarget());
        }
    } else if (SameText(PropName, "XCoord") || SameText(PropName, "YCoord") || SameText(PropName, "XWidth") ||
               SameText(PropName, "YHeight")) {
        Element->SetBoundsRect(FCurrentLabel->MMToPixel(MMRectOf(*Element)));
        Element->PlaceElement();
        Element->DoSelect();
    }
    SetModified(true);
}

void Tfrm_LabelDesigner::AlignElementRect(TQnLabelElement* Element, const TRect& InRect, TRect& OutRect)
{
    const int h = pan_DrawLabel->Height();
    TRect mm = PixelToMM(InRect, h);
    if (Element)
        ClampRect(Element, mm, false, mm);
    OutRect = MMToPixel(mm, h);
}

void Tfrm_LabelDesigner::ClampRect(TQnLabelElement* Element, const TRect& R, bool NoStore, TRect& OutRect)
{
    const TQnLabelElement4* params = FCurrentLabel->LabelParam();
    OutRect = ClampLabelRect(R, params->XWidth(), params->YHeight());
    if (NoStore || !Element)
        return;
    // Through the setters, which keep their own limits.
    Element->SetXCoord(static_cast<std::uint8_t>(OutRect.Left));
    Element->SetYCoord(static_cast<std::uint8_t>(OutRect.Top));
    Element->SetXWidth(static_cast<std::uint8_t>(OutRect.Width()));
    Element->SetYHeight(static_cast<std::uint8_t>(OutRect.Height()));
}

void Tfrm_LabelDesigner::SetElementOrdProp(std::int64_t Value, const std::string& PropName)
{
    if (FLoading)
        return;
    TQnLabelElement* target = EditTarget();
    if (!IsPublishedProp(*target, PropName))
        return;
    // The fields are bytes: a value beyond one would land as another, so it
    // is refused and the editors show the value kept.
    if (Value < 0 || Value > 255) {
        LoadEditors(target);
        return;
    }
    SetOrdProp(*target, PropName, Value);
    ElementPropChanged(target, PropName);
}

void Tfrm_LabelDesigner::SetElementStrProp(const std::string& Value, const std::string& PropName)
{
    if (FLoading)
        return;
    TQnLabelElement* target = EditTarget();
    if (!IsPublishedProp(*target, PropName))
        return;
    SetStrProp(*target, PropName, Value);
    ElementPropChanged(target, PropName);
}

bool Tfrm_LabelDesigner::CanDropElement(int Index, TPoint P) const
{
    const TQnLabelElement* e = ButtonElement(Index);
    if (!e || !bgp_Elements->Items().Items(Index)->Enabled())
        return false;
    const int h = pan_DrawLabel->Height();
    if (PixelToMM(Rect(P.X, P.Y, P.X, P.Y), h).Top < 0)
        return false;
    const TRect mm = PixelToMM(Bounds(P.X, P.Y, e->XWidth() * LabelDotsPerMM, e->YHeight() * LabelDotsPerMM), h);
    const TQnLabelElement4* params = FCurrentLabel->LabelParam();
    return ClampLabelRect(mm, params->XWidth(), params->YHeight()).Top == mm.Top;
}

void Tfrm_LabelDesigner::DropElement(int Index, TPoint P)
{
    TQnLabelElement* e = ButtonElement(Index);
    if (!CanDropElement(Index, P))
        return;
    PutOnPanel(e, Bounds(P.X, P.Y, e->XWidth() * LabelDotsPerMM, e->YHeight() * LabelDotsPerMM));
    e->SetPrintStatus(PrintStatusValues[3]);
    e->DoSelect();
}

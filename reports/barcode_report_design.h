#pragma once
// The barcode object in the designer: a label text in place of the bars,
// its pop-up menu (value line on or off, the symbology), the insert
// button and the 90-degree turn. Registered with the object's drawing.
#include <string>
#include <vector>

#include "platform/report/report_design_kind.h"

// "[条形码]", followed by a blank and the first line of the object's text
// when it has one.
std::string BarCodeDesignText(const TfrObject& Object);
// A new barcode object: EAN-13 with its value line, upright.
TfrObject NewBarCodeObject();
// The pop-up menu's entries for the object it was opened on.
std::vector<TfrDesignMenuEntry> BarCodePopupMenu(const TfrObject& Current);

void frRegisterBarCodeDesign();

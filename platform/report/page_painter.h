#pragma once
// Drawing prepared pages: one routine paints a page in report units on any
// painter (preview image, printer, PDF), so the three outputs agree.
#include <string>

#include "platform/report/prepared_report.h"

class QImage;
class QPainter;

// Paints Page with the painter's transform taking report units (pixels at
// 96 per inch) to the device; the caller scales and fills the background.
void frPaintPage(QPainter& Painter, const TfrPreparedPage& Page);
// The page on white, Scale device pixels per report unit.
QImage frRenderPage(const TfrPreparedPage& Page, double Scale);
// Object kinds the engine does not draw itself (the barcode) draw through
// the routine their owner registers, on the same painter; the engine adds
// the frame. Painting such an object with nothing registered raises.
using TfrObjectPainter = void (*)(QPainter& Painter, const TfrPreparedItem& Item);
void frRegisterObjectPainter(TfrObjectType Type, TfrObjectPainter Paint);

// An object's frame lines, as every output draws them.
void frPaintFrame(QPainter& Painter, const TfrObject& Object);

// Scale factor for a device of Dpi dots per inch.
constexpr double frScaleForDpi(double Dpi) { return Dpi / 96.0; }

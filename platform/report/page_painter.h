#pragma once
// Drawing prepared pages: one routine paints a page in report units on any
// painter (preview image, printer, PDF), so the three outputs agree.
#include <string>

class QImage;
class QPainter;
struct TfrPreparedPage;
struct TfrPreparedReport;

// Paints Page with the painter's transform taking report units (pixels at
// 96 per inch) to the device; the caller scales and fills the background.
void frPaintPage(QPainter& Painter, const TfrPreparedPage& Page);
// The page on white, Scale device pixels per report unit.
QImage frRenderPage(const TfrPreparedPage& Page, double Scale);
// Scale factor for a device of Dpi dots per inch.
constexpr double frScaleForDpi(double Dpi) { return Dpi / 96.0; }

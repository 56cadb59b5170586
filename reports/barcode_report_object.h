#pragma once
// The report engine's barcode object (object type 4): one symbol of the
// labels' encoders from the first line of the object's evaluated text,
// optionally turned by 90 degrees clockwise. Black bars on the object's
// fill (white), a value line in "Times New Roman" 8 points under them;
// a value its symbology refuses draws nothing at all.
#include <string>
#include <vector>

#include "labels/barcode_symbology.h"
#include "platform/rtl/geometry.h"

class QImage;
class QPainter;
struct TfrObject;

// Where the bars and the value line of a symbol go in the rectangle x, y,
// dx, dy: 5 pixels free left and right, 10 at the top, data bars ending
// 18 modules above the bottom, guard bars 4 modules lower, the value line
// 14 modules high.
struct TBarCodeViewLayout {
    int ModuleWidth = 1;
    int Offset = 0; // of the first module from x
    std::vector<TRect> Bars;
    bool HasSpan = false; // false when no bar was drawn
    int SpanLeft = 0, SpanRight = 0;
    TRect ValueLine;
};
TBarCodeViewLayout LayoutBarCodeView(const TBarModules& Modules, TXBarType Type, bool Drawing, int X, int Y, int DX,
                                     int DY);

class TfrBarCodeView {
public:
    explicit TfrBarCodeView(const TfrObject& Object);

    // The prepared object on Painter (report units), frame left to the engine.
    void Draw(QPainter& Painter);
    // An encoder refused the value: no bars.
    void InvalidBarCode();

    std::string BarValue;
    TBarModules Modules;
    bool DrawingFlag = false;

private:
    void DrawSymbol(QPainter& Painter, int X, int Y, int DX, int DY);
    const TfrObject& FObject;
};

// Any pixel format, pixel by pixel.
void RotateBarCodeBitmap(QImage& Bitmap);

// Makes the engine draw barcode objects through TfrBarCodeView and the
// designer offer them; called before reports are prepared, shown or
// designed (idempotent).
void frRegisterBarCodeView();

#pragma once
// Turning a picture by 90 degrees clockwise in place: the pixel at column
// x, row y goes to column (old height - 1 - y), row x.
class QImage;

void frRotateBitmap90(QImage& Bitmap);

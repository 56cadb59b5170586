#pragma once
// Conversions between the platform layer's values and Qt's, for the layer's
// own sources (and the few callers that hand Qt objects to it).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <string>

#include "platform/ui/graphics.h"
#include "platform/ui/ui_types.h"

inline QColor ToQColor(TColor color)
{
    const TColor c = ColorToRGB(color);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline TColor FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
inline TColor FromQRgb(QRgb c) { return RGB(qRed(c), qGreen(c), qBlue(c)); }

inline QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }
inline TRect FromQRect(const QRect& r) { return Rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }
inline QPoint ToQPoint(TPoint p) { return QPoint(p.X, p.Y); }

inline QString ToQString(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string FromQString(const QString& s) { return s.toStdString(); }

// The Qt font that stands for a platform font (pixel height, no
// antialiasing, as the platform's bitmap-like screen fonts).
QFont ToQFont(const TFont& font);

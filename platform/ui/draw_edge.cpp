#include "platform/ui/draw_edge.h"

#include <QPainter>

#include "platform/ui/qt_bridge.h"

namespace {
void Hline(QPainter* p, int x1, int x2, int y, TColor c)
{
    if (x2 > x1)
        p->fillRect(QRect(x1, y, x2 - x1, 1), ToQColor(c));
}
void Vline(QPainter* p, int x, int y1, int y2, TColor c)
{
    if (y2 > y1)
        p->fillRect(QRect(x, y1, 1, y2 - y1), ToQColor(c));
}

// One ring of an edge: top and left lines stop short of the far corners,
// bottom and right lines cover them.
void Ring(QPainter* p, const TRect& r, TColor lt, TColor rb, unsigned flags)
{
    if (r.IsEmpty())
        return;
    if (flags & BF_TOP)
        Hline(p, r.Left, r.Right - 1, r.Top, lt);
    if (flags & BF_LEFT)
        Vline(p, r.Left, r.Top, r.Bottom - 1, lt);
    if (flags & BF_BOTTOM)
        Hline(p, r.Left, r.Right, r.Bottom - 1, rb);
    if (flags & BF_RIGHT)
        Vline(p, r.Right - 1, r.Top, r.Bottom, rb);
}

void Shrink(TRect& r, unsigned flags)
{
    if (flags & BF_LEFT)
        ++r.Left;
    if (flags & BF_TOP)
        ++r.Top;
    if (flags & BF_RIGHT)
        --r.Right;
    if (flags & BF_BOTTOM)
        --r.Bottom;
}
} // namespace

void DrawEdge(TCanvas& canvas, TRect& r, unsigned edge, unsigned flags)
{
    QPainter* p = canvas.Painter();
    TRect inner = r;
    const unsigned outer = edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER);
    const unsigned innerEdge = edge & (BDR_RAISEDINNER | BDR_SUNKENINNER);
    if (outer) {
        if (flags & BF_MONO)
            Ring(p, inner, clWindowFrame, clWindowFrame, flags);
        else if (flags & BF_FLAT)
            Ring(p, inner, clBtnShadow, clBtnShadow, flags);
        else if (outer & BDR_RAISEDOUTER)
            Ring(p, inner, cl3DLight, cl3DDkShadow, flags);
        else
            Ring(p, inner, clBtnShadow, clBtnHighlight, flags);
        Shrink(inner, flags);
    }
    if (innerEdge) {
        if (flags & (BF_MONO | BF_FLAT))
            Ring(p, inner, clBtnFace, clBtnFace, flags);
        else if (innerEdge & BDR_RAISEDINNER)
            Ring(p, inner, clBtnHighlight, clBtnShadow, flags);
        else
            Ring(p, inner, cl3DDkShadow, cl3DLight, flags);
        Shrink(inner, flags);
    }
    if ((flags & BF_MIDDLE) && !inner.IsEmpty())
        p->fillRect(ToQRect(inner), ToQColor(clBtnFace));
    if (flags & BF_ADJUST)
        r = inner;
}

void Frame3D(TCanvas& canvas, TRect& r, TColor topColor, TColor bottomColor, int width)
{
    QPainter* p = canvas.Painter();
    for (int i = 0; i < width && !r.IsEmpty(); ++i) {
        Hline(p, r.Left, r.Right - 1, r.Top, topColor);
        Vline(p, r.Left, r.Top, r.Bottom - 1, topColor);
        Hline(p, r.Left, r.Right, r.Bottom - 1, bottomColor);
        Vline(p, r.Right - 1, r.Top, r.Bottom, bottomColor);
        InflateRect(r, -1, -1);
    }
}

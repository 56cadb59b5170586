#include "controls/control_gallery.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <functional>
#include <memory>

#include "controls/gallery_sample.h"
#include "controls/x_buttons.h"
#include "controls/x_graph_util.h"
#include "controls/x_panels.h"
#include "platform/rtl/exception.h"
#include "platform/ui/forms.h"
#include "platform/ui/qt_bridge.h"

namespace {
using gallery::kMargin;
using gallery::Make;
using gallery::Sample;

struct Target {
    QWidget* widget;
    QPoint point;
};

Target TargetOf(TControl* control, TPoint p)
{
    if (auto* w = dynamic_cast<TWinControl*>(control)) {
        const TPoint o = w->ClientOffset();
        return {w->Handle(), QPoint(p.X + o.X, p.Y + o.Y)};
    }
    TWinControl* parent = control->Parent();
    if (!parent)
        throw Exception("A graphic control needs a parent to receive the mouse");
    const TPoint o = parent->ClientOffset();
    return {parent->Handle(), QPoint(p.X + control->Left() + o.X, p.Y + control->Top() + o.Y)};
}

void SendMouse(TControl* control, QEvent::Type type, TPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const Target t = TargetOf(control, p);
    QMouseEvent e(type, QPointF(t.point), QPointF(t.widget->mapToGlobal(t.point)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(t.widget, &e);
}

TBitmap& SampleGlyph()
{
    static TBitmap glyph;
    if (glyph.Empty()) {
        // Two 16 x 16 images: a green tick (up) and a grey one (disabled),
        // on magenta, the transparent colour in the bottom-left pixel.
        glyph.SetSize(32, 16);
        TCanvas& c = glyph.Canvas();
        c.Brush().SetColor(clFuchsia);
        c.FillRect(Rect(0, 0, 32, 16));
        for (int k = 0; k < 2; ++k) {
            c.Pen().SetColor(k == 0 ? clGreen : clGray);
            for (int d = 0; d < 3; ++d) {
                c.MoveTo(k * 16 + 3, 7 + d);
                c.LineTo(k * 16 + 6, 10 + d);
                c.LineTo(k * 16 + 13, 3 + d);
            }
        }
    }
    return glyph;
}

TXButton* Button(TWinControl* host, const std::string& caption)
{
    auto* b = Make<TXButton>(host, 75, 24);
    b->SetCaption(caption);
    return b;
}

std::vector<Sample> MakeSamples()
{
    std::vector<Sample> s;
    s.push_back({"XPanel-caption", {120, 50}, [](TWinControl* h) {
                     auto* p = Make<TXPanel>(h, 120, 50);
                     p->SetCaption("面板 Panel");
                     return p;
                 }});
    s.push_back({"XPanel-bsNone", {120, 50}, [](TWinControl* h) {
                     auto* p = Make<TXPanel>(h, 120, 50);
                     p->SetBorderStyle(bsNone);
                     p->SetCaption("No border");
                     return p;
                 }});
    s.push_back({"XPanel-disabled", {120, 50}, [](TWinControl* h) {
                     auto* p = Make<TXPanel>(h, 120, 50);
                     p->SetCaption("禁用 Disabled");
                     p->SetEnabled(false);
                     return p;
                 }});
    s.push_back({"XPanel-wordbreak", {120, 50}, [](TWinControl* h) {
                     auto* p = Make<TXPanel>(h, 120, 50);
                     p->SetCaption("A caption long enough to break into lines");
                     return p;
                 }});
    const char* names[] = {
        "horizontal",          "vertical",     "horizontal-center", "vertical-center", "topleft-bottomright",
        "bottomleft-topright", "border-center"};
    for (int d = 0; d < 7; ++d) {
        s.push_back({std::string("XPanel-gradient-") + names[d], {120, 50}, [d](TWinControl* h) {
                         auto* p = Make<TXPanel>(h, 120, 50);
                         p->SetGradientFill(true);
                         p->SetGradientDirection(d);
                         p->SetGradientColor(clWhite);
                         p->SetGradientStopColor(RGB(0, 0, 160));
                         return p;
                     }});
    }
    s.push_back({"XMemo", {160, 70}, [](TWinControl* h) {
                     auto* m = Make<TXMemo>(h, 160, 70);
                     m->SetText("第一行 first line\r\nsecond line\r\nthird line");
                     return m;
                 }});
    s.push_back({"XScrollBox", {140, 80}, [](TWinControl* h) {
                     auto* b = Make<TXScrollBox>(h, 140, 80);
                     b->SetColor(clWindow);
                     auto* inner = new TXPanel(h);
                     inner->SetParent(b);
                     inner->SetBounds(10, 10, 200, 120);
                     inner->SetCaption("scrolled content");
                     return b;
                 }});
    s.push_back({"XGroupBox", {160, 80}, [](TWinControl* h) {
                     auto* g = Make<TXGroupBox>(h, 160, 80);
                     g->SetCaption("分组 Group");
                     return g;
                 }});
    s.push_back({"XGroupBox-disabled", {160, 80}, [](TWinControl* h) {
                     auto* g = Make<TXGroupBox>(h, 160, 80);
                     g->SetCaption("分组 Group");
                     g->SetEnabled(false);
                     return g;
                 }});
    s.push_back({"XURLLabel", {160, 17}, [](TWinControl* h) {
                     auto* l = Make<TXURLLabel>(h, 160, 17);
                     l->SetCaption("http://www.example.com");
                     return l;
                 }});
    s.push_back({"XSeparator", {200, 2}, [](TWinControl* h) { return Make<TXSeparator>(h, 200, 2); }});
    s.push_back({"XSeparator-plain", {200, 2}, [](TWinControl* h) {
                     auto* sep = Make<TXSeparator>(h, 200, 2);
                     sep->SetShowGradient(false);
                     sep->SetColor(clBtnShadow);
                     return sep;
                 }});
    s.push_back({"XButton-up", {75, 24}, [](TWinControl* h) { return Button(h, "确定"); }});
    s.push_back({"XButton-hot", {75, 24}, [](TWinControl* h) {
                     auto* b = Button(h, "确定");
                     SimulateMouseEnter(b);
                     return b;
                 }});
    s.push_back({"XButton-pressed", {75, 24}, [](TWinControl* h) {
                     auto* b = Button(h, "确定");
                     SimulateMouseEnter(b);
                     SimulateMousePress(b, {30, 12});
                     return b;
                 }});
    s.push_back({"XButton-pressed-out", {75, 24}, [](TWinControl* h) {
                     auto* b = Button(h, "确定");
                     SimulateMouseEnter(b);
                     SimulateMousePress(b, {30, 12});
                     SimulateMouseMove(b, {120, 40}, true);
                     SimulateMouseLeave(b);
                     return b;
                 }});
    s.push_back({"XButton-disabled", {75, 24}, [](TWinControl* h) {
                     auto* b = Button(h, "取消 Cancel");
                     b->SetEnabled(false);
                     return b;
                 }});
    s.push_back({"XButton-ellipsis", {75, 24}, [](TWinControl* h) { return Button(h, "A much too long caption"); }});
    const char* layouts[] = {"left", "right", "top", "bottom"};
    for (int k = 0; k < 4; ++k) {
        const bool vertical = k >= 2;
        s.push_back({std::string("XButton-glyph-") + layouts[k],
                     {vertical ? 75 : 90, vertical ? 44 : 24},
                     [k, vertical](TWinControl* h) {
                         auto* b = Make<TXButton>(h, vertical ? 75 : 90, vertical ? 44 : 24);
                         b->SetCaption("保存");
                         b->SetGlyph(SampleGlyph());
                         b->SetNumGlyphs(2);
                         b->SetLayout(static_cast<TButtonLayout>(k));
                         return b;
                     }});
    }
    s.push_back({"XButton-glyph-disabled", {90, 24}, [](TWinControl* h) {
                     auto* b = Make<TXButton>(h, 90, 24);
                     b->SetCaption("保存");
                     b->SetGlyph(SampleGlyph());
                     b->SetNumGlyphs(2);
                     b->SetEnabled(false);
                     return b;
                 }});
    auto speed = [](TWinControl* h, bool border) {
        auto* b = Make<TXSpeedButton>(h, 23, 22);
        b->SetGlyph(SampleGlyph());
        b->SetNumGlyphs(2);
        b->SetDrawBorder(border);
        return b;
    };
    for (bool border : {true, false}) {
        const std::string suffix = border ? "" : "-noborder";
        s.push_back({"XSpeedButton-idle" + suffix, {23, 22}, [=](TWinControl* h) { return speed(h, border); }});
        s.push_back({"XSpeedButton-hot" + suffix, {23, 22}, [=](TWinControl* h) {
                         auto* b = speed(h, border);
                         SimulateMouseMove(b, {10, 10}, false);
                         return b;
                     }});
        s.push_back({"XSpeedButton-down" + suffix, {23, 22}, [=](TWinControl* h) {
                         auto* b = speed(h, border);
                         SimulateMouseMove(b, {10, 10}, false);
                         SimulateMousePress(b, {10, 10});
                         return b;
                     }});
    }
    AddOptionSamples(s);
    AddProgressSamples(s);
    AddCalendarSamples(s);
    AddPageSamples(s);
    AddButtonGroupSamples(s);
    AddEditSamples(s);
    AddCompositeSamples(s);
    AddDialogSamples(s);
    return s;
}

std::vector<Sample>& Samples()
{
    static std::vector<Sample> samples = MakeSamples();
    return samples;
}

// The glyph lists, enlarged three times: enabled row, then disabled row.
QImage RenderGlyphList(TImageList& list)
{
    const int scale = 3, gap = 2;
    const int cell = list.Width() + gap;
    QImage small(std::max(1, list.Count()) * cell + gap, 2 * (list.Height() + gap) + gap, QImage::Format_RGB32);
    small.fill(ToQColor(clBtnFace));
    QPainter p(&small);
    TCanvas canvas(&p);
    for (int i = 0; i < list.Count(); ++i) {
        list.Draw(canvas, gap + i * cell, gap, i, true);
        list.Draw(canvas, gap + i * cell, 2 * gap + list.Height(), i, false);
    }
    p.end();
    return small.scaled(small.width() * scale, small.height() * scale);
}
} // namespace

void AddGallerySample(std::string name, TSize size, std::function<TControl*(TWinControl* host)> build)
{
    for (const auto& s : Samples())
        if (s.name == name)
            return;
    Samples().push_back({std::move(name), size, std::move(build)});
}

void AddGalleryWindow(std::string name, std::function<QImage()> render)
{
    for (const auto& s : Samples())
        if (s.name == name)
            return;
    Samples().push_back({std::move(name), {}, {}, std::move(render)});
}

std::vector<std::string> GallerySampleNames()
{
    std::vector<std::string> names;
    for (const auto& s : Samples())
        names.push_back(s.name);
    for (const char* g : {"glyphs-XButtonBitmaps", "glyphs-XCalendarButtons", "glyphs-XPageGroup", "glyphs-XPanelGroup",
                          "glyphs-XCalender"})
        names.emplace_back(g);
    return names;
}

QImage RenderControl(TControl* control)
{
    if (auto* w = dynamic_cast<TWinControl*>(control)) {
        QImage image(std::max(1, w->Width()), std::max(1, w->Height()), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        TCanvas canvas(&p);
        w->PaintTo(canvas, 0, 0);
        return image;
    }
    TWinControl* parent = control->Parent();
    if (!parent)
        throw Exception("A graphic control is drawn on its parent");
    const QImage all = RenderControl(parent);
    const TPoint o = parent->ClientOffset();
    return all.copy(o.X + control->Left(), o.Y + control->Top(), control->Width(), control->Height());
}

QImage RenderGallerySample(const std::string& name)
{
    EnsureApplication();
    if (name.rfind("glyphs-", 0) == 0) {
        const std::string list = name.substr(7);
        if (list == "XButtonBitmaps")
            return RenderGlyphList(XButtonBitmaps());
        if (list == "XCalendarButtons")
            return RenderGlyphList(XCalendarButtons());
        if (list == "XPageGroup")
            return RenderGlyphList(XPageGroup());
        if (list == "XPanelGroup")
            return RenderGlyphList(XPanelGroup());
        if (list == "XCalender")
            return RenderGlyphList(XCalender());
    }
    for (const auto& s : Samples()) {
        if (s.name != name)
            continue;
        if (s.render)
            return s.render();
        auto host = std::make_unique<TPanel>(nullptr);
        host->SetBevelOuter(bvNone);
        host->SetCaption("");
        host->SetBounds(0, 0, s.size.cx + 2 * kMargin, s.size.cy + 2 * kMargin);
        host->HandleNeeded();
        s.build(host.get());
        QApplication::processEvents();
        return RenderControl(host.get());
    }
    throw Exception("No gallery sample named " + name);
}

std::vector<std::string> WriteGalleryPngs(const std::string& dir)
{
    QDir().mkpath(ToQString(dir));
    std::vector<std::string> files;
    for (const std::string& name : GallerySampleNames()) {
        const std::string file = dir + "/" + name + ".png";
        if (!RenderGallerySample(name).save(ToQString(file), "PNG"))
            throw Exception("Cannot write " + file);
        files.push_back(file);
    }
    return files;
}

void ShowGallerySample(const std::string& name)
{
    EnsureApplication();
    for (const auto& s : Samples()) {
        if (s.name != name || !s.build)
            continue;
        auto* form = new TForm(nullptr);
        form->SetCaption(name);
        form->SetBounds(40, 40, s.size.cx + 2 * kMargin + 16, s.size.cy + 2 * kMargin + 40);
        form->HandleNeeded();
        s.build(form);
        form->Show();
        return;
    }
    throw Exception("No gallery sample to show named " + name);
}

void SimulateMouseEnter(TControl* control)
{
    if (auto* w = dynamic_cast<TWinControl*>(control)) {
        QEvent e(QEvent::Enter);
        QCoreApplication::sendEvent(w->Handle(), &e);
    } else {
        SimulateMouseMove(control, {control->Width() / 2, control->Height() / 2}, false);
    }
}

void SimulateMouseLeave(TControl* control)
{
    if (auto* w = dynamic_cast<TWinControl*>(control)) {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w->Handle(), &e);
    } else if (control->Parent()) {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(control->Parent()->Handle(), &e);
    }
}

void SimulateMousePress(TControl* control, TPoint p)
{
    SendMouse(control, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
}

void SimulateMouseMove(TControl* control, TPoint p, bool leftDown)
{
    SendMouse(control, QEvent::MouseMove, p, Qt::NoButton, leftDown ? Qt::LeftButton : Qt::NoButton);
}

void SimulateMouseRelease(TControl* control, TPoint p)
{
    SendMouse(control, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

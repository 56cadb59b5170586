// The flat panel family: client areas, frames, etched captions, gradients,
// transparency to the mouse, the hyperlink label and the separator.
#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <utility>

#include "controls/control_gallery.h"
#include "controls/x_panels.h"
#include "tests/support/ui_test_support.h"

namespace {
class Panels : public ::testing::Test {
protected:
    void SetUp() override { host = NewHostPanel(220, 120); }
    std::unique_ptr<TPanel> host;
};

TEST_F(Panels, ClientAreaInsideASingleBorder)
{
    struct Case {
        const char* source;
        std::function<TWinControl*(TComponent*)> make;
        TBorderStyle border;
        int clientWidth, clientHeight;
    } cases[] = {
        {"edge case: TXPanel 100 x 50 bsSingle is 98 x 48", [](TComponent* o) { return new TXPanel(o); }, bsSingle, 98,
         48},
        {"edge case: TXPanel 100 x 50 bsNone is 100 x 50", [](TComponent* o) { return new TXPanel(o); }, bsNone, 100,
         50},
        {"memo keeps the plain 1-pixel border", [](TComponent* o) { return new TXMemo(o); }, bsSingle, 98, 48},
        {"scroll box keeps the plain 1-pixel border", [](TComponent* o) { return new TXScrollBox(o); }, bsSingle, 98,
         48},
        {"the platform's panel: sunken client edge of 2", [](TComponent* o) { return new TPanel(o); }, bsSingle, 96,
         46},
    };
    for (const auto& c : cases) {
        TWinControl* control = c.make(host.get());
        if (auto* p = dynamic_cast<TCustomPanel*>(control))
            p->SetBorderStyle(c.border);
        control->SetParent(host.get());
        control->SetBounds(0, 0, 100, 50);
        EXPECT_EQ(control->ClientWidth(), c.clientWidth) << c.source;
        EXPECT_EQ(control->ClientHeight(), c.clientHeight) << c.source;
    }
}

TEST_F(Panels, FlatFrameColourAtTheCorners)
{
    struct Case {
        const char* source;
        std::function<TControl*(TWinControl*)> make;
    } cases[] = {
        {"panel", [](TWinControl* h) { return new TXPanel(h); }},
        {"memo", [](TWinControl* h) { return new TXMemo(h); }},
        {"scroll box", [](TWinControl* h) { return new TXScrollBox(h); }},
    };
    for (const auto& c : cases) {
        TControl* control = c.make(host.get());
        control->SetParent(host.get());
        control->SetBounds(10, 10, 60, 40);
        const QImage image = RenderControl(control);
        for (auto [x, y] : {std::pair{0, 0}, {59, 0}, {0, 39}, {59, 39}})
            EXPECT_EQ(At(image, x, y), FlatFrameColor) << c.source << " at " << x << "," << y;
        delete control;
    }
}

TEST_F(Panels, DisabledCaptionIsEtched)
{
    auto* panel = new TXPanel(host.get());
    panel->SetParent(host.get());
    panel->SetBounds(10, 10, 120, 50);
    panel->SetCaption("Etched 字");
    const PixelSet text = PixelsOf(RenderControl(panel), clBlack);
    ASSERT_FALSE(text.empty());

    panel->SetEnabled(false);
    const QImage disabled = RenderControl(panel);
    // The shadow copy sits where the enabled text was; the highlight copy
    // shows one pixel down and right wherever the shadow does not cover it.
    EXPECT_EQ(PixelsOf(disabled, clBtnShadow), text);
    EXPECT_TRUE(PixelsOf(disabled, clBlack).empty());
    for (auto [x, y] : text) {
        if (!text.count({x + 1, y + 1})) {
            EXPECT_EQ(At(disabled, x + 1, y + 1), ColorToRGB(clBtnHighlight)) << x << "," << y;
        }
    }
}

TEST_F(Panels, CaptionIsCentredVertically)
{
    auto* panel = new TXPanel(host.get());
    panel->SetParent(host.get());
    panel->SetBounds(0, 0, 120, 50);
    panel->SetCaption("Wg");
    const PixelSet text = PixelsOf(RenderControl(panel), clBlack);
    ASSERT_FALSE(text.empty());
    int top = 1000, bottom = -1;
    for (auto [x, y] : text) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // (50 - line height) div 2 from the top, in the client area one pixel in.
    const int lineTop = 1 + (50 - panel->Canvas().TextHeight("Wg")) / 2;
    EXPECT_GE(top, lineTop);
    EXPECT_LT(bottom, lineTop + panel->Canvas().TextHeight("Wg"));
    EXPECT_NEAR((top + bottom) / 2.0, 25.0, 4.0);
}

TEST_F(Panels, GradientFillVerticalCentre)
{
    auto* panel = new TXPanel(host.get());
    panel->SetParent(host.get());
    panel->SetBounds(0, 0, 60, 41);
    panel->SetGradientFill(true);
    panel->SetGradientDirection(gdVerticalCenter);
    panel->SetGradientColor(clWhite);
    panel->SetGradientStopColor(clNavy);
    const QImage image = RenderControl(panel);
    // Client 58 x 39 from (1, 1): top and bottom rows white, middle row navy.
    EXPECT_EQ(At(image, 30, 1), clWhite);
    EXPECT_EQ(At(image, 30, 39), clWhite);
    EXPECT_EQ(At(image, 30, 1 + 19), clNavy);
}

TEST_F(Panels, TransparentPanelPassesClicksExceptWhileDesigned)
{
    auto* beneath = new TXPanel(host.get());
    beneath->SetParent(host.get());
    beneath->SetBounds(0, 0, 100, 100);
    auto* over = new TXPanel(host.get());
    over->SetParent(host.get());
    over->SetBounds(20, 20, 60, 60);
    over->Transparent = true;
    int beneathClicks = 0, overClicks = 0;
    beneath->OnClick = [&](TObject*) { ++beneathClicks; };
    over->OnClick = [&](TObject*) { ++overClicks; };

    SimulateMousePress(over, {30, 30});
    SimulateMouseRelease(over, {30, 30});
    EXPECT_EQ(beneathClicks, 1);
    EXPECT_EQ(overClicks, 0);

    over->SetDesigning(true);
    SimulateMousePress(over, {30, 30});
    SimulateMouseRelease(over, {30, 30});
    EXPECT_EQ(beneathClicks, 1);
    EXPECT_EQ(overClicks, 1);
}

TEST_F(Panels, MouseEnterAndLeaveReachTheEvents)
{
    auto* panel = new TXPanel(host.get());
    panel->SetParent(host.get());
    std::vector<std::string> seen;
    panel->OnMouseEnter = [&](TObject*) { seen.push_back("enter"); };
    panel->OnMouseLeave = [&](TObject*) { seen.push_back("leave"); };
    SimulateMouseEnter(panel);
    SimulateMouseLeave(panel);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "leave"}));
}

TEST_F(Panels, NewPanelTakesItsParentsColour)
{
    host->SetColor(clTeal);
    auto* panel = new TXPanel(host.get());
    panel->SetParent(host.get());
    EXPECT_EQ(panel->Color(), clTeal);
    EXPECT_EQ(panel->BorderStyle(), bsSingle);
    host->SetColor(clOlive);
    EXPECT_EQ(panel->Color(), clOlive);
}

TEST_F(Panels, GroupBoxFrameStartsHalfAFontHigh)
{
    auto* box = new TXGroupBox(host.get());
    box->SetParent(host.get());
    box->SetBounds(0, 0, 120, 60);
    box->SetCaption("");
    const QImage image = RenderControl(box);
    const int top = box->Canvas().TextHeight("0") / 2 - 1;
    EXPECT_EQ(At(image, 60, top), FlatFrameColor);
    EXPECT_EQ(At(image, 0, 59), FlatFrameColor);
    EXPECT_EQ(At(image, 119, 59), FlatFrameColor);
    EXPECT_NE(At(image, 60, top - 1), FlatFrameColor);

    // A caption hides the frame line behind it from x = 8.
    box->SetCaption("MMMM");
    const QImage captioned = RenderControl(box);
    EXPECT_EQ(At(captioned, 7, top), FlatFrameColor);
    EXPECT_NE(At(captioned, 9, top), FlatFrameColor);
}

TEST_F(Panels, SeparatorGradientOrPlainBar)
{
    auto* sep = new TXSeparator(host.get());
    sep->SetParent(host.get());
    EXPECT_EQ(sep->Width(), 200);
    EXPECT_EQ(sep->Height(), 2);
    QImage image = RenderControl(sep);
    EXPECT_EQ(At(image, 0, 0), ColorToRGB(clHighlight));
    EXPECT_EQ(At(image, 199, 1), ColorToRGB(clBtnFace));
    sep->SetShowGradient(false);
    image = RenderControl(sep);
    EXPECT_EQ(At(image, 0, 0), ColorToRGB(clBtnFace));
    EXPECT_EQ(At(image, 100, 1), ColorToRGB(clBtnFace));
}

TEST_F(Panels, URLLabelOpensOnlyAddressesAndDocuments)
{
    struct Case {
        const char* source;
        std::string caption;
        std::string target;
    } cases[] = {
        {"web address", "http://www.example.com", "http://www.example.com"},
        {"secure web address", "https://example.com/a", "https://example.com/a"},
        {"www without scheme", "www.example.com", "http://www.example.com"},
        {"mail address", "sales@example.com", "mailto:sales@example.com"},
        {"a program is never run", "/bin/sh", ""},
        {"a command line is never run", "rm -rf /tmp/x", ""},
        {"plain words", "About us", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(URLLabelTarget(c.caption), c.target) << c.source;

    auto* label = new TXURLLabel(host.get());
    label->SetParent(host.get());
    EXPECT_EQ(label->Font().Color(), static_cast<TColor>(0xFF0000));
    EXPECT_TRUE(label->Font().Style().Contains(fsUnderline));
    std::vector<std::string> opened;
    auto saved = TXURLLabel::Opener;
    TXURLLabel::Opener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    int clicks = 0;
    label->OnClick = [&](TObject*) { ++clicks; };
    label->SetCaption("www.example.com");
    label->Click();
    label->SetCaption("/bin/sh");
    label->Click();
    TXURLLabel::Opener = saved;
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(opened, (std::vector<std::string>{"http://www.example.com"}));
}
} // namespace

namespace {
// A child that paints nothing of its own over its parent's background.
class TSeeThrough : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

protected:
    void Paint() override { DrawParentBackground(this, Canvas()); }
};

TEST_F(Panels, ParentBackgroundShowsThroughAChild)
{
    auto* parent = new TXPanel(host.get());
    parent->SetParent(host.get());
    parent->SetBounds(0, 0, 100, 60);
    parent->SetGradientFill(true);
    parent->SetGradientDirection(gdHorizontal);
    parent->SetGradientColor(clWhite);
    parent->SetGradientStopColor(clBlack);
    auto* child = new TSeeThrough(host.get());
    child->SetParent(parent);
    child->SetBounds(30, 20, 20, 10);
    child->SetColor(clRed);
    const QImage whole = RenderControl(parent);
    const QImage part = RenderControl(child);
    for (auto [x, y] : {std::pair{0, 0}, {19, 0}, {10, 5}, {19, 9}}) {
        // The child's client (x, y) is the parent's window (1 + 30 + x, 1 + 20 + y).
        EXPECT_EQ(At(part, x, y), At(whole, 31 + x, 21 + y)) << x << "," << y;
        EXPECT_NE(At(part, x, y), clRed);
    }
}

TEST_F(Panels, EveryGallerySampleRenders)
{
    const auto names = GallerySampleNames();
    EXPECT_GE(names.size(), 40u);
    for (const std::string& name : names) {
        const QImage image = RenderGallerySample(name);
        EXPECT_FALSE(image.isNull()) << name;
        if (name.rfind("XPanel-caption", 0) == 0 || name.rfind("XButton", 0) == 0) {
            EXPECT_FALSE(PixelsOf(image, FlatFrameColor).empty()) << name << " shows the flat frame";
        }
    }
}
} // namespace

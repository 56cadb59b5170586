// The main window's tool bar: flat buttons with their 32-pixel images and
// captions below them, each following its action, all as wide as the
// widest caption needs.
#include <QtGui/QImage>

#include <algorithm>
#include <climits>
#include <string_view>

#include "app/main_window.h"
#include "app/report_menu.h"
#include "controls/x_buttons.h"
#include "controls/x_menus.h"
#include "controls/x_panels.h"
#include "platform/ui/bitmap.h"

// The images are compiled into this static library; make sure the linker
// keeps them (outside any namespace, as Qt's resource initializer requires).
static void InitToolBarGlyphs() { Q_INIT_RESOURCE(tool_bar_glyphs); }

namespace {
// The tool bar in its order; "-" is a separator. Each button's image pair
// (the image and its disabled look) is the next one of the strip.
constexpr const char* ToolBarActions[] = {"act_ImportSetup",
                                          "act_Import",
                                          "-",
                                          "act_Detect",
                                          "act_Test",
                                          "-",
                                          "act_DownloadPartial",
                                          "act_IncDownload",
                                          "act_Download",
                                          "act_DownloadMerge",
                                          "act_FetchBackAsFile",
                                          "act_FetchData",
                                          "-",
                                          "act_EditMode",
                                          "act_FindFilter",
                                          "btn_Print",
                                          "-",
                                          "act_LabelDesigner",
                                          "act_Setup",
                                          "-",
                                          "act_Quit"};
// Commands with a checked state: their buttons stay down while it holds.
constexpr std::string_view CheckableActions[] = {"act_EditMode", "act_FindFilter"};
constexpr int ImageSize = 32;
constexpr int MinButtonWidth = 48;
constexpr int SeparatorWidth = 8;

const QImage& ToolBarStrip()
{
    static const QImage strip = [] {
        InitToolBarGlyphs();
        return QImage(":/glyphs/MainToolBar");
    }();
    return strip;
}
} // namespace

void Tfrm_Main::BuildToolBar()
{
    tlb_Main = new TXPanel(this);
    tlb_Main->SetName("tlb_Main");
    tlb_Main->SetCaption("");
    tlb_Main->SetParent(this);
    PlaceNext(tlb_Main, alTop);
    int image = 0;
    int index = 0;
    for (const char* name : ToolBarActions) {
        if (std::string_view(name) == "-") {
            auto* separator = new TPanel(this);
            separator->SetCaption("");
            separator->SetBevelOuter(bvLowered);
            separator->SetWidth(2);
            separator->SetParent(tlb_Main);
            FToolItems.push_back(separator);
            continue;
        }
        auto* button = new TXSpeedButton(this);
        const bool print = std::string_view(name) == "btn_Print";
        button->SetName(print ? "btn_Print" : "ToolButton" + std::to_string(++index));
        button->SetFlat(true);
        button->SetDrawBorder(false); // a flat bar: edges only under the mouse
        button->SetShowHint(true);
        button->SetLayout(blGlyphTop);
        button->SetSpacing(2);
        TBitmap glyph;
        glyph.SetImage(ToolBarStrip().copy(image++ * 2 * ImageSize, 0, 2 * ImageSize, ImageSize));
        button->SetGlyph(glyph);
        button->SetNumGlyphs(2);
        button->SetParent(tlb_Main);
        FToolItems.push_back(button);
        if (print) {
            button->SetCaption("打印预览");
            // A click previews; the right button drops the report menu down.
            button->OnClick = [this](TObject* Sender) { FReportMenu->men_PreviewClick(Sender); };
            button->OnMouseDown = [this, button](TObject*, TMouseButton Button, TShiftState, int, int) {
                if (Button == mbRight) {
                    const TPoint at = button->ClientToScreen({0, button->Height()});
                    FReportMenu->pop_Main->Popup(at.X, at.Y);
                }
            };
            continue;
        }
        TAction* action = ActionByName(name);
        if (std::find(std::begin(CheckableActions), std::end(CheckableActions), name) != std::end(CheckableActions)) {
            // A group of its own, so that the button can be down, and up again.
            button->SetGroupIndex(index);
            button->SetAllowAllUp(true);
        }
        Follow(action, [this, button](const TAction& a) {
            const bool moved = button->Caption() != a.Caption();
            button->SetCaption(a.Caption());
            button->SetHint(a.Hint());
            button->SetEnabled(a.Enabled());
            button->SetDown(a.Checked());
            if (moved)
                LayoutToolBar();
        });
        button->OnClick = [action](TObject*) { action->Execute(); };
    }
    LayoutToolBar();
    tlb_Main->OnResize = [this](TObject*) { LayoutToolBar(); };
}

void Tfrm_Main::LayoutToolBar()
{
    TBitmap measure(1, 1);
    measure.Canvas().SetFont(Font());
    int width = MinButtonWidth;
    for (TControl* item : FToolItems)
        if (dynamic_cast<TXSpeedButton*>(item))
            width = std::max(width, measure.Canvas().TextWidth(item->Caption()) + 12);
    const int height = ImageSize + measure.Canvas().TextHeight("W") + 12;
    // Buttons that do not fit go on to the next row, so longer captions
    // never push a command out of reach; a row starts with no separator.
    const int room = tlb_Main->ClientWidth() > 0 ? tlb_Main->ClientWidth() - 2 : INT_MAX;
    constexpr int RowStart = 2;
    int left = RowStart, top = 2;
    for (TControl* item : FToolItems) {
        if (dynamic_cast<TXSpeedButton*>(item)) {
            if (left + width > room && left > RowStart) {
                left = RowStart;
                top += height;
            }
            item->SetBounds(left, top, width, height);
            left += width;
        } else {
            item->SetVisible(left > RowStart);
            item->SetBounds(left + (SeparatorWidth - 2) / 2, top + 4, 2, height - 8);
            if (left > RowStart)
                left += SeparatorWidth;
        }
    }
    tlb_Main->SetHeight(top + height + 4);
}

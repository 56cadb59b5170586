#include "app/preset_key_sheet.h"

#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include "app/preset_key_layout.h"
#include "controls/x_button_group.h"
#include "core/config_presets.h"
#include "platform/ui/forms.h"

namespace {
constexpr TColor SheetGridColor = 0xCA9685; // red 133, green 150, blue 202

std::string NameOn(const TKeyItems* Keys, int Key)
{
    return Key < Keys->Count() ? Keys->GetItem(Key)->Name() : std::string();
}
} // namespace

void PaintKeySheet(const TPresetKeys& Keys, QPaintDevice& Device)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetColor(clWhite);
    form.Font().SetName("宋体");
    form.Font().SetSize(9);
    auto* group = new TXButtonGroup(&form);
    group->SetParent(&form);
    group->SetButtonColor(form.Color());
    group->SetBorderStyle(bsNone);
    group->SetGradientFill(false);
    group->SetGridColor(SheetGridColor);
    group->SetButtonOptions({gboShowCaptions, gboCaptionWordBreak});
    BuildKeyGrid(*group, Screen->PixelsPerInch(), 1, 1, false);
    for (int button = 0; button < group->Items().Count(); ++button) {
        const int key = KeyButtonIndex(button);
        group->Items().Items(button)->SetCaption(NameOn(Keys.Layer1(), key) + "\n" + NameOn(Keys.Layer2(), key) + "\n" +
                                                 NameOn(Keys.Layer3(), key));
    }
    form.SetClientSize(group->Width(), group->Height());

    // The form's pixels are the screen's; the device's may be finer.
    QPainter painter(&Device);
    const double inch = Screen->PixelsPerInch();
    painter.scale(Device.logicalDpiX() / inch, Device.logicalDpiY() / inch);
    form.Handle()->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

#include "app/preset_key_layout.h"

#include <cmath>

#include "controls/x_button_group.h"
#include "core/config_presets.h"
#include "platform/rtl/format.h"

static_assert(KeyButtonIndex(0) == 48 && KeyButtonIndex(7) == 55 && KeyButtonIndex(48) == 0);
static_assert(KeyButtonIndex(KeyButtonIndex(17)) == 17);

void BuildKeyGrid(TXButtonGroup& Group, int PixelsPerInch, double WidthScale, double HeightScale, bool Numbers)
{
    const double inch = 25.4;
    Group.SetWidth(static_cast<int>(std::lround(PixelsPerInch * KeyBoardWidthMm / inch * WidthScale)));
    Group.SetHeight(static_cast<int>(std::lround(PixelsPerInch * KeyBoardHeightMm / inch * HeightScale)));
    Group.SetButtonWidth(Group.ClientWidth() / KeyColumns);
    Group.SetButtonHeight(Group.ClientHeight() / KeyRows);
    TGrpButtonItems& items = Group.Items();
    items.BeginUpdate();
    items.Clear();
    for (int button = 0; button < KeyCount; ++button) {
        TGrpButtonItem* item = items.Add();
        if (Numbers)
            item->SetCaption(std::to_string(KeyButtonIndex(button) + 1) + ".");
    }
    items.EndUpdate();
}

std::string KeyCaption(int Index, const TKeyItem& Key)
{
    const std::string number = std::to_string(Index + 1) + ".";
    if (Key.Plu() < 1)
        return number + Key.Name();
    return number + Key.Name() + "\n" + Format("%.2f", Key.Price());
}

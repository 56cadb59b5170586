#include "grid/x_tool_tips_window.h"

#include "platform/rtl/published.h"

const TClassInfo& TXToolTipsWindow::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXToolTipsWindow>()};
    return info;
}

TRect TXToolTipsWindow::CalcHintRect(int MaxWidth, const std::string& AHint, const void* AData)
{
    if (AData) {
        Canvas().Font().Assign(*static_cast<const TFont*>(AData));
        Canvas().Font().SetColor(clWindowText);
    }
    return THintWindow::CalcHintRect(MaxWidth, AHint, AData);
}

std::unique_ptr<THintWindow> NewXToolTipsWindow() { return std::make_unique<TXToolTipsWindow>(nullptr); }

#pragma once
// The grid's tool-tip window: a hint window that measures (and so paints)
// its text in the font handed to it as the hint's data, in the window text
// colour.
#include <memory>

#include "platform/ui/hint_window.h"

class TXToolTipsWindow : public THintWindow {
    PUBLISHED_CLASS(TXToolTipsWindow, THintWindow)
public:
    using THintWindow::THintWindow;
    // AData: the TFont to show the text in.
    TRect CalcHintRect(int MaxWidth, const std::string& AHint, const void* AData) override;
};

// The window class the grid puts into its hint information.
std::unique_ptr<THintWindow> NewXToolTipsWindow();

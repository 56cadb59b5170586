#pragma once
// The system's warning beep, with a place for tests to count it.
#include <functional>

void MessageBeep();
// Replaces what a beep does (empty: the system's sound again); returns the
// one it replaces.
std::function<void()> SetBeepHandler(std::function<void()> handler);

#pragma once
// The system clipboard, as far as the program reads and writes plain text.
#include <string>

// The clipboard's text; empty when it holds none.
std::string ClipboardText();
void SetClipboardText(const std::string& Text);

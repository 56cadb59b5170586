#pragma once
// The platform's accelerator test: "&x" in a caption marks x (ASCII case
// ignored; "&&" is a plain ampersand).
#include <string>

bool IsAccel(char32_t Key, const std::string& Caption);

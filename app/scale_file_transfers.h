#pragma once
// The numbers the one-scale commands ask: a scale 1 to 254 (a scale's
// address is the network prefix followed by it), a file 1 to 255.
#include <cstdint>

// Raises "请输入正确的秤号(1~254)！" when cancelled or outside 1 to 254.
int AskScaleNumber();
// Raises "未输入文件号。" when cancelled, "请输入正确的文件号！" outside 1 to 255.
std::uint8_t AskFileNumber();
// Refuses a number outside 1 to 254 with the scale-number text.
int CheckedScaleNumber(int ScaleNo);

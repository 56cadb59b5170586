#pragma once
// The Chinese capital-amount text of cheques and invoices: the first call
// "RMB(" amount ":" digits ":" mode ")" in a text is replaced by the amount
// in capital digits. Mode 0 fills a grid of digit boxes, mode 1 writes
// every position with its unit, modes 2 and above write the amount with
// units and shorten the trailing zero runs. A negative amount keeps its
// sign as a leading "负".
#include <string>
#include <string_view>

std::string frExpandRMB(std::string_view Text);

#pragma once
// Cuts one GBK line of a commodity import file into its fields, either at a
// separator or at fixed byte positions. Every search and cut happens on
// character boundaries, so a trail byte that looks like a separator or a
// marker never splits a double-byte character.
#include <string>
#include <string_view>
#include <vector>

class TImportSetting;

// The pieces of gbk between occurrences of any of the markers (GBK, ASCII
// letters compared without case; empty markers are ignored).
std::vector<std::string> SplitGbkAtMarkers(std::string_view gbk, const std::vector<std::string>& markers);

// Fields of a delimited line: split at the separator and at the full-width
// comma; an empty last piece is dropped.
std::vector<std::string> CutDelimitedLine(std::string_view gbk, char separator);

// Fields of a fixed-width line: 101 fields filled from the items' byte
// ranges (the cut shrinks to whole characters). A line that reaches the
// name's start adds the name, ingredients and special text as the fields
// right after the highest field a range fills, so every field keeps its
// position whichever fields are empty.
std::vector<std::string> CutFixedWidthLine(std::string_view gbk, const TImportSetting& setting);

// The fields of a line by the setting's kind of file.
std::vector<std::string> CutImportLine(std::string_view gbk, const TImportSetting& setting);

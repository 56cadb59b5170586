#include "core/import_line_cutter.h"

#include <algorithm>

#include "core/config_import.h"
#include "core/language.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/format.h"
#include "platform/rtl/gbk_codec.h"

namespace {

constexpr int FixedFieldCount = 101;
const std::string FullWidthComma = "\xA3\xAC"; // "，" in GBK

std::size_t CharLength(std::string_view gbk, std::size_t pos)
{
    return IsGbkLeadByte(static_cast<unsigned char>(gbk[pos])) && pos + 1 < gbk.size() ? 2 : 1;
}

unsigned char AsciiLower(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

bool MatchesAt(std::string_view gbk, std::size_t pos, std::string_view marker)
{
    if (marker.empty() || gbk.size() - pos < marker.size())
        return false;
    for (std::size_t i = 0; i < marker.size(); ++i) {
        unsigned char a = static_cast<unsigned char>(gbk[pos + i]);
        unsigned char b = static_cast<unsigned char>(marker[i]);
        if (a < 0x80 && b < 0x80 ? AsciiLower(a) != AsciiLower(b) : a != b)
            return false;
    }
    return true;
}

// The first character boundary at or after pos.
std::size_t BoundaryAtOrAfter(std::string_view gbk, std::size_t pos)
{
    std::size_t i = 0;
    while (i < pos && i < gbk.size())
        i += CharLength(gbk, i);
    return std::min(i, gbk.size());
}

} // namespace

std::vector<std::string> SplitGbkAtMarkers(std::string_view gbk, const std::vector<std::string>& markers)
{
    std::vector<std::string> pieces;
    std::size_t pieceStart = 0;
    std::size_t i = 0;
    while (i < gbk.size()) {
        auto hit =
            std::find_if(markers.begin(), markers.end(), [&](const std::string& m) { return MatchesAt(gbk, i, m); });
        if (hit != markers.end()) {
            pieces.emplace_back(gbk.substr(pieceStart, i - pieceStart));
            i += hit->size();
            pieceStart = i;
        } else {
            i += CharLength(gbk, i);
        }
    }
    pieces.emplace_back(gbk.substr(pieceStart));
    return pieces;
}

std::vector<std::string> CutDelimitedLine(std::string_view gbk, char separator)
{
    std::vector<std::string> fields = SplitGbkAtMarkers(gbk, {std::string(1, separator), FullWidthComma});
    if (fields.back().empty())
        fields.pop_back();
    return fields;
}

std::vector<std::string> CutFixedWidthLine(std::string_view gbk, const TImportSetting& setting)
{
    std::vector<std::string> fields(FixedFieldCount);
    int highest = -1;
    for (int index = 0; index < setting.Count(); ++index) {
        const TImportItem* item = setting.GetItem(index);
        if (!item->Enabled() || item->Start() < 0 || item->Width() <= 0 || item == setting.PLUNAME() ||
            item == setting.PLTable() || item == setting.Spec())
            continue;
        if (item->Sequence() < 0 || item->Sequence() >= FixedFieldCount)
            throw Exception(Format(OwnText("%s：字段 %d 超出了该行的字段", "%s: field %d is outside the line's fields"),
                                   item->Caption(), item->Sequence()));
        std::size_t start = BoundaryAtOrAfter(gbk, static_cast<std::size_t>(item->Start()));
        std::size_t end = static_cast<std::size_t>(item->Start()) + static_cast<std::size_t>(item->Width());
        std::string_view rest = gbk.substr(start);
        std::size_t length = end > start ? GbkCutLength(rest, end - start) : 0;
        fields[static_cast<std::size_t>(item->Sequence())] = std::string(rest.substr(0, length));
        highest = std::max(highest, item->Sequence());
    }
    const TImportItem* name = setting.PLUNAME();
    if (!name->Enabled() || name->Start() < 0)
        return fields;
    std::size_t nameStart = BoundaryAtOrAfter(gbk, static_cast<std::size_t>(name->Start()));
    std::string_view namePart = gbk.substr(nameStart);
    if (namePart.empty())
        return fields;
    fields.resize(static_cast<std::size_t>(highest + 1));
    for (std::string& piece :
         SplitGbkAtMarkers(namePart, {Utf8ToGbk(setting.IngreStart()), Utf8ToGbk(setting.DscStart())}))
        fields.push_back(std::move(piece));
    return fields;
}

std::vector<std::string> CutImportLine(std::string_view gbk, const TImportSetting& setting)
{
    if (setting.SourceIsWidthed())
        return CutFixedWidthLine(gbk, setting);
    int index = setting.SplitterIndex();
    if (index < 0 || index >= static_cast<int>(Splitters.size()))
        throw Exception(Format(
            OwnText("分隔符 %d 不是可用的导入分隔符", "Separator %d is not one of the import separators"), index));
    return CutDelimitedLine(gbk, Splitters[static_cast<std::size_t>(index)].Character);
}

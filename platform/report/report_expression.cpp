#include "platform/report/report_expression.h"

#include "platform/db/field_value.h"
#include "platform/report/report_format.h"
#include "platform/rtl/component.h"
#include "platform/rtl/sys_utils.h"

namespace {

// The position of the "]" closing the "[" at open, or npos.
std::size_t ClosingBracket(std::string_view text, std::size_t open)
{
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        if (quoted)
            continue;
        if (c == '[')
            ++depth;
        if (c == ']' && --depth == 0)
            return i;
    }
    return std::string_view::npos;
}

} // namespace

std::string frExpandText(std::string_view Text, const TfrExpressionValue& Evaluate, std::uint32_t Format,
                         const std::string& FormatText)
{
    std::string out;
    std::size_t pos = 0;
    while (pos < Text.size()) {
        const std::size_t open = Text.find('[', pos);
        const std::size_t close = open == std::string_view::npos ? open : ClosingBracket(Text, open);
        if (close == std::string_view::npos) {
            out.append(Text.substr(pos));
            break;
        }
        out.append(Text.substr(pos, open - pos));
        const std::string expression = Trim(Text.substr(open + 1, close - open - 1));
        out += frFormatValue(Evaluate(expression), Format, FormatText);
        pos = close + 1;
    }
    return out;
}

bool frSplitFieldReference(std::string_view Expression, std::string& DataSet, std::string& Field)
{
    const std::size_t dot = Expression.find('.');
    if (dot == std::string_view::npos || dot == 0)
        return false;
    const std::string_view set = Expression.substr(0, dot);
    std::string_view field = Expression.substr(dot + 1);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
        field = field.substr(1, field.size() - 2);
    if (!IsValidIdent(set) || field.empty() || field.find('"') != std::string_view::npos)
        return false;
    DataSet = std::string(set);
    Field = std::string(field);
    return true;
}

#include "platform/db/parameters.h"

#include <cctype>

#include "platform/db/db_error.h"
#include "platform/rtl/format.h"
#include "platform/rtl/sys_utils.h"

namespace {

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Walks sql, calling onText for plain text and onMarker for each ":name".
template <typename OnText, typename OnMarker>
void Walk(std::string_view sql, OnText onText, OnMarker onMarker)
{
    std::size_t i = 0;
    while (i < sql.size()) {
        char c = sql[i];
        if (c == '\'' || c == '"' || c == '[') {
            char close = c == '[' ? ']' : c;
            std::size_t j = i + 1;
            while (j < sql.size() && sql[j] != close)
                ++j;
            j = std::min(j + 1, sql.size());
            onText(sql.substr(i, j - i));
            i = j;
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            std::size_t j = sql.find('\n', i);
            j = j == std::string_view::npos ? sql.size() : j;
            onText(sql.substr(i, j - i));
            i = j;
        } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            std::size_t j = sql.find("*/", i + 2);
            j = j == std::string_view::npos ? sql.size() : j + 2;
            onText(sql.substr(i, j - i));
            i = j;
        } else if (c == ':' && i + 1 < sql.size() && sql[i + 1] == ':') {
            onText(sql.substr(i, 2));
            i += 2;
        } else if (c == ':' && i + 1 < sql.size() && IsNameChar(sql[i + 1]) && (i == 0 || !IsNameChar(sql[i - 1]))) {
            std::size_t j = i + 1;
            while (j < sql.size() && IsNameChar(sql[j]))
                ++j;
            onMarker(sql.substr(i + 1, j - i - 1));
            i = j;
        } else {
            onText(sql.substr(i, 1));
            ++i;
        }
    }
}

} // namespace

TParameter* TParameters::FindParam(std::string_view name)
{
    for (auto& p : FItems)
        if (SameText(p.Name(), name))
            return &p;
    return nullptr;
}

TParameter& TParameters::ParamByName(std::string_view name)
{
    if (TParameter* p = FindParam(name))
        return *p;
    throw EDatabaseError(Format("Parameter '%s' not found", name));
}

void TParameters::ParseSql(std::string_view sql)
{
    std::vector<TParameter> items;
    Walk(
        sql, [](std::string_view) {},
        [&](std::string_view name) {
            for (const auto& p : items)
                if (SameText(p.Name(), name))
                    return;
            TParameter p{std::string(name)};
            if (TParameter* old = FindParam(name))
                p.SetValue(old->Value());
            items.push_back(std::move(p));
        });
    FItems = std::move(items);
}

TPositionalSql ToPositionalSql(std::string_view sql)
{
    TPositionalSql r;
    Walk(
        sql, [&](std::string_view t) { r.Sql += t; },
        [&](std::string_view name) {
            r.Sql += '?';
            r.Names.emplace_back(name);
        });
    return r;
}

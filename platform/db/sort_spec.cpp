#include "platform/db/sort_spec.h"

#include "platform/db/db_error.h"
#include "platform/rtl/format.h"
#include "platform/rtl/sys_utils.h"

TSortSpec TSortSpec::Parse(std::string_view text, const TFieldDefs& defs)
{
    TSortSpec spec;
    for (const std::string& rawEntry : SplitString(text, ',')) {
        std::string entry = Trim(rawEntry);
        if (entry.empty()) {
            if (Trim(text).empty())
                continue;
            throw EDatabaseError(Format("Invalid sort text: %s", text));
        }
        std::string name;
        std::string rest;
        if (entry[0] == '[') {
            std::size_t end = entry.find(']');
            if (end == std::string::npos)
                throw EDatabaseError(Format("Invalid sort text: %s", text));
            name = entry.substr(1, end - 1);
            rest = Trim(entry.substr(end + 1));
        } else {
            std::size_t sp = entry.find_first_of(" \t");
            name = entry.substr(0, sp);
            rest = sp == std::string::npos ? std::string() : Trim(entry.substr(sp));
        }
        TSortKey key;
        key.Column = defs.IndexOf(name);
        if (key.Column < 0)
            throw EDatabaseError(Format("Field '%s' not found", name));
        if (SameText(rest, "DESC"))
            key.Descending = true;
        else if (!rest.empty() && !SameText(rest, "ASC"))
            throw EDatabaseError(Format("Invalid sort text: %s", text));
        spec.Keys.push_back(key);
    }
    return spec;
}

#include "platform/ui/item_strings.h"

#include "platform/rtl/collection.h"
#include "platform/rtl/sys_utils.h"

EListError ItemIndexError(int index) { return EListError("List index out of bounds (" + IntToStr(index) + ")"); }

const std::string& TItemStrings::operator[](int index) const
{
    if (index < 0 || index >= Count())
        throw ItemIndexError(index);
    return FItems[static_cast<std::size_t>(index)];
}

int TItemStrings::IndexOf(std::string_view value) const
{
    for (int i = 0; i < Count(); ++i)
        if (SameText(FItems[static_cast<std::size_t>(i)], value))
            return i;
    return -1;
}

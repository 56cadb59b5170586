#pragma once
// The reading half of the item lists of the combo box and the list box: the
// control keeps the strings, and each control's view adds the writes in its
// own way (straight into the control, or through its list messages).
#include <string>
#include <string_view>
#include <vector>

class EListError;

// "List index out of bounds (<index>)".
EListError ItemIndexError(int index);

class TItemStrings {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises ItemIndexError outside 0..Count-1.
    const std::string& operator[](int index) const;
    // Ignoring ASCII case, as the platform; -1 when absent.
    int IndexOf(std::string_view value) const;

protected:
    explicit TItemStrings(const std::vector<std::string>& items) : FItems(items) {}

private:
    const std::vector<std::string>& FItems;
};

#pragma once
// The dataset's view: the store's row numbers in view order (-1 for a new
// row not yet posted). While it is the store's first rows in their own
// order (no row left out before the last, no sort, no pending insert) it
// holds nothing per row: many workers each viewing all of a large record
// set then cost nothing. Otherwise the numbers are kept, 32 bits each.
#include <cstddef>
#include <cstdint>
#include <vector>

class TViewIndex {
public:
    std::size_t size() const { return FExplicit ? FRows.size() : FCount; }
    bool empty() const { return size() == 0; }
    int operator[](std::size_t at) const { return FExplicit ? FRows[at] : static_cast<int>(at); }
    // No row numbers held.
    bool Identity() const { return !FExplicit; }

    // Empty, and its memory given back.
    void Clear();
    void PushBack(int row);
    void Set(std::size_t at, int row);
    void Insert(std::size_t at, int row);
    void Erase(std::size_t at);
    // Replaces the view by these rows in this order.
    void Assign(std::vector<int> rows);
    // Gives back what growing left unused.
    void ShrinkToFit() { FRows.shrink_to_fit(); }

private:
    void MakeExplicit();

    bool FExplicit = false;
    std::size_t FCount = 0; // the identity's size
    std::vector<int> FRows; // the row numbers, once explicit
};

#include "platform/ui/grid_axis.h"

#include <algorithm>

void TGridAxis::SetCount(int value)
{
    FCount = std::max(0, value);
    FSizes.erase(FSizes.lower_bound(FCount), FSizes.end());
}

void TGridAxis::SetDefaultSize(int value)
{
    FDefaultSize = value;
    FSizes.clear();
}

int TGridAxis::Size(int index) const
{
    auto it = FSizes.find(index);
    return it == FSizes.end() ? FDefaultSize : it->second;
}

void TGridAxis::SetSize(int index, int value)
{
    if (index < 0 || index >= FCount)
        return;
    if (value == FDefaultSize)
        FSizes.erase(index);
    else
        FSizes[index] = value;
}

int TGridAxis::Extent(int index) const { return std::max(0, Size(index) + FLineWidth); }

int TGridAxis::FixedExtent() const
{
    int total = 0;
    for (int i = 0; i < FFixedCount && i < FCount; ++i)
        total += Extent(i);
    return total;
}

int TGridAxis::Start(int index, int first) const
{
    if (index < FFixedCount) {
        int pos = 0;
        for (int i = 0; i < index; ++i)
            pos += Extent(i);
        return pos;
    }
    if (index < first)
        return -1;
    int pos = FixedExtent();
    for (int i = first; i < index; ++i)
        pos += Extent(i);
    return pos;
}

int TGridAxis::CellAt(int pos, int first, int clientExtent) const
{
    if (pos < 0 || pos >= clientExtent)
        return -1;
    int edge = 0;
    for (int i = 0; i < FFixedCount && i < FCount; ++i) {
        edge += Extent(i);
        if (pos < edge)
            return i;
    }
    for (int i = first; i < FCount && edge < clientExtent; ++i) {
        edge += Extent(i);
        if (pos < edge)
            return i;
    }
    return -1;
}

int TGridAxis::LastVisible(int first, int clientExtent, bool full) const
{
    int edge = FixedExtent();
    int last = first - 1;
    for (int i = first; i < FCount && edge < clientExtent; ++i) {
        edge += Extent(i);
        if (full && edge > clientExtent)
            break;
        last = i;
    }
    return last;
}

int TGridAxis::MaxFirst(int clientExtent) const
{
    const int room = clientExtent - FixedExtent();
    int first = FCount - 1;
    int used = first >= FFixedCount ? Extent(first) : 0;
    while (first - 1 >= FFixedCount && used + Extent(first - 1) <= room) {
        --first;
        used += Extent(first);
    }
    return std::max(FFixedCount, first);
}

int TGridAxis::FirstShowing(int index, int clientExtent) const
{
    const int room = clientExtent - FixedExtent();
    int first = index;
    int used = Extent(index);
    while (first - 1 >= FFixedCount && used + Extent(first - 1) <= room) {
        --first;
        used += Extent(first);
    }
    return std::max(FFixedCount, first);
}

int TGridAxis::TotalExtent() const
{
    int total = FCount * (FDefaultSize + FLineWidth);
    for (const auto& [index, size] : FSizes)
        total += std::max(0, size + FLineWidth) - (FDefaultSize + FLineWidth);
    return total;
}

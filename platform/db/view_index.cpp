#include "platform/db/view_index.h"

void TViewIndex::Clear()
{
    FExplicit = false;
    FCount = 0;
    std::vector<int>().swap(FRows);
}

void TViewIndex::MakeExplicit()
{
    if (FExplicit)
        return;
    FRows.resize(FCount);
    for (std::size_t i = 0; i < FCount; ++i)
        FRows[i] = static_cast<int>(i);
    FExplicit = true;
}

void TViewIndex::PushBack(int row)
{
    if (!FExplicit && row == static_cast<int>(FCount)) {
        ++FCount;
        return;
    }
    MakeExplicit();
    FRows.push_back(row);
}

void TViewIndex::Set(std::size_t at, int row)
{
    if (!FExplicit && row == static_cast<int>(at))
        return;
    MakeExplicit();
    FRows[at] = row;
}

void TViewIndex::Insert(std::size_t at, int row)
{
    if (!FExplicit && at == FCount && row == static_cast<int>(FCount)) {
        ++FCount;
        return;
    }
    MakeExplicit();
    FRows.insert(FRows.begin() + static_cast<std::ptrdiff_t>(at), row);
}

void TViewIndex::Erase(std::size_t at)
{
    if (!FExplicit && at + 1 == FCount) {
        --FCount;
        return;
    }
    MakeExplicit();
    FRows.erase(FRows.begin() + static_cast<std::ptrdiff_t>(at));
}

void TViewIndex::Assign(std::vector<int> rows)
{
    FExplicit = true;
    FCount = 0;
    FRows = std::move(rows);
}

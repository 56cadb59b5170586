#include "grid/x_bookmark_list.h"

#include <algorithm>

#include "grid/x_db_grid.h"
#include "grid/x_grid_selection.h"
#include "platform/db/dataset.h"
#include "platform/rtl/format.h"
#include "platform/ui/custom_grid.h"

int CompareBookmarksStrict(const TDataSet& DataSet, std::string_view A, std::string_view B)
{
    const bool validA = DataSet.BookmarkValid(A);
    const bool validB = DataSet.BookmarkValid(B);
    if (validA && validB)
        return DataSet.CompareBookmarks(A, B);
    if (validA != validB)
        return validA ? -1 : 1;
    const int c = A.compare(B);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

TXBookmarkList::~TXBookmarkList() = default;

TDataSet* TXBookmarkList::DataSet() const { return FGrid.DataSet(); }

std::string TXBookmarkList::CurrentRow() const
{
    TDataSet* ds = DataSet();
    if (!FLinkActive || !ds)
        throw EInvalidGridOperation("Cannot perform this operation on a closed dataset");
    return ds->GetBookmarkStr();
}

bool TXBookmarkList::CurrentRowSelected() const
{
    int index = 0;
    return Find(CurrentRow(), index);
}

void TXBookmarkList::SetCurrentRowSelected(bool Value)
{
    const std::string current = CurrentRow();
    // A record being inserted has no bookmark yet: nothing to select.
    if (current.empty() || !DataSet()->BookmarkValid(current))
        return;
    int index = 0;
    if (Find(current, index) == Value)
        return;
    if (Value)
        FList.Insert(index, current);
    else
        FList.Delete(index);
    ListChanged();
    FGrid.InvalidateRow(FGrid.Row());
    TXDBGridSelection& selection = FGrid.Selection();
    if (selection.SelectionType() != gstRecordBookmarks && Count() > 0) {
        selection.Clear();
        selection.SetSelectionType(gstRecordBookmarks);
    }
    selection.UpdateState();
}

bool TXBookmarkList::Find(const std::string& Item, int& Index) const
{
    if (FCacheIndex >= 0 && Item == FCache) {
        Index = FCacheIndex;
        return FCacheFind;
    }
    // Entries whose rows went without a notice are stepped over: the valid
    // ones keep their order among themselves, so the search stays sound.
    TDataSet* ds = DataSet();
    const auto usable = [&](int i) { return !ds || ds->BookmarkValid(FList.Strings(i)); };
    int l = 0, h = Count() - 1;
    bool found = false;
    while (l <= h) {
        const int i = (l + h) / 2;
        int j = i;
        while (j >= l && !usable(j))
            --j;
        if (j < l) {
            j = i + 1;
            while (j <= h && !usable(j))
                ++j;
            if (j > h)
                break;
        }
        const int c = Compare(FList.Strings(j), Item);
        if (c < 0) {
            l = j + 1;
        } else {
            h = j - 1;
            if (c == 0) {
                found = true;
                l = j;
            }
        }
    }
    Index = l;
    FCache = Item;
    FCacheIndex = l;
    FCacheFind = found;
    return found;
}

int TXBookmarkList::Compare(std::string_view A, std::string_view B) const
{
    TDataSet* ds = DataSet();
    if (!ds)
        return A.compare(B) < 0 ? -1 : (A == B ? 0 : 1);
    return CompareBookmarksStrict(*ds, A, B);
}

void TXBookmarkList::Clear()
{
    if (Count() == 0)
        return;
    FList.Clear();
    ListChanged();
    FGrid.Selection().UpdateState();
    FGrid.Invalidate();
}

void TXBookmarkList::Delete()
{
    TDataSet* ds = DataSet();
    if (!ds || Count() == 0)
        return;
    // One pass over every selected row: a row the dataset refuses does not
    // stop the others, stays selected and is named in one report.
    const int total = Count();
    std::vector<std::string> refused;
    ds->DisableControls();
    for (int i = Count() - 1; i >= 0; --i) {
        const std::string bookmark = FList.Strings(i);
        if (!ds->BookmarkValid(bookmark)) {
            FList.Delete(i); // gone already
            continue;
        }
        int recNo = 0;
        try {
            ds->SetBookmarkStr(bookmark);
            // Later rows go first, so this is the number the user saw.
            recNo = ds->RecNo();
            ds->Delete();
            FList.Delete(i);
        } catch (const std::exception& e) {
            refused.push_back(Format("Record %d: %s", recNo, e.what()));
        }
    }
    ListChanged();
    ds->EnableControls();
    FGrid.Selection().UpdateState();
    if (refused.empty())
        return;
    std::reverse(refused.begin(), refused.end());
    std::string message =
        Format("%d of %d selected records could not be deleted:", static_cast<int>(refused.size()), total);
    constexpr std::size_t listed = 10;
    for (std::size_t i = 0; i < refused.size() && i < listed; ++i)
        message += "\n" + refused[i];
    if (refused.size() > listed)
        message += Format("\n(and %d more)", static_cast<int>(refused.size() - listed));
    throw Exception(message);
}

void TXBookmarkList::LinkActive(bool Value)
{
    Clear();
    FGrid.Selection().UpdateState();
    FLinkActive = Value;
}

void TXBookmarkList::CopyToStrings(TStrings& Dest) const
{
    for (const std::string& b : FList)
        Dest.Add(b);
}

void TXBookmarkList::Refresh()
{
    TDataSet* ds = DataSet();
    if (Count() == 0 || !ds)
        return;
    std::vector<std::string> kept;
    kept.reserve(static_cast<std::size_t>(Count()));
    for (const std::string& b : FList)
        if (ds->BookmarkValid(b))
            kept.push_back(b);
    const auto before = [ds](const std::string& a, const std::string& b) { return ds->CompareBookmarks(a, b) < 0; };
    const bool same = static_cast<int>(kept.size()) == Count() && std::is_sorted(kept.begin(), kept.end(), before);
    ListChanged();
    if (same)
        return;
    std::sort(kept.begin(), kept.end(), before);
    FList.Clear();
    for (std::string& b : kept)
        FList.Add(std::move(b));
    FGrid.Selection().UpdateState();
    FGrid.Invalidate();
}

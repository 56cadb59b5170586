#pragma once
// The grid's selected records (SelectedRows): bookmark strings kept in the
// dataset's bookmark order, searched by halving with a one-entry cache.
#include <string>
#include <string_view>

#include "platform/rtl/string_list.h"

class TDataSet;
class TXCustomDBGrid;

// The order of two bookmarks in the dataset's view. Unlike the dataset's
// own comparison, a bookmark that is no longer valid never equals a valid
// one: invalid ones sort after the valid ones, among themselves by text, so
// a search never finds, removes or skips the wrong row.
int CompareBookmarksStrict(const TDataSet& DataSet, std::string_view A, std::string_view B);

class TXBookmarkList {
public:
    explicit TXBookmarkList(TXCustomDBGrid& Grid) : FGrid(Grid) {}
    ~TXBookmarkList();
    TXBookmarkList(const TXBookmarkList&) = delete;
    TXBookmarkList& operator=(const TXBookmarkList&) = delete;

    int Count() const { return FList.Count(); }
    const std::string& Items(int Index) const { return FList.Strings(Index); }
    // The dataset's current bookmark; raises on an inactive link.
    std::string CurrentRow() const;
    bool CurrentRowSelected() const;
    void SetCurrentRowSelected(bool Value);
    // Whether Item is in the list; Index is where it is or would go.
    bool Find(const std::string& Item, int& Index) const;
    int Compare(std::string_view A, std::string_view B) const;
    void Clear();
    // Deletes every selected record in one pass, last first. Records the
    // dataset refuses stay selected; the rest are deleted and one exception
    // then names the refused ones by record number.
    void Delete();
    void LinkActive(bool Value);
    // Appends the bookmarks in list order; Dest is not emptied.
    void CopyToStrings(TStrings& Dest) const;
    // After a change of the dataset (a post, a refresh, a new sort or
    // filter): drops the bookmarks whose rows are gone and puts the rest in
    // the dataset's order again.
    void Refresh();
    bool LinkIsActive() const { return FLinkActive; }

private:
    TDataSet* DataSet() const;
    void ListChanged() { FCacheIndex = -1; }

    TXCustomDBGrid& FGrid;
    TStringList FList;
    mutable std::string FCache;
    mutable int FCacheIndex = -1;
    mutable bool FCacheFind = false;
    bool FLinkActive = false;
};

#pragma once
// The program's dataset class: the platform's ADO dataset plus what the
// background work needs: a clone interface (a read-only copy with the same
// filter, for a worker or the grid's footer thread), the base command text
// that every opening starts from, and which kind of filter is in force.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/ado_dataset.h"
#include "platform/rtl/string_list.h"

class TXADODataSet;

class IXDataSetFetch {
public:
    virtual ~IXDataSetFetch() = default;
    virtual void DisableAsyncFetch() = 0;
};

class IXDataSetFilter {
public:
    virtual ~IXDataSetFilter() = default;
    virtual std::string GetFilter() const = 0;
    virtual bool GetFiltered() const = 0;
    virtual std::string GetBookmarkStr() const = 0;
    virtual void SetFilterText(const std::string& value) = 0;
    virtual void SetFiltered(bool value) = 0;
    virtual void SetBookmarkStr(std::string_view bookmark) = 0;
    virtual void FilterOnBookmarks(const std::vector<std::string>& bookmarks) = 0;
    virtual void FilterOnBookmarkList(const TStrings* list) = 0;
    virtual void ClearFilter() = 0;
};

class IXDataSetClone {
public:
    virtual ~IXDataSetClone() = default;
    // A new read-only clone (or writable with readOnly false) owned by the caller.
    virtual std::unique_ptr<TXADODataSet> Clone() = 0;
    virtual std::unique_ptr<TXADODataSet> Clone(bool readOnly) = 0;
    // Makes target a clone; raises "数据集类型不相同，不能克隆。" when target
    // is not a TXADODataSet. Returns target.
    virtual TXADODataSet* CloneTo(TDataSet& target) = 0;
    virtual TXADODataSet* CloneTo(TDataSet& target, bool readOnly) = 0;
    virtual void WaitForFetch() = 0;
};

class TXADODataSet : public TADODataSet, public IXDataSetFetch, public IXDataSetFilter, public IXDataSetClone {
public:
    TXADODataSet();
    ~TXADODataSet() override;

    // Stores the text as the base command text too.
    void SetCommandText(const std::string& text) override;
    const std::string& BaseCommandText() const { return FBaseCommandText; }
    // Sets the command text without making it the base (the platform's own
    // property): it lasts until the next opening.
    void SetPlatformCommandText(const std::string& text) { TADODataSet::SetCommandText(text); }

    void SetActive(bool value) override;

    // 0 no filter of its own, 1 filter text, 2 bookmark filter.
    std::uint8_t FilterState() const { return FFilterState; }
    const TStringList& BookmarkFilterList() const { return FBookmarkFilterList; }

    // IXDataSetFetch
    void DisableAsyncFetch() override;
    // IXDataSetFilter
    std::string GetFilter() const override { return Filter(); }
    bool GetFiltered() const override { return Filtered(); }
    std::string GetBookmarkStr() const override { return TDataSet::GetBookmarkStr(); }
    void SetFilterText(const std::string& value) override;
    void SetFiltered(bool value) override { TADODataSet::SetFiltered(value); }
    void SetBookmarkStr(std::string_view bookmark) override { TDataSet::SetBookmarkStr(bookmark); }
    void FilterOnBookmarks(const std::vector<std::string>& bookmarks) override;
    void FilterOnBookmarkList(const TStrings* list) override;
    void ClearFilter() override;
    // IXDataSetClone
    std::unique_ptr<TXADODataSet> Clone() override { return Clone(true); }
    std::unique_ptr<TXADODataSet> Clone(bool readOnly) override;
    TXADODataSet* CloneTo(TDataSet& target) override { return CloneTo(target, true); }
    TXADODataSet* CloneTo(TDataSet& target, bool readOnly) override;
    void WaitForFetch() override;

    // The dataset's own fetch-complete event (the platform's event of the
    // same name is taken by the class itself).
    TRecordsetEvent OnFetchComplete;

protected:
    void MasterChanged() override;

private:
    void FetchComplete(TADODataSet& dataSet, const EADOError* error, TEventStatus& status);

    std::string FBaseCommandText;
    TStringList FBookmarkFilterList;
    std::uint8_t FFilterState = 0;
};

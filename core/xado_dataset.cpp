#include "core/xado_dataset.h"

#include <chrono>
#include <mutex>
#include <thread>

TXADODataSet::TXADODataSet()
{
    TExecuteOptions options = ExecuteOptions();
    options.Include(TExecuteOption::eoAsyncFetchNonBlocking);
    SetExecuteOptions(options);
    TADODataSet::OnFetchComplete = [this](TADODataSet& dataSet, const EADOError* error, TEventStatus& status) {
        FetchComplete(dataSet, error, status);
    };
}

TXADODataSet::~TXADODataSet() = default;

void TXADODataSet::FetchComplete(TADODataSet& dataSet, const EADOError* error, TEventStatus& status)
{
    if (Active() && status == TEventStatus::esOK && RecordCount() >= 1 && RecNo() != 1) {
        First();
        if (OnFetchComplete)
            OnFetchComplete(dataSet, error, status);
    }
}

void TXADODataSet::SetCommandText(const std::string& text)
{
    TADODataSet::SetCommandText(text);
    FBaseCommandText = text;
}

void TXADODataSet::SetActive(bool value)
{
    if (CommandType() == TCommandType::cmdText) {
        if (!Active() && value && MaxRecords() == 0 && CommandText() != FBaseCommandText) {
            // A window replaced the SQL text: reopen from the base text, keeping the values by position.
            std::vector<TFieldValue> saved;
            for (int i = 0; i < Parameters().Count(); ++i)
                saved.push_back(Parameters()[i].Value());
            TADODataSet::SetCommandText(FBaseCommandText);
            for (int i = 0; i < Parameters().Count() && i < static_cast<int>(saved.size()); ++i)
                Parameters()[i].SetValue(saved[static_cast<std::size_t>(i)]);
        } else if (Active() && !value) {
            WaitForFetch();
        }
    }
    TADODataSet::SetActive(value);
}

void TXADODataSet::SetFilterText(const std::string& value)
{
    if (value == Filter())
        return;
    // Master fields alone make it a detail, whether or not a master is linked yet.
    if (!value.empty() && !MasterFields().empty())
        throw Exception("不能在有“主－从”关系的明细表上执行此操作。");
    TADODataSet::SetFilterText(value);
    {
        std::lock_guard lock(SharedLock());
        FFilterState = 1;
    }
    if (!value.empty())
        TADODataSet::SetFiltered(true);
}

void TXADODataSet::FilterOnBookmarks(const std::vector<std::string>& bookmarks)
{
    TADODataSet::FilterOnBookmarks(bookmarks);
    std::lock_guard lock(SharedLock());
    FFilterState = 2;
    FBookmarkFilterList.Clear();
    for (const std::string& b : bookmarks)
        FBookmarkFilterList.Add(b);
}

void TXADODataSet::FilterOnBookmarkList(const TStrings* list)
{
    if (list)
        FilterOnBookmarks(list->Items());
}

void TXADODataSet::ClearFilter()
{
    {
        std::lock_guard lock(SharedLock());
        FFilterState = 0;
        FBookmarkFilterList.Clear();
    }
    if (Filtered()) {
        // Also drops a bookmark filter, so that every row shows again.
        TADODataSet::SetFiltered(false);
        SetFilterText("");
    }
}

void TXADODataSet::MasterChanged()
{
    {
        std::lock_guard lock(SharedLock());
        FFilterState = 0;
        FBookmarkFilterList.Clear();
    }
    TADODataSet::MasterChanged();
}

void TXADODataSet::DisableAsyncFetch()
{
    TExecuteOptions options = ExecuteOptions();
    options.Exclude(TExecuteOption::eoAsyncFetchNonBlocking);
    SetExecuteOptions(options);
}

void TXADODataSet::WaitForFetch()
{
    while (IsExecuting() || IsFetching())
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

TXADODataSet* TXADODataSet::CloneTo(TDataSet& target, bool readOnly)
{
    auto* clone = dynamic_cast<TXADODataSet*>(&target);
    if (!clone)
        throw Exception("数据集类型不相同，不能克隆。");
    std::uint8_t state;
    std::string filterText;
    TStringList bookmarks;
    {
        // The main thread may change the filter while a worker clones.
        std::lock_guard lock(SharedLock());
        state = FFilterState;
        filterText = Filter();
        bookmarks.AddStrings(FBookmarkFilterList);
    }
    clone->TADODataSet::Clone(*this, readOnly ? TLockType::ltReadOnly : TLockType::ltBatchOptimistic);
    if (state == 1)
        clone->SetFilterText(filterText);
    else if (state == 2)
        clone->FilterOnBookmarkList(&bookmarks);
    return clone;
}

std::unique_ptr<TXADODataSet> TXADODataSet::Clone(bool readOnly)
{
    auto clone = std::make_unique<TXADODataSet>();
    clone->SetExecuteOptions({});
    CloneTo(*clone, readOnly);
    return clone;
}

#include "platform/db/dataset.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "platform/db/filter_expression.h"
#include "platform/db/sort_spec.h"
#include "platform/rtl/format.h"
#include "platform/rtl/sys_utils.h"

namespace {

const TFieldValue NullValue;
const TFieldDefs NoDefs;

bool ParseBookmark(std::string_view text, std::int64_t& key)
{
    if (text.empty())
        return false;
    auto r = std::from_chars(text.data(), text.data() + text.size(), key);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

} // namespace

TDataSet::TDataSet() = default;

TDataSet::~TDataSet()
{
    for (TDataSource* s : std::vector<TDataSource*>(FSources))
        s->SetDataSet(nullptr);
}

const TFieldDefs& TDataSet::FieldDefs() const { return FStore && FStore->Defs ? *FStore->Defs : NoDefs; }

void TDataSet::CheckActive() const
{
    if (!Active())
        throw EDatabaseError(
            Format("%s: Cannot perform this operation on a closed dataset", FName.empty() ? "DataSet" : FName));
}

void TDataSet::CheckBrowse() const
{
    CheckActive();
    if (FState != TDataSetState::dsBrowse)
        throw EDatabaseError("Dataset not in browse mode");
}

std::shared_ptr<TRecordStore> TDataSet::InternalFetch()
{
    throw EDatabaseError("Missing data provider or data packet");
}

std::optional<TGeneratedKey> TDataSet::WriteRow(TUpdateStatus, const TRowReader*, const TRowReader*,
                                                const std::vector<bool>&)
{
    return std::nullopt;
}

void TDataSet::SetActive(bool value)
{
    if (value == Active())
        return;
    if (value) {
        if (BeforeOpen)
            BeforeOpen(*this);
        OpenStore(InternalFetch());
        if (AfterOpen)
            AfterOpen(*this);
    } else {
        if (BeforeClose)
            BeforeClose(*this);
        ReleaseStore();
        if (AfterClose)
            AfterClose(*this);
    }
}

void TDataSet::CreateDataSet(const TFieldDefs& defs)
{
    Close();
    DetachFromSource();
    auto store = std::make_shared<TRecordStore>();
    store->Defs = std::make_shared<TFieldDefs>(defs);
    OpenStore(store);
}

void TDataSet::OpenStore(std::shared_ptr<TRecordStore> store, bool everyRowVisible)
{
    {
        std::lock_guard lock(FSharedLock);
        FStore = std::move(store);
        FStoreShared = false;
    }
    BuildFields();
    FPending.clear();
    FPendingOrder.clear();
    try {
        CompileFilter();
        CompileSort();
    } catch (...) {
        ReleaseStore();
        throw;
    }
    FState = TDataSetState::dsBrowse;
    RefreshView(false, everyRowVisible);
    DataEvent(TDataEvent::deUpdateState, 0);
}

void TDataSet::ReleaseStore()
{
    FState = TDataSetState::dsInactive;
    FView.Clear();
    FCursor = -1;
    FDisplayRow = -1;
    FBof = FEof = true;
    FViewPosValid = false;
    std::unordered_map<std::int64_t, int>().swap(FViewPos);
    FPending.clear();
    FPendingOrder.clear();
    FModified = false;
    FFilterExpr.reset();
    FSortSpec.reset();
    FActiveReader.Reset(nullptr);
    FActiveRow = nullptr;
    {
        std::lock_guard lock(FSharedLock);
        FStore.reset();
    }
    DataEvent(TDataEvent::deUpdateState, 0);
}

void TDataSet::BuildFields()
{
    auto old = FFields.TakeAll();
    std::vector<std::unique_ptr<TField>> lookups;
    for (auto& f : old)
        if (f && f->Lookup())
            lookups.push_back(std::move(f));
    const TFieldDefs& defs = *FStore->Defs;
    for (int i = 0; i < defs.Count(); ++i) {
        auto it = std::find_if(old.begin(), old.end(), [&](const std::unique_ptr<TField>& f) {
            return f && SameText(f->FieldName(), defs[i].Name);
        });
        if (it != old.end()) {
            (*it)->Rebind(i, defs[i]);
            FFields.Add(std::move(*it));
        } else {
            FFields.Add(std::make_unique<TField>(*this, i, defs[i]));
        }
    }
    for (auto& f : lookups) {
        const TFieldDef def = f->Def();
        f->Rebind(FFields.Count(), def);
        FFields.Add(std::move(f));
    }
}

TRecordStore& TDataSet::MutableStore()
{
    std::lock_guard lock(FSharedLock);
    // A flag, not the use count: a clone on another thread may let go of the
    // store at any time, and its reads must not meet this thread's writes.
    if (FStoreShared || FStore->Base) {
        FStore = FStore->CopyForChange();
        FStoreShared = false;
    }
    return *FStore;
}

void TDataSet::CompileFilter()
{
    FFilterExpr.reset();
    if (FFiltered && !Trim(FFilterText).empty())
        FFilterExpr = TFilterExpression::Parse(FFilterText, *FStore->Defs);
}

void TDataSet::CompileSort()
{
    FSortSpec.reset();
    if (!Trim(FSortText).empty())
        FSortSpec = std::make_unique<TSortSpec>(TSortSpec::Parse(FSortText, *FStore->Defs));
}

bool TDataSet::RowVisible(const TRowReader& row) const
{
    if (FBookmarkFiltered) {
        if (!std::binary_search(FBookmarkFilter.begin(), FBookmarkFilter.end(), row.Key()))
            return false;
    } else if (FFilterExpr && !FFilterExpr->Matches(row)) {
        return false;
    }
    return RowPassesMaster(row);
}

void TDataSet::SortView()
{
    if (!FSortSpec || FSortSpec->Keys.empty())
        return;
    const TRecordStore& store = *FStore;
    const auto& keys = FSortSpec->Keys;
    const std::size_t keyCount = keys.size();
    // Each key of each row is read once: texts stay where they are stored
    // (the rows are immutable and the store holds them), other values are
    // decoded.
    struct Cell {
        TValueKind Kind = TValueKind::Null;
        std::string_view Text;
        TFieldValue Value;
    };
    std::vector<Cell> cells(FView.size() * keyCount);
    TRowReader reader;
    for (std::size_t v = 0; v < FView.size(); ++v) {
        if (FView[v] < 0)
            continue;
        reader.Reset(store.Row(static_cast<std::size_t>(FView[v])));
        for (std::size_t k = 0; k < keyCount; ++k) {
            Cell& cell = cells[v * keyCount + k];
            cell.Kind = reader.KindAt(keys[k].Column);
            if (cell.Kind == TValueKind::Text)
                cell.Text = reader.BytesAt(keys[k].Column);
            else
                cell.Value = reader[static_cast<std::size_t>(keys[k].Column)];
        }
    }
    auto compare = [](const Cell& a, const Cell& b) {
        const bool textA = a.Kind == TValueKind::Text, textB = b.Kind == TValueKind::Text;
        if (textA && textB)
            return CompareTextValues(a.Text, b.Text);
        if (!textA && !textB)
            return CompareFieldValues(a.Value, b.Value);
        // A text against another kind of value (seldom): as whole values.
        return CompareFieldValues(textA ? TFieldValue::Text(std::string(a.Text)) : a.Value,
                                  textB ? TFieldValue::Text(std::string(b.Text)) : b.Value);
    };
    std::vector<std::size_t> order(FView.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        for (std::size_t k = 0; k < keyCount; ++k) {
            int c = compare(cells[a * keyCount + k], cells[b * keyCount + k]);
            if (c != 0)
                return keys[k].Descending ? c > 0 : c < 0;
        }
        return false;
    });
    bool moved = false;
    for (std::size_t i = 0; i < order.size() && !moved; ++i)
        moved = order[i] != i;
    if (!moved)
        return; // already in order: the view keeps its form
    std::vector<int> sorted(FView.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        sorted[i] = FView[order[i]];
    FView.Assign(std::move(sorted));
}

void TDataSet::RefreshView(bool keepCurrent, bool everyRowVisible)
{
    std::int64_t currentKey = 0;
    bool haveCurrent = false;
    if (keepCurrent && FState == TDataSetState::dsBrowse) {
        if (const TPackedRow* r = CurrentRow()) {
            currentKey = r->Key();
            haveCurrent = true;
        }
    }
    FView.Clear();
    const TRecordStore& store = *FStore;
    TRowReader reader;
    for (std::size_t i = 0; i < store.RowCount(); ++i) {
        const TPackedRow* row = store.Row(i);
        if (!row)
            continue;
        if (!everyRowVisible) {
            reader.Reset(row);
            if (!RowVisible(reader))
                continue;
        }
        FView.PushBack(static_cast<int>(i));
    }
    FView.ShrinkToFit();
    SortView();
    FViewPosValid = false;
    FDisplayRow = -1;
    int target = FView.empty() ? -1 : 0;
    if (haveCurrent) {
        const auto& pos = ViewPositions();
        auto it = pos.find(currentKey);
        if (it != pos.end())
            target = it->second;
    }
    FCursor = target;
    FBof = !haveCurrent || target <= 0;
    FEof = FView.empty();
    DataEvent(TDataEvent::deDataSetChange, 0);
}

const std::unordered_map<std::int64_t, int>& TDataSet::ViewPositions() const
{
    if (!FViewPosValid) {
        FViewPos.clear();
        FViewPos.reserve(FView.size());
        for (std::size_t i = 0; i < FView.size(); ++i)
            if (FView[i] >= 0)
                FViewPos.emplace(FStore->Row(static_cast<std::size_t>(FView[i]))->Key(), static_cast<int>(i));
        FViewPosValid = true;
    }
    return FViewPos;
}

int TDataSet::ViewIndexOfBookmark(std::string_view bookmark) const
{
    std::int64_t key = 0;
    if (!Active() || !ParseBookmark(bookmark, key))
        return -1;
    const auto& pos = ViewPositions();
    auto it = pos.find(key);
    return it == pos.end() ? -1 : it->second;
}

const TPackedRow* TDataSet::ViewRow(int viewIndex) const
{
    if (viewIndex < 0 || viewIndex >= static_cast<int>(FView.size()))
        return nullptr;
    int idx = FView[static_cast<std::size_t>(viewIndex)];
    return idx < 0 ? nullptr : FStore->Row(static_cast<std::size_t>(idx));
}

const TPackedRow* TDataSet::CurrentRow() const { return ViewRow(FCursor); }

const TFieldValue& TDataSet::ActiveValue(int fieldIndex) const
{
    if (!Active())
        return NullValue;
    int row = FDisplayRow >= 0 ? FDisplayRow : FCursor;
    if ((FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) && row == FCursor) {
        if (fieldIndex < 0 || fieldIndex >= static_cast<int>(FEditBuffer.Values.size()))
            return NullValue;
        return FEditBuffer.Values[static_cast<std::size_t>(fieldIndex)];
    }
    const TRowReader* reader = ActiveRowReader();
    if (!reader || fieldIndex < 0 || fieldIndex >= reader->ColumnCount())
        return NullValue;
    return (*reader)[static_cast<std::size_t>(fieldIndex)];
}

const TRowReader* TDataSet::ActiveRowReader() const
{
    if (!Active())
        return nullptr;
    int row = FDisplayRow >= 0 ? FDisplayRow : FCursor;
    if ((FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) && row == FCursor)
        return nullptr;
    const TPackedRow* r = ViewRow(row);
    if (!r)
        return nullptr;
    if (FActiveReader.Row() != r) {
        FActiveRow = TRowPtr(r);
        FActiveReader.Reset(r);
    }
    return &FActiveReader;
}

// ---- navigation ----

void TDataSet::SetCursor(int viewIndex, bool scrollEvents)
{
    int old = FCursor;
    if (scrollEvents && BeforeScroll)
        BeforeScroll(*this);
    FCursor = viewIndex;
    FDisplayRow = -1;
    if (scrollEvents) {
        DataEvent(TDataEvent::deDataSetScroll, FCursor - old);
        if (AfterScroll)
            AfterScroll(*this);
    }
}

void TDataSet::First()
{
    CheckActive();
    CheckBrowseMode();
    if (BeforeScroll)
        BeforeScroll(*this);
    FCursor = FView.empty() ? -1 : 0;
    FDisplayRow = -1;
    FBof = true;
    FEof = FView.empty();
    DataEvent(TDataEvent::deDataSetChange, 0);
    if (AfterScroll)
        AfterScroll(*this);
}

void TDataSet::Last()
{
    CheckActive();
    CheckBrowseMode();
    if (BeforeScroll)
        BeforeScroll(*this);
    FCursor = static_cast<int>(FView.size()) - 1;
    FDisplayRow = -1;
    FEof = true;
    FBof = FView.empty();
    DataEvent(TDataEvent::deDataSetChange, 0);
    if (AfterScroll)
        AfterScroll(*this);
}

int TDataSet::MoveBy(int distance)
{
    CheckActive();
    CheckBrowseMode();
    FBof = FEof = false;
    int n = static_cast<int>(FView.size());
    if (n == 0) {
        FBof = FEof = true;
        return 0;
    }
    int target = FCursor + distance;
    if (target >= n) {
        target = n - 1;
        FEof = true;
    }
    if (target < 0) {
        target = 0;
        FBof = true;
    }
    int moved = target - FCursor;
    if (moved != 0)
        SetCursor(target, true);
    return moved;
}

void TDataSet::Next() { MoveBy(1); }
void TDataSet::Prior() { MoveBy(-1); }

int TDataSet::RecNo() const
{
    if (!Active())
        return 0;
    int row = FDisplayRow >= 0 ? FDisplayRow : FCursor;
    if (FState == TDataSetState::dsInsert && row == FCursor)
        return 0;
    if (row < 0 || row >= static_cast<int>(FView.size()))
        return 0;
    // An unposted insert placeholder before this row does not count.
    if (FState == TDataSetState::dsInsert && FCursor < row)
        return row;
    return row + 1;
}

void TDataSet::SetRecNo(int value)
{
    CheckActive();
    CheckBrowseMode();
    int n = static_cast<int>(FView.size());
    if (value < 1 || value > n)
        return;
    FBof = FEof = false;
    if (BeforeScroll)
        BeforeScroll(*this);
    FCursor = value - 1;
    FDisplayRow = -1;
    DataEvent(TDataEvent::deDataSetChange, 0);
    if (AfterScroll)
        AfterScroll(*this);
}

int TDataSet::RecordCount() const
{
    if (!Active())
        return 0;
    int n = static_cast<int>(FView.size());
    return FState == TDataSetState::dsInsert ? n - 1 : n;
}

// ---- bookmarks ----

std::string TDataSet::GetBookmarkStr() const
{
    if (!Active())
        return std::string();
    // The row a data link shows, as the field values do.
    const int row = FDisplayRow >= 0 ? FDisplayRow : FCursor;
    if (FState == TDataSetState::dsInsert && row == FCursor)
        return std::string();
    const TPackedRow* r = ViewRow(row);
    return r ? std::to_string(r->Key()) : std::string();
}

void TDataSet::SetBookmarkStr(std::string_view bookmark)
{
    CheckActive();
    CheckBrowseMode();
    int pos = ViewIndexOfBookmark(bookmark);
    if (pos < 0)
        throw EDatabaseError("Record not found");
    FBof = FEof = false;
    if (BeforeScroll)
        BeforeScroll(*this);
    FCursor = pos;
    FDisplayRow = -1;
    DataEvent(TDataEvent::deDataSetChange, 0);
    if (AfterScroll)
        AfterScroll(*this);
}

bool TDataSet::BookmarkValid(std::string_view bookmark) const { return ViewIndexOfBookmark(bookmark) >= 0; }

int TDataSet::CompareBookmarks(std::string_view a, std::string_view b) const
{
    int pa = ViewIndexOfBookmark(a), pb = ViewIndexOfBookmark(b);
    if (pa < 0 || pb < 0)
        return 0;
    return pa < pb ? -1 : (pa > pb ? 1 : 0);
}

// ---- locate ----

bool TDataSet::Locate(std::string_view keyFields, const TFieldValue& value, TLocateOptions options)
{
    return Locate(keyFields, std::vector<TFieldValue>{value}, options);
}

bool TDataSet::Locate(std::string_view keyFields, const std::vector<TFieldValue>& values, TLocateOptions options)
{
    CheckActive();
    CheckBrowseMode();
    const int v = FindViewRow(keyFields, values, options);
    if (v < 0)
        return false;
    FBof = FEof = false;
    if (BeforeScroll)
        BeforeScroll(*this);
    FCursor = v;
    FDisplayRow = -1;
    DataEvent(TDataEvent::deDataSetChange, 0);
    if (AfterScroll)
        AfterScroll(*this);
    return true;
}

int TDataSet::FindViewRow(std::string_view keyFields, const std::vector<TFieldValue>& values,
                          TLocateOptions options) const
{
    std::vector<int> cols;
    for (const std::string& name : SplitString(keyFields, ';'))
        cols.push_back(FieldByName(Trim(name)).Index());
    if (cols.size() != values.size())
        throw EDatabaseError("Locate: the number of values does not match the key fields");
    std::vector<TFieldValue> wanted;
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const TFieldDef& def = (*FStore->Defs)[cols[i]];
        try {
            wanted.push_back(CoerceFieldValue(values[i], def.DataType, 0, def.Name));
        } catch (const Exception&) {
            return -1; // a value the column cannot hold matches no row
        }
    }
    bool caseless = options.Contains(TLocateOption::loCaseInsensitive);
    bool partial = options.Contains(TLocateOption::loPartialKey);
    TRowReader reader;
    for (std::size_t v = 0; v < FView.size(); ++v) {
        const TPackedRow* r = ViewRow(static_cast<int>(v));
        if (!r)
            continue;
        reader.Reset(r);
        bool all = true;
        for (std::size_t i = 0; i < cols.size() && all; ++i) {
            const TFieldValue& have = reader[static_cast<std::size_t>(cols[i])];
            const TFieldValue& want = wanted[i];
            if (have.IsNull() || want.IsNull()) {
                all = have.IsNull() && want.IsNull();
            } else if (have.Kind() == TValueKind::Text) {
                std::string h = have.AsString(), w = want.AsString();
                if (caseless) {
                    h = UpperCase(h);
                    w = UpperCase(w);
                }
                all = partial ? h.compare(0, w.size(), w) == 0 : h == w;
            } else {
                all = CompareFieldValues(have, want) == 0;
            }
        }
        if (all)
            return static_cast<int>(v);
    }
    return -1;
}

// ---- filter and sort ----

void TDataSet::SetFilterText(const std::string& value)
{
    if (Active() && !Trim(value).empty())
        TFilterExpression::Parse(value, *FStore->Defs); // refuse a bad text before anything changes
    if (Active())
        CheckBrowseMode();
    {
        std::lock_guard lock(FSharedLock);
        FFilterText = value;
        FBookmarkFiltered = false;
        FBookmarkFilter.clear();
    }
    if (Active()) {
        CompileFilter();
        RefreshView(false);
    }
}

void TDataSet::SetFiltered(bool value)
{
    if (value == Filtered())
        return;
    if (Active())
        CheckBrowseMode();
    {
        std::lock_guard lock(FSharedLock);
        FFiltered = value;
        if (!value) {
            FBookmarkFiltered = false;
            FBookmarkFilter.clear();
        }
    }
    if (Active()) {
        try {
            CompileFilter();
        } catch (...) {
            std::lock_guard lock(FSharedLock);
            FFiltered = false;
            throw;
        }
        RefreshView(false);
    }
}

void TDataSet::FilterOnBookmarks(const std::vector<std::string>& bookmarks)
{
    CheckActive();
    CheckBrowseMode();
    std::vector<std::int64_t> keys;
    for (const std::string& b : bookmarks) {
        std::int64_t k = 0;
        if (ParseBookmark(b, k))
            keys.push_back(k);
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    {
        std::lock_guard lock(FSharedLock);
        FFiltered = false;
        FFilterText.clear();
        FBookmarkFilter = std::move(keys);
        FBookmarkFiltered = true;
    }
    FFilterExpr.reset();
    RefreshView(false);
}

void TDataSet::SetSort(const std::string& value)
{
    if (!Active()) {
        FSortText = value;
        return;
    }
    CheckBrowseMode();
    std::unique_ptr<TSortSpec> spec;
    if (!Trim(value).empty())
        spec = std::make_unique<TSortSpec>(TSortSpec::Parse(value, *FStore->Defs));
    FSortText = value;
    FSortSpec = std::move(spec);
    RefreshView(true);
}

void TDataSet::Requery()
{
    CheckActive();
    CheckBrowseMode();
    if (!FPending.empty())
        throw EDatabaseError("Operation cannot be performed while updates are pending");
    auto store = InternalFetch();
    {
        std::lock_guard lock(FSharedLock);
        FStore = std::move(store);
        FStoreShared = false;
    }
    BuildFields();
    CompileFilter();
    CompileSort();
    RefreshView(false);
}

// ---- controls and notices ----

void TDataSet::DisableControls() { ++FDisableCount; }

void TDataSet::EnableControls()
{
    if (FDisableCount == 0)
        return;
    if (--FDisableCount == 0) {
        DataEvent(TDataEvent::deUpdateState, 0);
        DataEvent(TDataEvent::deDataSetChange, 0);
    }
}

void TDataSet::AddDataSource(TDataSource* source)
{
    if (std::find(FSources.begin(), FSources.end(), source) == FSources.end())
        FSources.push_back(source);
}

void TDataSet::RemoveDataSource(TDataSource* source)
{
    FSources.erase(std::remove(FSources.begin(), FSources.end(), source), FSources.end());
}

void TDataSet::DataEvent(TDataEvent event, long info)
{
    if (FDisableCount > 0)
        return;
    for (TDataSource* s : std::vector<TDataSource*>(FSources))
        s->DataEvent(event, info);
}

void TDataSet::SetState(TDataSetState state)
{
    if (FState == state)
        return;
    FState = state;
    FModified = false;
    DataEvent(TDataEvent::deUpdateState, 0);
}

// ---- snapshots ----

TDataSetSnapshot TDataSet::TakeSnapshot() const
{
    std::lock_guard lock(FSharedLock);
    if (!FStore)
        throw EDatabaseError(
            Format("%s: Cannot perform this operation on a closed dataset", FName.empty() ? "DataSet" : FName));
    TDataSetSnapshot s;
    s.Store = FStore;
    FStoreShared = true;
    s.FilterText = FFilterText;
    s.Filtered = FFiltered;
    s.BookmarkFilter = FBookmarkFilter;
    s.BookmarkFiltered = FBookmarkFiltered;
    return s;
}

void TDataSet::OpenSnapshot(const TDataSetSnapshot& snapshot, bool readOnly)
{
    Close();
    DetachFromSource();
    {
        std::lock_guard lock(FSharedLock);
        FFilterText = snapshot.FilterText;
        FFiltered = snapshot.Filtered;
        FBookmarkFilter = snapshot.BookmarkFilter;
        FBookmarkFiltered = snapshot.BookmarkFiltered;
    }
    FReadOnly = readOnly;
    FLockType = readOnly ? TLockType::ltReadOnly : TLockType::ltBatchOptimistic;
    FSortText.clear();
    OpenStore(std::const_pointer_cast<TRecordStore>(snapshot.Store));
    std::lock_guard lock(FSharedLock);
    FStoreShared = true; // the source's rows: copied before the first change
}

#pragma once
// The dataset: an in-memory record set with a cursor, in the platform's
// manner. The cursor moves over the view (the rows that pass the filter, in
// sort order). Edits work on a copy of the current row; Post validates it,
// writes it through WriteRow (immediately, or kept for UpdateBatch), then
// replaces the row. A bookmark is the row's key as decimal text and stays
// valid across filtering, sorting, cloning and save/load.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/data_source.h"
#include "platform/db/db_error.h"
#include "platform/db/field.h"
#include "platform/db/record_store.h"
#include "platform/db/view_index.h"
#include "platform/rtl/set_of.h"

class TFilterExpression;
struct TSortSpec;

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
enum class TLocateOption { loCaseInsensitive, loPartialKey };
using TLocateOptions = TSet<TLocateOption>;
enum class TLockType { ltUnspecified, ltReadOnly, ltPessimistic, ltOptimistic, ltBatchOptimistic };
enum class TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };

// A value the engine gave a new row's column (its identity) when written.
struct TGeneratedKey {
    int Column = -1;
    std::int64_t Value = 0;
};

// What a clone needs of its source, taken in one step under the source's lock.
struct TDataSetSnapshot {
    std::shared_ptr<const TRecordStore> Store;
    std::string FilterText;
    bool Filtered = false;
    std::vector<std::int64_t> BookmarkFilter;
    bool BookmarkFiltered = false;
};

class TDataSet {
public:
    using TDataSetNotifyEvent = std::function<void(TDataSet& dataSet)>;

    TDataSet();
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    const std::string& Name() const { return FName; }
    void SetName(std::string name) { FName = std::move(name); }

    // Opening and closing. SetActive is the one virtual operation both go through.
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    bool Active() const { return FState != TDataSetState::dsInactive; }
    virtual void SetActive(bool value);
    TDataSetState State() const { return FState; }
    // Opens an empty in-memory record set with these fields.
    void CreateDataSet(const TFieldDefs& defs);

    // Fields.
    TFields& Fields() { return FFields; }
    const TFields& Fields() const { return FFields; }
    int FieldCount() const { return FFields.Count(); }
    TField& FieldByName(std::string_view name) const { return FFields.FieldByName(name); }
    TField* FindField(std::string_view name) const { return FFields.FindField(name); }
    const TFieldDefs& FieldDefs() const;
    // A lookup field, after the dataset's own fields; kept across openings.
    TField& AddLookupField(const TLookupFieldDef& def);
    // Every field is made at opening (there are no lookup fields).
    bool DefaultFields() const;
    // The values of resultFields ("A;B") in the first row of the view whose
    // keyFields equal values; the cursor stays. Empty when no row matches.
    std::vector<TFieldValue> Lookup(std::string_view keyFields, const std::vector<TFieldValue>& values,
                                    std::string_view resultFields) const;

    // Navigation over the view.
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance); // returns the distance moved
    bool Bof() const { return FBof; }
    bool Eof() const { return FEof; }
    bool IsEmpty() const { return RecordCount() == 0 && FState != TDataSetState::dsInsert; }
    int RecNo() const; // 1-based; 0 when empty or inserting
    void SetRecNo(int value);
    int RecordCount() const;

    // Bookmarks.
    // The current row's bookmark (the row a data link shows while it walks
    // its window); "" when there is no current row.
    std::string GetBookmarkStr() const;
    // Raises EDatabaseError "Record not found" when the row is not in the view.
    void SetBookmarkStr(std::string_view bookmark);
    std::string Bookmark() const { return GetBookmarkStr(); }
    void SetBookmark(std::string_view bookmark) { SetBookmarkStr(bookmark); }
    bool BookmarkValid(std::string_view bookmark) const; // in the view
    // Order of two bookmarks in the view; 0 when either is not valid.
    int CompareBookmarks(std::string_view a, std::string_view b) const;

    // Exact (or case-insensitive / prefix) search over the view from its
    // first row; moves there and returns true when found. keyFields may
    // name several fields separated by ";" with one value each.
    bool Locate(std::string_view keyFields, const TFieldValue& value, TLocateOptions options = {});
    bool Locate(std::string_view keyFields, const std::vector<TFieldValue>& values, TLocateOptions options = {});

    // Editing.
    void Edit();
    void Insert(); // a new row before the current one
    void Append(); // a new row at the end
    void Post();
    void Cancel();
    void Delete();
    // Posts a modified edit, cancels an unmodified one.
    void CheckBrowseMode();
    bool Modified() const { return FModified; }
    bool CanModify() const;
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }

    // Filter text (a client-side expression, never SQL) and the filter switch.
    const std::string& Filter() const { return FFilterText; }
    virtual void SetFilterText(const std::string& value);
    bool Filtered() const { return FFiltered || FBookmarkFiltered; }
    virtual void SetFiltered(bool value);
    // Shows only the rows with these bookmarks (replaces a filter text).
    virtual void FilterOnBookmarks(const std::vector<std::string>& bookmarks);
    bool BookmarkFiltered() const { return FBookmarkFiltered; }

    // Sort text: "F ASC, G DESC"; empty is the order of the result.
    const std::string& Sort() const { return FSortText; }
    void SetSort(const std::string& value);

    // Batch writing: with ltBatchOptimistic posted changes are kept until
    // UpdateBatch writes them all in one transaction (CancelBatch drops
    // them); other lock types write each post at once. ltReadOnly refuses edits.
    TLockType LockType() const { return FLockType; }
    void SetLockType(TLockType value); // raises while changes are pending
    void UpdateBatch();
    void CancelBatch();
    int PendingChangeCount() const { return static_cast<int>(FPending.size()); }

    // Control updates: while disabled, no notices reach the data sources;
    // enabling again sends one dataset-change notice.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return FDisableCount > 0; }

    // The view's rows in the dataset's own binary format (field definitions,
    // keys and values; the filter and sort are not stored). Loading opens
    // the dataset disconnected, with the stored rows and keys.
    void SaveToFile(const std::string& fileName) const;
    void LoadFromFile(const std::string& fileName);
    // Keeps only the rows of the view, as saving and loading them would,
    // but sharing the rows instead of copying them: the dataset is detached,
    // keys (and so bookmarks) stay, and a filter set next narrows these rows.
    void NarrowToView();

    // Re-reads the record set (SQL datasets) keeping filter and sort; the
    // cursor goes to the first row.
    virtual void Requery();

    // Events.
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent OnNewRecord;

    // Used by fields, data sources and data links.
    const TFieldValue& ActiveValue(int fieldIndex) const;
    // The stored row ActiveValue reads (null while it reads the edit buffer
    // or there is no row): a loop over many rows reads its columns without
    // going through a field for each value.
    const TRowReader* ActiveRowReader() const;
    // Raises "Dataset not in edit or insert mode" unless editing.
    void SetFieldValueFromField(TField& field, TFieldValue value);
    void AddDataSource(TDataSource* source);
    void RemoveDataSource(TDataSource* source);
    int CurrentViewIndex() const { return FCursor; }
    int DisplayRow() const { return FDisplayRow; }
    void SetDisplayRow(int viewIndex) { FDisplayRow = viewIndex; }
    int ViewCount() const { return static_cast<int>(FView.size()); }
    void DataEvent(TDataEvent event, long info);

    // Clone support: the snapshot, taken under the lock; safe to call from
    // another thread while this thread edits.
    TDataSetSnapshot TakeSnapshot() const;
    // Opens this dataset on the snapshot's rows with its filter (read-only
    // unless readOnly is false, then edits stay in memory).
    void OpenSnapshot(const TDataSetSnapshot& snapshot, bool readOnly);

protected:
    // The record set of an opening; the base has none to fetch and raises.
    virtual std::shared_ptr<TRecordStore> InternalFetch();
    // Writes one change where the rows come from (nothing for in-memory
    // rows). oldRow is the row as last written (none for an insert), newRow
    // the row to write (none for a delete); an insert returns the key the
    // engine generated for it. Within a batch the engine may get the write
    // later, by CommitWriteBatch, which raises what the write would.
    virtual std::optional<TGeneratedKey> WriteRow(TUpdateStatus kind, const TRowReader* oldRow,
                                                  const TRowReader* newRow, const std::vector<bool>& changed);
    virtual void BeginWriteBatch() {}
    virtual void CommitWriteBatch() {}
    virtual void RollbackWriteBatch() {}
    virtual bool CanWrite() const { return true; }
    // The rows no longer come from the command (loaded from a file, made in
    // memory, or a snapshot): posts stay in memory.
    virtual void DetachFromSource() {}
    // Hook of master-detail datasets: an extra predicate on rows.
    virtual bool RowPassesMaster(const TRowReader& /*row*/) const { return true; }
    // everyRowVisible: the rows are known to pass the filter and the master
    // (a narrowing just kept exactly those), so they are not tested again.
    void RefreshView(bool keepCurrent, bool everyRowVisible = false);
    // Guards the store, the filter state and anything a clone reads.
    std::recursive_mutex& SharedLock() const { return FSharedLock; }
    void CheckActive() const;
    void CheckBrowse() const;

private:
    struct TPending {
        TUpdateStatus Kind;
        TRowPtr Original; // as last written; nullptr for inserts
        int RowIndex;     // in the store
    };

    void OpenStore(std::shared_ptr<TRecordStore> store, bool everyRowVisible = false);
    void BuildFields();
    void ReleaseStore();
    TRecordStore& MutableStore(); // copy on write
    void CompileFilter();
    void CompileSort();
    bool RowVisible(const TRowReader& row) const;
    void SortView();
    const std::unordered_map<std::int64_t, int>& ViewPositions() const;
    int ViewIndexOfBookmark(std::string_view bookmark) const;
    void SetCursor(int viewIndex, bool scrollEvents);
    // The first view row whose keyFields hold values; -1 when none.
    int FindViewRow(std::string_view keyFields, const std::vector<TFieldValue>& values, TLocateOptions options) const;
    void BeginEditBuffer(const TPackedRow* source);
    // A new row before the current one, or at the end.
    void BeginInsert(bool atEnd);
    void ValidateEditBuffer();
    void ApplyPost(const std::vector<bool>& changed);
    TRowPtr PackEditBuffer();
    void SetState(TDataSetState state);
    const TPackedRow* CurrentRow() const;
    const TPackedRow* ViewRow(int viewIndex) const;

    std::string FName;
    TDataSetState FState = TDataSetState::dsInactive;
    TFields FFields;
    std::shared_ptr<TRecordStore> FStore;
    mutable bool FStoreShared = false; // handed to a snapshot: never changed in place again
    mutable std::recursive_mutex FSharedLock;

    TViewIndex FView; // row numbers of FStore
    int FCursor = -1;
    int FDisplayRow = -1;
    bool FBof = true;
    bool FEof = true;
    mutable std::unordered_map<std::int64_t, int> FViewPos;
    mutable bool FViewPosValid = false;

    mutable TRowReader FActiveReader; // the values of the active row, decoded as asked for
    mutable TRowPtr FActiveRow;       // held, so that no other row can take its place in memory
    TRowData FEditBuffer;
    TRowPacker FPostPacker; // one for every post: its room is kept
    std::vector<bool> FChanged;
    bool FModified = false;
    int FInsertAt = -1; // view index the new row takes

    std::string FFilterText;
    bool FFiltered = false;
    std::unique_ptr<TFilterExpression> FFilterExpr;
    std::vector<std::int64_t> FBookmarkFilter;
    bool FBookmarkFiltered = false;
    std::string FSortText;
    std::unique_ptr<TSortSpec> FSortSpec;

    bool FReadOnly = false;
    TLockType FLockType = TLockType::ltOptimistic;
    std::unordered_map<std::int64_t, TPending> FPending;
    std::vector<std::int64_t> FPendingOrder;

    int FDisableCount = 0;
    bool FEventPending = false;
    std::vector<TDataSource*> FSources;
};

// Editing: the edit buffer, posting (immediate or batched writes), deleting.
#include <algorithm>

#include "platform/db/dataset.h"
#include "platform/rtl/format.h"

bool TDataSet::CanModify() const { return Active() && !FReadOnly && FLockType != TLockType::ltReadOnly && CanWrite(); }

void TDataSet::BeginEditBuffer(const TPackedRow* source)
{
    if (source) {
        FEditBuffer = source->Unpack();
    } else {
        FEditBuffer.Key = 0; // the buffer's room is kept from row to row
        FEditBuffer.Values.assign(static_cast<std::size_t>(FStore->Defs->Count()), TFieldValue());
    }
    FChanged.assign(FEditBuffer.Values.size(), false);
}

void TDataSet::Edit()
{
    CheckActive();
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert)
        return;
    if (RecordCount() == 0) {
        Append();
        return;
    }
    if (!CanModify())
        throw EDatabaseError("Cannot modify a read-only dataset");
    if (BeforeEdit)
        BeforeEdit(*this);
    BeginEditBuffer(CurrentRow());
    SetState(TDataSetState::dsEdit);
    DataEvent(TDataEvent::deRecordChange, 0);
    if (AfterEdit)
        AfterEdit(*this);
}

void TDataSet::Insert() { BeginInsert(false); }

void TDataSet::Append() { BeginInsert(true); }

void TDataSet::BeginInsert(bool atEnd)
{
    CheckActive();
    CheckBrowseMode();
    if (!CanModify())
        throw EDatabaseError("Cannot modify a read-only dataset");
    if (BeforeInsert)
        BeforeInsert(*this);
    int at = atEnd ? static_cast<int>(FView.size()) : (FCursor < 0 ? 0 : FCursor);
    BeginEditBuffer(nullptr);
    FView.Insert(static_cast<std::size_t>(at), -1);
    FViewPosValid = false;
    FCursor = at;
    FDisplayRow = -1;
    FBof = FEof = false;
    SetState(TDataSetState::dsInsert);
    DataEvent(TDataEvent::deDataSetChange, 0);
    if (OnNewRecord)
        OnNewRecord(*this);
    if (AfterInsert)
        AfterInsert(*this);
}

void TDataSet::SetFieldValueFromField(TField& field, TFieldValue value)
{
    CheckActive();
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        throw EDatabaseError(Format("Dataset not in edit or insert mode"));
    if (field.ReadOnly())
        throw EDatabaseError(Format("Field '%s' cannot be modified", field.FieldName()));
    const TFieldDef& def = field.Def();
    TFieldValue stored = CoerceFieldValue(value, def.DataType, def.Size, def.Name);
    auto i = static_cast<std::size_t>(field.Index());
    FEditBuffer.Values[i] = std::move(stored);
    FChanged[i] = true;
    FModified = true;
    if (field.OnChange)
        field.OnChange(field);
    DataEvent(TDataEvent::deFieldChange, field.Index());
}

void TDataSet::ValidateEditBuffer()
{
    const TFieldDefs& defs = *FStore->Defs;
    for (int i = 0; i < defs.Count(); ++i)
        if (defs[i].Required && !defs[i].ReadOnly && FEditBuffer.Values[static_cast<std::size_t>(i)].IsNull())
            throw EDatabaseError(Format("Field '%s' must have a value", FFields[i].DisplayLabel()));
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    DataEvent(TDataEvent::deCheckBrowseMode, 0);
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) {
        DataEvent(TDataEvent::deUpdateRecord, 0);
        if (FModified)
            Post();
        else
            Cancel();
    }
}

void TDataSet::Post()
{
    CheckActive();
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        return;
    DataEvent(TDataEvent::deUpdateRecord, 0);
    if (BeforePost)
        BeforePost(*this);
    ValidateEditBuffer();
    ApplyPost(FChanged);
    if (AfterPost)
        AfterPost(*this);
}

TRowPtr TDataSet::PackEditBuffer()
{
    for (const TFieldValue& value : FEditBuffer.Values)
        FPostPacker.Add(value);
    return FPostPacker.Finish(FEditBuffer.Key);
}

void TDataSet::ApplyPost(const std::vector<bool>& changed)
{
    bool inserting = FState == TDataSetState::dsInsert;
    bool anyChange = std::find(changed.begin(), changed.end(), true) != changed.end();
    bool batch = FLockType == TLockType::ltBatchOptimistic;
    int rowIndex = inserting ? -1 : FView[static_cast<std::size_t>(FCursor)];

    if (inserting || anyChange) {
        if (!batch) {
            // The edit buffer stays as it is when the write fails: the post may be tried again.
            TRowPtr written = PackEditBuffer();
            TRowReader newRow, oldRow;
            newRow.Reset(written.get());
            if (!inserting)
                oldRow.Reset(CurrentRow());
            std::optional<TGeneratedKey> generated =
                WriteRow(inserting ? TUpdateStatus::usInserted : TUpdateStatus::usModified,
                         inserting ? nullptr : &oldRow, &newRow, changed);
            if (generated)
                FEditBuffer.Values[static_cast<std::size_t>(generated->Column)] =
                    TFieldValue::Integer(generated->Value);
        }
        TRowData& row = FEditBuffer;        // not used again once posted
        std::lock_guard lock(SharedLock()); // held from the copy-on-write check to the change
        TRecordStore& store = MutableStore();
        if (inserting) {
            if (store.KeyColumn >= 0 && !row.Values[static_cast<std::size_t>(store.KeyColumn)].IsNull())
                row.Key = row.Values[static_cast<std::size_t>(store.KeyColumn)].AsInt64();
            else if (store.KeyColumn >= 0)
                row.Key = -(store.NextKey++); // not yet written: a key no generated value takes
            else
                row.Key = store.NextKey++;
            if (row.Key >= store.NextKey && store.KeyColumn < 0)
                store.NextKey = row.Key + 1;
            store.Rows.push_back(PackEditBuffer());
            rowIndex = static_cast<int>(store.Rows.size()) - 1;
            FView.Set(static_cast<std::size_t>(FCursor), rowIndex);
        } else {
            TRowPtr previous = store.Rows[static_cast<std::size_t>(rowIndex)];
            store.Rows[static_cast<std::size_t>(rowIndex)] = PackEditBuffer();
            if (batch && FPending.find(row.Key) == FPending.end()) {
                FPending.emplace(row.Key, TPending{TUpdateStatus::usModified, previous, rowIndex});
                FPendingOrder.push_back(row.Key);
            }
        }
        if (batch && inserting) {
            FPending.emplace(row.Key, TPending{TUpdateStatus::usInserted, nullptr, rowIndex});
            FPendingOrder.push_back(row.Key);
        }
    }
    FViewPosValid = false;
    FState = TDataSetState::dsBrowse;
    FModified = false;
    DataEvent(TDataEvent::deUpdateState, 0);
    DataEvent(TDataEvent::deDataSetChange, 0);
}

void TDataSet::Cancel()
{
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        return;
    if (BeforeCancel)
        BeforeCancel(*this);
    if (FState == TDataSetState::dsInsert) {
        FView.Erase(static_cast<std::size_t>(FCursor));
        FViewPosValid = false;
        if (FCursor >= static_cast<int>(FView.size()))
            FCursor = static_cast<int>(FView.size()) - 1;
    }
    FDisplayRow = -1;
    SetState(TDataSetState::dsBrowse);
    DataEvent(TDataEvent::deDataSetChange, 0);
    if (AfterCancel)
        AfterCancel(*this);
}

void TDataSet::Delete()
{
    CheckActive();
    if (FState == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (RecordCount() == 0)
        throw EDatabaseError("Cannot perform this operation on an empty dataset");
    if (!CanModify())
        throw EDatabaseError("Cannot modify a read-only dataset");
    DataEvent(TDataEvent::deCheckBrowseMode, 0);
    if (BeforeDelete)
        BeforeDelete(*this);
    if (BeforeScroll)
        BeforeScroll(*this);
    int rowIndex = FView[static_cast<std::size_t>(FCursor)];
    TRowPtr row(FStore->Row(static_cast<std::size_t>(rowIndex)));
    bool batch = FLockType == TLockType::ltBatchOptimistic;
    const std::int64_t key = row->Key();
    if (!batch) {
        auto it = FPending.find(key);
        if (it == FPending.end() || it->second.Kind != TUpdateStatus::usInserted) {
            TRowReader old;
            old.Reset(row.get());
            WriteRow(TUpdateStatus::usDeleted, &old, nullptr, {});
        }
    } else {
        auto it = FPending.find(key);
        if (it == FPending.end()) {
            FPending.emplace(key, TPending{TUpdateStatus::usDeleted, row, rowIndex});
            FPendingOrder.push_back(key);
        } else if (it->second.Kind == TUpdateStatus::usInserted) {
            FPending.erase(it); // never written: nothing to delete
            FPendingOrder.erase(std::remove(FPendingOrder.begin(), FPendingOrder.end(), key), FPendingOrder.end());
        } else {
            it->second.Kind = TUpdateStatus::usDeleted;
        }
    }
    {
        std::lock_guard lock(SharedLock()); // held from the copy-on-write check to the change
        TRecordStore& store = MutableStore();
        store.Rows[static_cast<std::size_t>(rowIndex)] = nullptr;
    }
    FView.Erase(static_cast<std::size_t>(FCursor));
    FViewPosValid = false;
    if (FCursor >= static_cast<int>(FView.size()))
        FCursor = static_cast<int>(FView.size()) - 1;
    FDisplayRow = -1;
    FBof = FCursor <= 0;
    FEof = FView.empty();
    FState = TDataSetState::dsBrowse;
    FModified = false;
    DataEvent(TDataEvent::deUpdateState, 0);
    DataEvent(TDataEvent::deDataSetChange, 0);
    if (AfterDelete)
        AfterDelete(*this);
    if (AfterScroll)
        AfterScroll(*this);
}

void TDataSet::SetLockType(TLockType value)
{
    if (value == FLockType)
        return;
    if (!FPending.empty())
        throw EDatabaseError("Operation cannot be performed while updates are pending");
    FLockType = value;
}

void TDataSet::UpdateBatch()
{
    CheckActive();
    CheckBrowseMode();
    if (FPending.empty())
        return;
    std::vector<std::pair<int, TGeneratedKey>> generated; // row index and key
    BeginWriteBatch();
    try {
        TRowReader original, row;
        std::vector<bool> changed;
        for (std::int64_t key : FPendingOrder) {
            const TPending& p = FPending.at(key);
            if (p.Original)
                original.Reset(p.Original.get());
            if (p.Kind == TUpdateStatus::usDeleted) {
                WriteRow(TUpdateStatus::usDeleted, &original, nullptr, {});
                continue;
            }
            row.Reset(FStore->Row(static_cast<std::size_t>(p.RowIndex)));
            const auto columns = static_cast<std::size_t>(row.ColumnCount());
            changed.assign(columns, p.Kind == TUpdateStatus::usInserted);
            if (p.Original)
                for (std::size_t i = 0; i < columns; ++i)
                    changed[i] = !(row[i] == original[i]);
            if (std::optional<TGeneratedKey> g = WriteRow(p.Kind, p.Original ? &original : nullptr, &row, changed))
                generated.emplace_back(p.RowIndex, *g);
        }
        CommitWriteBatch();
    } catch (...) {
        RollbackWriteBatch();
        throw;
    }
    if (!generated.empty()) {
        std::lock_guard lock(SharedLock()); // held from the copy-on-write check to the change
        TRecordStore& store = MutableStore();
        TRowPacker packer(true);
        for (const auto& [index, key] : generated) {
            TRowPtr& stored = store.Rows[static_cast<std::size_t>(index)];
            stored = packer.Repack(*stored, key.Column, TFieldValue::Integer(key.Value));
        }
    }
    FPending.clear();
    FPendingOrder.clear();
    DataEvent(TDataEvent::deDataSetChange, 0);
}

void TDataSet::CancelBatch()
{
    CheckActive();
    Cancel();
    if (FPending.empty())
        return;
    {
        std::lock_guard lock(SharedLock()); // held from the copy-on-write check to the change
        TRecordStore& store = MutableStore();
        for (auto& [key, p] : FPending)
            store.Rows[static_cast<std::size_t>(p.RowIndex)] = p.Original;
    }
    FPending.clear();
    FPendingOrder.clear();
    RefreshView(true);
}

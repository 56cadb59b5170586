#include "platform/db/data_source.h"

#include <algorithm>

#include "platform/db/dataset.h"

TDataSource::~TDataSource()
{
    for (TDataLink* l : std::vector<TDataLink*>(FLinks))
        l->SetDataSource(nullptr);
    SetDataSet(nullptr);
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == FDataSet)
        return;
    if (FDataSet)
        FDataSet->RemoveDataSource(this);
    FDataSet = dataSet;
    if (FDataSet)
        FDataSet->AddDataSource(this);
    DataEvent(TDataEvent::deUpdateState, 0);
    DataEvent(TDataEvent::deDataSetChange, 0);
}

void TDataSource::SetEnabled(bool enabled)
{
    if (enabled == FEnabled)
        return;
    FEnabled = enabled;
    for (TDataLink* l : std::vector<TDataLink*>(FLinks))
        l->DataEvent(TDataEvent::deUpdateState, 0);
}

void TDataSource::AddDataLink(TDataLink* link)
{
    if (std::find(FLinks.begin(), FLinks.end(), link) == FLinks.end())
        FLinks.push_back(link);
}

void TDataSource::RemoveDataLink(TDataLink* link)
{
    FLinks.erase(std::remove(FLinks.begin(), FLinks.end(), link), FLinks.end());
}

void TDataSource::DataEvent(TDataEvent event, long info)
{
    if (event == TDataEvent::deUpdateState) {
        for (TDataLink* l : std::vector<TDataLink*>(FLinks))
            l->DataEvent(event, info);
        if (OnStateChange)
            OnStateChange(*this);
        return;
    }
    if (!FEnabled)
        return;
    for (TDataLink* l : std::vector<TDataLink*>(FLinks))
        l->DataEvent(event, info);
    switch (event) {
    case TDataEvent::deFieldChange:
    case TDataEvent::deRecordChange:
    case TDataEvent::deDataSetChange:
    case TDataEvent::deDataSetScroll:
    case TDataEvent::deLayoutChange:
        if (OnDataChange) {
            TField* field = nullptr;
            if (event == TDataEvent::deFieldChange && FDataSet && info >= 0 && info < FDataSet->FieldCount())
                field = &FDataSet->Fields()[static_cast<int>(info)];
            OnDataChange(*this, field);
        }
        break;
    case TDataEvent::deUpdateRecord:
        if (OnUpdateData)
            OnUpdateData(*this);
        break;
    default: break;
    }
}

// ---- TDataLink ----

TDataLink::~TDataLink() { SetDataSource(nullptr); }

void TDataLink::SetDataSource(TDataSource* source)
{
    if (source == FDataSource)
        return;
    if (FDataSource)
        FDataSource->RemoveDataLink(this);
    FDataSource = source;
    if (FDataSource)
        FDataSource->AddDataLink(this);
    UpdateState();
}

TDataSet* TDataLink::DataSet() const { return FDataSource ? FDataSource->DataSet() : nullptr; }

void TDataLink::SetReadOnly(bool value)
{
    if (FReadOnly == value)
        return;
    FReadOnly = value;
    UpdateState();
}

void TDataLink::SetBufferCount(int count)
{
    if (count < 1)
        count = 1;
    if (count == FBufferCount)
        return;
    FBufferCount = count;
    if (FActive) {
        AdjustWindow();
        DataSetChanged();
    }
}

int TDataLink::ActiveRecord() const
{
    TDataSet* ds = DataSet();
    if (!FActive || !ds)
        return 0;
    int row = ds->DisplayRow() >= 0 ? ds->DisplayRow() : ds->CurrentViewIndex();
    return row < 0 ? 0 : row - FFirstRecord;
}

void TDataLink::SetActiveRecord(int value)
{
    TDataSet* ds = DataSet();
    if (!FActive || !ds)
        return;
    int row = FFirstRecord + value;
    ds->SetDisplayRow(row == ds->CurrentViewIndex() ? -1 : row);
}

int TDataLink::RecordCount() const
{
    TDataSet* ds = DataSet();
    if (!FActive || !ds)
        return 0;
    int rest = ds->ViewCount() - FFirstRecord;
    return std::max(0, std::min(FBufferCount, rest));
}

bool TDataLink::Edit()
{
    TDataSet* ds = DataSet();
    if (!FActive || !ds || FReadOnly)
        return false;
    if (ds->State() == TDataSetState::dsBrowse && ds->CanModify())
        ds->Edit();
    return FEditing;
}

void TDataLink::UpdateRecord()
{
    FUpdating = true;
    try {
        UpdateData();
    } catch (...) {
        FUpdating = false;
        throw;
    }
    FUpdating = false;
}

int TDataLink::AdjustWindow()
{
    TDataSet* ds = DataSet();
    int old = FFirstRecord;
    if (!ds || !ds->Active()) {
        FFirstRecord = 0;
        return 0;
    }
    int n = ds->ViewCount();
    int cur = ds->CurrentViewIndex();
    if (cur >= 0) {
        if (cur < FFirstRecord)
            FFirstRecord = cur;
        if (cur >= FFirstRecord + FBufferCount)
            FFirstRecord = cur - FBufferCount + 1;
    }
    if (FFirstRecord + FBufferCount > n)
        FFirstRecord = std::max(0, n - FBufferCount);
    if (FFirstRecord < 0)
        FFirstRecord = 0;
    return FFirstRecord - old;
}

void TDataLink::SetActive(bool value)
{
    if (FActive == value)
        return;
    FActive = value;
    if (value)
        AdjustWindow();
    else
        FFirstRecord = 0;
    ActiveChanged();
}

void TDataLink::UpdateState()
{
    TDataSet* ds = DataSet();
    bool active = FDataSource && FDataSource->Enabled() && ds && ds->Active();
    SetActive(active);
    bool editing =
        active && !FReadOnly && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert);
    if (editing != FEditing) {
        FEditing = editing;
        EditingChanged();
    }
}

void TDataLink::DataEvent(TDataEvent event, long info)
{
    if (event == TDataEvent::deUpdateState) {
        UpdateState();
        return;
    }
    if (!FActive)
        return;
    switch (event) {
    case TDataEvent::deFieldChange: {
        TDataSet* ds = DataSet();
        TField* field = ds && info >= 0 && info < ds->FieldCount() ? &ds->Fields()[static_cast<int>(info)] : nullptr;
        RecordChanged(field);
        break;
    }
    case TDataEvent::deRecordChange: RecordChanged(nullptr); break;
    case TDataEvent::deDataSetChange:
        AdjustWindow();
        DataSetChanged();
        break;
    case TDataEvent::deDataSetScroll: DataSetScrolled(AdjustWindow()); break;
    case TDataEvent::deLayoutChange:
        AdjustWindow();
        LayoutChanged();
        break;
    case TDataEvent::deUpdateRecord:
        if (!FUpdating)
            UpdateRecord();
        break;
    case TDataEvent::deCheckBrowseMode: CheckBrowseMode(); break;
    case TDataEvent::deFocusControl: {
        TField* field = reinterpret_cast<TField*>(info);
        FocusControl(&field);
        break;
    }
    default: break;
    }
}

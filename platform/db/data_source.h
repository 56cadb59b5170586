#pragma once
// Data sources and data links: how data-aware controls (the grid, memos,
// reports) hear of a dataset's changes, and the window of visible records
// a control keeps.
#include <functional>
#include <vector>

class TDataSet;
class TField;
class TDataLink;

enum class TDataEvent {
    deFieldChange,
    deRecordChange,
    deDataSetChange,
    deDataSetScroll,
    deLayoutChange,
    deUpdateRecord,
    deUpdateState,
    deCheckBrowseMode,
    deFocusControl
};

class TDataSource {
public:
    TDataSource() = default;
    explicit TDataSource(TDataSet* dataSet) { SetDataSet(dataSet); }
    ~TDataSource();
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    bool AutoEdit() const { return FAutoEdit; }
    void SetAutoEdit(bool value) { FAutoEdit = value; }

    // Fired on record and dataset changes (field = the changed field, or
    // none), and on every state change.
    std::function<void(TDataSource& sender, TField* field)> OnDataChange;
    std::function<void(TDataSource& sender)> OnStateChange;
    std::function<void(TDataSource& sender)> OnUpdateData;

    const std::vector<TDataLink*>& DataLinks() const { return FLinks; }

    // Called by the dataset.
    void DataEvent(TDataEvent event, long info);
    void AddDataLink(TDataLink* link);
    void RemoveDataLink(TDataLink* link);

private:
    TDataSet* FDataSet = nullptr;
    std::vector<TDataLink*> FLinks;
    bool FEnabled = true;
    bool FAutoEdit = true;
};

class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    bool Active() const { return FActive; }
    bool Editing() const { return FEditing; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);

    // The window of visible records: BufferCount records starting at the
    // link's first record; ActiveRecord is the current record's place in
    // it. Setting ActiveRecord makes the dataset's fields show that record
    // of the window until it is set back (painting walks the window so).
    int BufferCount() const { return FBufferCount; }
    void SetBufferCount(int count);
    int ActiveRecord() const;
    void SetActiveRecord(int value);
    int RecordCount() const;                         // records in the window (≤ BufferCount)
    int FirstRecord() const { return FFirstRecord; } // view index of the window's first row

    bool Edit(); // puts the dataset into edit mode when allowed; true when editing
    void UpdateRecord();

    // Called by TDataSource.
    void DataEvent(TDataEvent event, long info);

protected:
    virtual void ActiveChanged() {}
    virtual void CheckBrowseMode() {}
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    virtual void DataSetScrolled(int /*distance*/) { DataSetChanged(); }
    virtual void FocusControl(TField** /*field*/) {}
    virtual void EditingChanged() {}
    virtual void LayoutChanged() { DataSetChanged(); }
    virtual void RecordChanged(TField* /*field*/) {}
    virtual void UpdateData() {}

private:
    void SetActive(bool value);
    void UpdateState();
    // Moves the window so that it holds the current record; returns the
    // distance the window moved.
    int AdjustWindow();

    TDataSource* FDataSource = nullptr;
    int FBufferCount = 1;
    int FFirstRecord = 0;
    bool FActive = false;
    bool FEditing = false;
    bool FReadOnly = false;
    bool FUpdating = false;
};

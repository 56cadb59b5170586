#pragma once
// The ADO dataset: a dataset whose record set comes from an SQL command on
// a connection and whose posts are written back to the command's one table
// by its primary key with parameterized statements. A command without one
// table (a join, a summary) gives a read-only dataset whose bookmarks are
// the rows' positions in the result.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/parameters.h"
#include "platform/rtl/set_of.h"

class TTableWriter;

enum class TCommandType { cmdText, cmdTable };
enum class TExecuteOption { eoAsyncExecute, eoAsyncFetch, eoAsyncFetchNonBlocking, eoExecuteNoRecords };
using TExecuteOptions = TSet<TExecuteOption>;
enum class TEventStatus { esOK, esErrorsOccurred, esCantDeny, esCancel, esUnwantedEvent };

class TADODataSet : public TDataSet {
public:
    using TRecordsetEvent = std::function<void(TADODataSet& dataSet, const EADOError* error, TEventStatus& status)>;

    TADODataSet();
    ~TADODataSet() override;

    TADOConnection* Connection() const { return FConnection; }
    void SetConnection(TADOConnection* connection);
    const std::string& CommandText() const { return FCommandText; }
    // Re-reads the parameter names; values of names that stay are kept.
    virtual void SetCommandText(const std::string& text);
    TCommandType CommandType() const { return FCommandType; }
    void SetCommandType(TCommandType type) { FCommandType = type; }
    TParameters& Parameters() { return FParameters; }
    const TParameters& Parameters() const { return FParameters; }
    // The record set is fetched completely by the opening; the options are
    // kept for callers that switch them.
    TExecuteOptions ExecuteOptions() const { return FExecuteOptions; }
    void SetExecuteOptions(TExecuteOptions options) { FExecuteOptions = options; }
    int MaxRecords() const { return FMaxRecords; }
    void SetMaxRecords(int value) { FMaxRecords = value; }
    // The table posts are written to; found from the command when empty.
    std::string UpdateTable() const;
    void SetUpdateTable(std::string table) { FUpdateTable = std::move(table); }

    // Master-detail: the rows whose detail fields (IndexFieldNames, else the
    // same names) equal the master's current MasterFields values ("A;B").
    TDataSource* MasterSource() const { return FMasterSource; }
    void SetMasterSource(TDataSource* source);
    const std::string& MasterFields() const { return FMasterFields; }
    void SetMasterFields(std::string fields);
    const std::string& IndexFieldNames() const { return FIndexFieldNames; }
    void SetIndexFieldNames(std::string fields) { FIndexFieldNames = std::move(fields); }
    bool HasMasterFields() const { return FMasterSource != nullptr && !FMasterFields.empty(); }

    void SetActive(bool value) override;
    void Requery() override;
    // Opens this dataset as a clone of source: the same rows as an
    // independent snapshot (read-only with ltReadOnly; otherwise editable,
    // writing to source's connection and table). Filter and sort are not
    // carried.
    void Clone(TADODataSet& source, TLockType lockType = TLockType::ltReadOnly);

    // The whole record set is in memory once opened.
    bool IsExecuting() const { return false; }
    bool IsFetching() const { return false; }

    // Fired after every opening that fetched a record set.
    TRecordsetEvent OnFetchComplete;

protected:
    // Called when the master moves to another record.
    virtual void MasterChanged();

    std::shared_ptr<TRecordStore> InternalFetch() override;
    std::optional<TGeneratedKey> WriteRow(TUpdateStatus kind, const TRowReader* oldRow, const TRowReader* newRow,
                                          const std::vector<bool>& changed) override;
    void BeginWriteBatch() override;
    void CommitWriteBatch() override;
    void RollbackWriteBatch() override;
    bool CanWrite() const override;
    bool RowPassesMaster(const TRowReader& row) const override;
    void DetachFromSource() override;

private:
    class TMasterLink;
    friend class TMasterLink;
    friend class TADOConnection;
    // A connection being destroyed lets go of its datasets.
    void ConnectionDestroyed(TADOConnection* connection);

    // The writer of the fetched table, made on the first write.
    TTableWriter& Writer();

    TADOConnection* FConnection = nullptr;
    std::string FCommandText;
    TCommandType FCommandType = TCommandType::cmdText;
    TParameters FParameters;
    TExecuteOptions FExecuteOptions;
    int FMaxRecords = 0;
    std::string FUpdateTable;
    std::string FFetchedTable;    // the table of the last fetch, "" when none
    std::vector<int> FKeyColumns; // primary key columns of that table
    TADOConnection* FWriteConnection = nullptr;
    std::unique_ptr<TTableWriter> FWriter;
    TDataSource* FMasterSource = nullptr;
    std::string FMasterFields;
    std::string FIndexFieldNames;
    std::unique_ptr<TMasterLink> FMasterLink;
    std::vector<std::pair<int, TFieldValue>> FMasterValues;
};

#pragma once
// Inside the dataset layer only: writes a dataset's changes to its table by
// key. The statement of each kind of write and set of columns is made once
// and bound by position; within a batch it is also leased once and kept to
// the batch's end. On SQLite, within a batch, new rows whose key the engine
// numbers go many to a statement: the first of a run is written alone and
// its row id read back, and the rows after it take the ids that follow,
// which the engine would have given them, since the batch's transaction
// holds the table.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/dataset.h"

class TADOConnection;
class TStatementLease;

class TTableWriter {
public:
    // table is the plain table name; keyColumns the columns of its primary
    // key, which no write can do without.
    TTableWriter(TADOConnection& connection, std::string table, TFieldDefs defs, std::vector<int> keyColumns);
    ~TTableWriter();
    TTableWriter(const TTableWriter&) = delete;
    TTableWriter& operator=(const TTableWriter&) = delete;

    // Each raises EADOError when the engine refuses the write, or when an
    // update or delete finds no row by the key it was read with.
    std::optional<TGeneratedKey> Insert(const TRowReader& row);
    void Update(const TRowReader& old, const TRowReader& row, const std::vector<bool>& changed);
    void Delete(const TRowReader& old);

    // Between these the statements are kept and new rows may be held back;
    // FlushBatch writes what is held (and raises like the writes), EndBatch
    // drops what is still held and lets the statements go.
    void BeginBatch();
    void FlushBatch();
    void EndBatch();

private:
    enum class TTextKind { Insert, InsertKeyed, InsertMany, Update, Delete };
    // A statement text and the columns it binds in marker order (rows of a
    // statement of many rows repeat them).
    struct TWriteText {
        std::string Sql;
        std::vector<int> ValueColumns; // from the new row
        std::vector<int> KeyColumns;   // from the row as last written
    };
    const TWriteText& WriteText(TTextKind kind, const std::vector<bool>& columns);
    TStatementLease& Lease(const TWriteText& text);
    // Binds the text's columns from row and its keys from old, and runs it.
    TStatementLease& Write(TTextKind kind, const std::vector<bool>& columns, const TRowReader* row,
                           const TRowReader* old);
    class TWriteScope;
    // The key column the engine fills for this new row, -1 when none.
    int GeneratedColumn(const TRowReader& row) const;
    std::optional<std::int64_t> ReadBackKey(TStatementLease& statement);
    // Whether the engine's key of the row it just inserted as id is its row
    // id, so that the ids that follow can be given; asked once.
    bool KeyIsRowId(std::int64_t id);
    void WriteHeld();

    TADOConnection& FConnection;
    std::string FTable;
    TFieldDefs FDefs;
    std::vector<int> FKeyColumns;
    bool FSqlite;
    std::map<std::pair<TTextKind, std::vector<bool>>, TWriteText> FTexts;
    std::map<const TWriteText*, std::unique_ptr<TStatementLease>> FLeases;
    bool FInBatch = false;
    int FRowsPerStatement = 1;
    std::optional<bool> FKeyIsRowId;
    std::optional<std::int64_t> FNextKey; // the id the next new row takes, when known
    std::vector<bool> FHeldColumns;
    std::vector<TRowPtr> FHeld; // new rows not yet written, their keys following FNextKey's
    std::int64_t FFirstHeldKey = 0;
};

#pragma once
// ADO-style connection strings ("Key=Value;Key=Value") and their
// translation to the engines we have: SQLite files and ODBC (FreeTDS for
// SQL Server, or any "Driver=..." string as it stands).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Ordered key/value pairs; keys compare without ASCII case; a value may be
// quoted with " or ' (a doubled quote inside stands for itself).
class TConnectionStringItems {
public:
    static TConnectionStringItems Parse(std::string_view text);
    std::string Value(std::string_view key) const; // "" when absent
    bool Has(std::string_view key) const;
    const std::vector<std::pair<std::string, std::string>>& Items() const { return FItems; }

private:
    std::vector<std::pair<std::string, std::string>> FItems;
};

enum class TDbEngine { Sqlite, Odbc };

struct TConnectionTarget {
    TDbEngine Engine = TDbEngine::Sqlite;
    // SQLite: the file path. ODBC: the full ODBC connection string.
    std::string DatabaseName;
    // SQLite: the file must exist already (the Jet provider never creates
    // one); the embedded engine creates its file and folder on first use.
    bool MustExist = true;
    // The catalog named by the string ("Initial Catalog"), "" when none.
    std::string Catalog;
};

// Raises EDatabaseError for an empty string or an unknown provider. A
// relative SQLite path is taken from the program folder.
TConnectionTarget TranslateConnectionString(std::string_view connectionString);

// The string with every password value replaced by "***" (for messages).
std::string MaskConnectionString(std::string_view connectionString);

// Connection strings in the ADO form and what each becomes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/db/connection_string.h"
#include "platform/db/db_error.h"

namespace {

struct TranslationCase {
    const char* Source; // where the expectation comes from
    const char* Input;
    TDbEngine Engine;
    const char* Database; // SQLite path (relative to SCALEMGR_HOME "/home/prog/") or ODBC string
    bool MustExist;
};

const TranslationCase TranslationCases[] = {
    {"local database template of the start-up (Jet provider)",
     "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data/DB/maindata.mdb;Persist Security Info=False",
     TDbEngine::Sqlite, "/data/DB/maindata.mdb", true},
    {"Jet with a Windows path and a relative file", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=DB\\maindata.mdb",
     TDbEngine::Sqlite, "/home/prog/DB/maindata.mdb", true},
    {"the sales database's default: the embedded engine, relative to the program folder",
     "Provider=SQLite;Data Source=DB/DBPOS.db", TDbEngine::Sqlite, "/home/prog/DB/DBPOS.db", false},
    {"transaction manager's master string: integrated sign-on to the local server",
     "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Initial Catalog=master;Data Source=.",
     TDbEngine::Odbc, "Driver={FreeTDS};Server=localhost;Database=master;Trusted_Connection=Yes;ClientCharset=UTF-8",
     false},
    {"SQL Server sign-on with user and password, host and port",
     "Provider=SQLNCLI11;Data Source=pos-server,1433;Initial Catalog=DBPOS;User ID=sa;Password=secret", TDbEngine::Odbc,
     "Driver={FreeTDS};Server=pos-server;Port=1433;Database=DBPOS;UID=sa;PWD=secret;ClientCharset=UTF-8", false},
    {"quoted password holding a semicolon is braced for ODBC",
     "Provider=MSOLEDBSQL;Data Source=srv\\SQLEXPRESS;Initial Catalog=DBPOS;User ID=u;Password=\"a;b\"",
     TDbEngine::Odbc, "Driver={FreeTDS};Server=srv\\SQLEXPRESS;Database=DBPOS;UID=u;PWD={a;b};ClientCharset=UTF-8",
     false},
    {"a plain ODBC string passes as it stands",
     "Driver=/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so;Database=/tmp/x.db", TDbEngine::Odbc,
     "Driver=/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so;Database=/tmp/x.db", false},
    {"ODBC through the OLE DB bridge provider", "Provider=MSDASQL;DSN=Sales;UID=u", TDbEngine::Odbc, "DSN=Sales;UID=u",
     false},
};

} // namespace

TEST(DbConnectionString, TranslationTable)
{
    setenv("SCALEMGR_HOME", "/home/prog", 1);
    for (const TranslationCase& c : TranslationCases) {
        SCOPED_TRACE(c.Source);
        TConnectionTarget t = TranslateConnectionString(c.Input);
        EXPECT_EQ(t.Engine, c.Engine);
        EXPECT_EQ(t.DatabaseName, c.Database);
        if (c.Engine == TDbEngine::Sqlite) {
            EXPECT_EQ(t.MustExist, c.MustExist);
        }
    }
    unsetenv("SCALEMGR_HOME");
}

TEST(DbConnectionString, RefusesWhatCannotBeReached)
{
    const char* refused[] = {"", "   ", "Provider=MSDAORA;Data Source=orcl", "Data Source=x.db",
                             "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False"};
    for (const char* s : refused) {
        SCOPED_TRACE(s);
        EXPECT_THROW(TranslateConnectionString(s), EDatabaseError);
    }
}

TEST(DbConnectionString, PasswordsAreMaskedInMessages)
{
    EXPECT_EQ(MaskConnectionString("Provider=SQLOLEDB.1;User ID=sa;Password=secret;Data Source=s"),
              "Provider=SQLOLEDB.1;User ID=sa;Password=***;Data Source=s");
    EXPECT_EQ(MaskConnectionString("Driver=x;PWD=p;UID=u"), "Driver=x;PWD=***;UID=u");
}

TEST(DbConnectionString, ItemsKeepQuotedValues)
{
    auto items = TConnectionStringItems::Parse(" Provider = SQLOLEDB.1 ; Password='it''s;x' ;Initial Catalog=DB ");
    EXPECT_EQ(items.Value("provider"), "SQLOLEDB.1");
    EXPECT_EQ(items.Value("PASSWORD"), "it's;x");
    EXPECT_EQ(items.Value("Initial Catalog"), "DB");
    EXPECT_FALSE(items.Has("User ID"));
}

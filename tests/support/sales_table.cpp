#include "tests/support/sales_table.h"

#include "core/sales_database.h"
#include "platform/db/connection.h"

void CreateSalesTable(const std::string& connectionString)
{
    TADOConnection setup;
    setup.SetLoginPrompt(false);
    setup.SetConnectionString(connectionString);
    setup.Open();
    for (const std::string& batch : SqlScriptBatches(LoadSalesScript("crtbas_sqlite")))
        setup.Execute(batch);
    setup.Close();
}

#pragma once
// A database file with the sales table POS_SCALE and the commodity table
// BAS_PLU_MAIN filled with sample rows, for rendering the stored reports.
#include <string>

#include "core/local_database_template.h"
#include "core/resource_routines.h"
#include "core/sales_database.h"
#include "platform/db/connection.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/format.h"
#include "platform/rtl/sys_utils.h"

namespace sample_database {

// Sales: PID 1..3, CID 1..2, PLU 1..4 cycling; QTY 1.25, PRC 12.5, AMT
// 15.63, DIS 0.5 each; one sale a minute from 2024-03-05 14:00.
// Commodities: PLU 1..commodities, "商品n", price n + 0.5.
inline void Create(const std::string& file, int sales, int commodities, bool withSales = true,
                   bool withCommodities = true)
{
    TADOConnection c;
    c.SetConnectionString("Provider=SQLite;Data Source=" + file);
    c.SetLoginPrompt(false);
    c.Open();
    if (withSales) {
        for (const std::string& batch : SqlScriptBatches(LoadSalesScript("crtbas_sqlite")))
            c.Execute(batch);
        for (int i = 0; i < sales; ++i) {
            const int plu = i % 4 + 1;
            c.Execute("insert into POS_SCALE (HUID, DAT, PORT, PID, CID, PLU, PLUNO, PLUNAME, QTY, PRC, AMT, DIS) "
                      "values (:HUID, :DAT, 12, :PID, :CID, :PLU, :PLUNO, :PLUNAME, 1.25, 12.5, 15.63, 0.5)",
                      {{"HUID", TFieldValue::Integer(i + 1)},
                       {"DAT", TFieldValue::DateTime(EncodeDate(2024, 3, 5) + EncodeTime(14, 0, 0, 0) + i / 1440.0)},
                       {"PID", TFieldValue::Integer(i % 3 + 1)},
                       {"CID", TFieldValue::Integer(i % 2 + 1)},
                       {"PLU", TFieldValue::Integer(plu)},
                       {"PLUNO", TFieldValue::Text(Format("P%.4d", plu))},
                       {"PLUNAME", TFieldValue::Text(Format("商品%d", plu))}});
        }
    }
    if (withCommodities) {
        InitLocalDatabaseTemplate();
        std::string schema; // without its comment lines, which hold semicolons
        for (const std::string& line : SplitString(ResourceBytes("maindata.sql"), '\n'))
            if (!StartsText("--", Trim(line)))
                schema += line + "\n";
        for (const std::string& statement : SplitString(schema, ';'))
            if (!Trim(statement).empty())
                c.Execute(statement);
        for (int i = 1; i <= commodities; ++i)
            c.Execute("insert into BAS_PLU_MAIN (DPTID, PLU, PLUNAME, SLPRC) values (1, :PLU, :NAME, :PRICE)",
                      {{"PLU", TFieldValue::Integer(i)},
                       {"NAME", TFieldValue::Text(Format("商品%d", i))},
                       {"PRICE", TFieldValue::Text(Format("%d.5", i))}});
    }
}

} // namespace sample_database

#pragma once
// A window that owns reports in tests: named data sets with their fields
// (PLU integer, PLUNAME text, SLPRC money, DAT date and time), a few rows
// each, one data source per data set, answered in order.
#include <memory>
#include <string>
#include <vector>

#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/rtl/component.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/format.h"
#include "platform/ui/forms.h"
#include "reports/report_owner.h"

class TTestReportOwner : public TComponent, public TReportOwner {
public:
    explicit TTestReportOwner(std::vector<std::string> dataSets, int rows = 3) : TComponent(nullptr)
    {
        EnsureApplication();
        SetName("frm_Test");
        for (const std::string& n : dataSets) {
            TFieldDefs defs;
            defs.Add(TFieldDef{"PLU", TFieldType::ftInteger});
            defs.Add(TFieldDef{"PLUNAME", TFieldType::ftString, 20});
            defs.Add(TFieldDef{"SLPRC", TFieldType::ftCurrency});
            defs.Add(TFieldDef{"DAT", TFieldType::ftDateTime});
            auto& d = FDataSets.emplace_back(std::make_unique<TDataSet>());
            d->SetName(n);
            d->CreateDataSet(defs);
            for (int i = 1; i <= rows; ++i) {
                d->Append();
                d->FieldByName("PLU").SetAsInteger(i);
                d->FieldByName("PLUNAME").SetAsString(Format("商品%d", i));
                d->FieldByName("SLPRC").SetAsString(Format("%d.5", i));
                d->FieldByName("DAT").SetAsDateTime(EncodeDate(2024, 3, i));
                d->Post();
            }
            d->First();
            FSources.emplace_back(std::make_unique<TDataSource>(d.get()));
        }
    }

    TComponent& ReportComponentOwner() override { return *this; }
    void ReportDispatch(TReportOwnerMessage& Message) override
    {
        std::vector<TDataSet*> sets;
        std::vector<TDataSource*> sources;
        for (auto& d : FDataSets)
            sets.push_back(d.get());
        for (auto& s : FSources)
            sources.push_back(s.get());
        AnswerReportDataSets(Message, sets, sources);
    }

    TDataSet& DataSet(int i) { return *FDataSets[std::size_t(i)]; }

private:
    std::vector<std::unique_ptr<TDataSet>> FDataSets;
    std::vector<std::unique_ptr<TDataSource>> FSources;
};

#pragma once
// The window a report reads when it is rendered from a database file: one
// view of the sales table or of the commodity table, under the data set
// name the template's data band uses, answering the report's requests as
// the program's windows do.
#include <memory>
#include <string>

#include "platform/db/ado_dataset.h"
#include "platform/db/connection.h"
#include "platform/db/data_source.h"
#include "platform/rtl/component.h"
#include "reports/report_owner.h"

class TRenderOwner : public TComponent, public TReportOwner {
public:
    // Opens the view that DataSetName stands for on the SQLite file
    // DatabaseFile. Raises Exception for a missing file, an unknown data
    // set name or a missing table.
    TRenderOwner(const std::string& DatabaseFile, const std::string& DataSetName);

    TComponent& ReportComponentOwner() override { return *this; }
    void ReportDispatch(TReportOwnerMessage& Message) override;
    TDataSet& View() { return FView; }

private:
    TADOConnection FConnection;
    TADODataSet FView;
    TDataSource FSource;
};

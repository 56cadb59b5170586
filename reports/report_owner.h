#pragma once
// How a report gets its data: it asks the window that owns it, through
// messages delivered synchronously, for the data sets whose fields it may
// use, the data sets that may drive its bands (their names are the names
// templates use), the data sources behind them, and for named variables.
// The three data-set answers are parallel lists: one position, one data set.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/report/report_engine.h"

class TComponent;
class TDataSet;
class TDataSource;

constexpr unsigned FRM_FIELDDATASETS = 2037; // WParam: TReportDataSetList*, empty
constexpr unsigned FRM_DATASOURCES = 2038;   // WParam: TReportDataSourceList*, empty
constexpr unsigned FRM_BANDDATASETS = 2039;  // WParam: TReportDataSetList*, empty
constexpr unsigned FRM_VARIABLENAMES = 2047; // WParam: TReportNameList*, empty
constexpr unsigned FRM_VARIABLEVALUE = 2048; // WParam: const std::string* name; LParam: std::string* slot

using TReportDataSetList = std::vector<TDataSet*>;
using TReportDataSourceList = std::vector<TDataSource*>;
using TReportNameList = std::vector<std::string>;

struct TReportOwnerMessage {
    unsigned Msg = 0;
    std::intptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0; // not used
};

// The payload of each message, typed.
TReportDataSetList& ReportDataSetList(const TReportOwnerMessage& Message);
TReportDataSourceList& ReportDataSourceList(const TReportOwnerMessage& Message);
TReportNameList& ReportNameList(const TReportOwnerMessage& Message);
const std::string& ReportVariableName(const TReportOwnerMessage& Message);
std::string& ReportVariableSlot(const TReportOwnerMessage& Message);

// What a report needs of the window that owns it.
class TReportOwner {
public:
    virtual ~TReportOwner() = default;
    // Owns the report data sources made for a report, named "fr" + the data
    // set's name, so the engine finds them among the window's components.
    virtual TComponent& ReportComponentOwner() = 0;
    // Called directly; the answer is complete when it returns. An owner
    // that does not handle a message leaves its list or slot empty.
    virtual void ReportDispatch(TReportOwnerMessage& Message) = 0;
};

// The data-set answers of an owner that offers these data sets with these
// data sources (one each, same order): true when Message was one of them.
bool AnswerReportDataSets(TReportOwnerMessage& Message, std::span<TDataSet* const> DataSets,
                          std::span<TDataSource* const> DataSources);

// A report created for Owner: the field and band data sets, one report
// data source per data source the owner gives, and its variable names,
// asked in that order. Without an owner nothing is asked and the lists
// stay empty. Raises EComponentError when the owner already owns a
// component of a report data source's name.
std::unique_ptr<TfrReport> CreateOwnedReport(TReportOwner* Owner);

#pragma once
// The exports' tests: a small sales dataset whose values are the hard
// cases (separators, quotes, line breaks, Chinese text, empty values,
// negative and large numbers, dates), and the independent readers that
// read an exported file back (read_export.py beside this file).
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/db/dataset.h"
#include "platform/rtl/date_time.h"
#include "tests/platform/db_test_support.h"

inline TFieldDef ExportFieldDef(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = name;
    d.DataType = type;
    d.Size = size;
    return d;
}

// Gives the empty dataset its fields.
inline void CreateFields(TDataSet& ds, std::initializer_list<TFieldDef> fields)
{
    TFieldDefs defs;
    for (const TFieldDef& d : fields)
        defs.Add(d);
    ds.CreateDataSet(defs);
}

// Exports the dataset to the file with a new exporter of kind E.
template <class E>
void ExportWith(const std::string& fileName, TDataSet& ds)
{
    E exporter(nullptr);
    exporter.SetFileName(fileName);
    exporter.ExportDataSet(nullptr, &ds);
}

// Columns PLU, PLUNAME, SLPRC, QTY, BIG, SDATE, BDATE, STIME are exported
// by every kind (STIME not by dBase); PAID (Boolean) and the hidden NOTE never.
inline std::unique_ptr<TDataSet> MakeSalesDataSet()
{
    TFieldDefs defs;
    defs.Add(ExportFieldDef("PLU", TFieldType::ftInteger));
    defs.Add(ExportFieldDef("PLUNAME", TFieldType::ftString, 40));
    defs.Add(ExportFieldDef("SLPRC", TFieldType::ftCurrency));
    defs.Add(ExportFieldDef("QTY", TFieldType::ftFloat));
    defs.Add(ExportFieldDef("BIG", TFieldType::ftLargeint));
    defs.Add(ExportFieldDef("SDATE", TFieldType::ftDateTime));
    defs.Add(ExportFieldDef("BDATE", TFieldType::ftDate));
    defs.Add(ExportFieldDef("STIME", TFieldType::ftTime));
    defs.Add(ExportFieldDef("PAID", TFieldType::ftBoolean));
    defs.Add(ExportFieldDef("NOTE", TFieldType::ftString, 20));
    auto ds = std::make_unique<TDataSet>();
    ds->SetName("ads_Serial");
    ds->CreateDataSet(defs);
    ds->FieldByName("PLUNAME").SetDisplayLabel("商品名称, \"品名\"");
    ds->FieldByName("SLPRC").SetDisplayLabel("单价");
    ds->FieldByName("NOTE").SetVisible(false);
    auto row = [&](std::int64_t plu, const char* name, const char* price, const double* qty, const std::int64_t* big,
                   TDateTime sdate, TDateTime bdate, TDateTime stime) {
        ds->Append();
        ds->FieldByName("PLU").SetAsInteger(plu);
        if (name)
            ds->FieldByName("PLUNAME").SetAsString(name);
        if (price)
            ds->FieldByName("SLPRC").SetAsCurrency(Currency::FromString(price));
        if (qty)
            ds->FieldByName("QTY").SetAsFloat(*qty);
        if (big)
            ds->FieldByName("BIG").SetAsInteger(*big);
        if (sdate >= 0)
            ds->FieldByName("SDATE").SetAsDateTime(sdate);
        if (bdate >= 0)
            ds->FieldByName("BDATE").SetAsDateTime(bdate);
        if (stime >= 0)
            ds->FieldByName("STIME").SetAsDateTime(stime);
        ds->FieldByName("PAID").SetAsBoolean(true);
        ds->FieldByName("NOTE").SetAsString("hidden");
        ds->Post();
    };
    const double q1 = 1.25, q2 = -3.14159, q4 = 1e10;
    const std::int64_t b1 = 5, b2 = -9000000000, b4 = 123456789012;
    row(1, "苹果, 红富士", "12.5", &q1, &b1, EncodeDate(2010, 12, 31) + EncodeTime(8, 30, 5, 0),
        EncodeDate(2010, 12, 31), EncodeTime(8, 30, 5, 0));
    row(-5, "他说 \"好\"", "-0.01", &q2, &b2, -1, -1, -1);
    row(536870912, "第一行\r\n第二行", nullptr, nullptr, nullptr, EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 59, 0),
        EncodeDate(1999, 1, 1), EncodeTime(0, 0, 0, 0));
    row(42, nullptr, "99999999.9999", &q4, &b4, -1, -1, -1);
    ds->First();
    return ds;
}

// The reader's answer as JSON; the test fails when the reader does.
inline QJsonDocument ReadBack(const std::string& kind, const std::string& file, const std::string& table = "")
{
    const char* data = std::getenv("SCALEMGR_TEST_DATA");
    std::filesystem::path script =
        std::filesystem::path(data ? data : "tests/export/data").parent_path() / "read_export.py";
    // Debian's interpreter, which has the readers the CI machine installs.
    std::string command = "/usr/bin/python3 '" + script.string() + "' " + kind + " '" + file + "' '" + table + "' 2>&1";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, n);
        int status = ::pclose(pipe);
        EXPECT_EQ(status, 0) << command << "\n" << output;
    } else {
        ADD_FAILURE() << "cannot run " << command;
    }
    QJsonParseError error{};
    QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(output), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << output;
    return doc;
}

// A number cell of the reader's answer.
inline QJsonValue Num(double value) { return QJsonObject{{"number", value}}; }
inline QJsonValue Str(const char* text) { return QJsonValue(QString::fromUtf8(text)); }

// Failing comparisons show the JSON.
inline void PrintTo(const QJsonArray& value, std::ostream* os)
{
    *os << QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString();
}
inline void PrintTo(const QJsonValue& value, std::ostream* os)
{
    *os << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

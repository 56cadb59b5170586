#pragma once
// What the sales tests share: the weighed sale of the record table (as the
// scale sends it and as it is decoded), a temporary program folder for the
// embedded sales database, and a reader of that database with a connection
// of its own, independent of the layer under test.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/tran_record.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/streams.h"
#include "tools/scale-simulator/scale_fixtures.h"

// A sale of scale 12, cashier 5, department 3, PLU 1001, item number 4321,
// "猪肉", on 1 December 2010 at 09:30:05, under the key HUID, DUID.
inline SalesRecordFields SaleFields(std::uint16_t huid, std::uint16_t duid)
{
    SalesRecordFields f;
    f.huid = huid;
    f.duid = duid;
    f.dptid = 3;
    f.plu = 1001;
    f.day = 1;
    f.month = 12;
    f.year = 2010;
    f.hhmmss = 93005;
    f.cid = 5;
    f.pid = 12;
    f.pluNo = {0x21, 0x43, 0, 0, 0, 0, 0, 0};
    f.name = Utf8ToGbk("猪肉");
    return f;
}

// The weighed sale of the record table: 1250 g at 12.80, amount 16.00.
inline SalesRecordFields WeighedSaleFields(std::uint16_t huid, std::uint16_t duid)
{
    SalesRecordFields f = SaleFields(huid, duid);
    f.flags = 0x100;
    f.grams = 1250;
    f.price = 1280;
    f.amount = 1600;
    return f;
}

// The weighed sale HUID 7, DUID 2 as collected from the scale at port 2023.
inline TTranRecord WeighedTranRecord()
{
    TMemoryStream stream(MakeSalesRecord(WeighedSaleFields(7, 2)));
    TTranRecord r;
    ReadTranRecord(stream, r);
    r.PORT = 23;
    return r;
}

// The test's own program folder ($SCALEMGR_HOME), where the embedded sales
// database "DB/DBPOS.db" is made; the previous folder comes back after it.
class SalesFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FOldHome = std::getenv("SCALEMGR_HOME") ? std::getenv("SCALEMGR_HOME") : "";
        setenv("SCALEMGR_HOME", FDir.path().toUtf8().constData(), 1);
    }
    void TearDown() override
    {
        if (FOldHome.empty())
            unsetenv("SCALEMGR_HOME");
        else
            setenv("SCALEMGR_HOME", FOldHome.c_str(), 1);
    }
    QString DbPath() const { return FDir.path() + "/DB/DBPOS.db"; }

    QTemporaryDir FDir;
    std::string FOldHome;
};

// Reads a database file with a connection of its own.
class SqliteReader {
public:
    explicit SqliteReader(const QString& path) : FName("reader-" + path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", FName);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
    }
    ~SqliteReader() { QSqlDatabase::removeDatabase(FName); }
    SqliteReader(const SqliteReader&) = delete;
    SqliteReader& operator=(const SqliteReader&) = delete;

    const QString& ConnectionName() const { return FName; }
    QSqlQuery Query(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(FName));
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q;
    }
    // The rows of the sales table, -1 when it cannot be counted.
    int Count()
    {
        auto q = Query("select count(*) from POS_SCALE");
        return q.next() ? q.value(0).toInt() : -1;
    }

private:
    QString FName;
};

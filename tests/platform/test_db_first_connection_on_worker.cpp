// A process whose first engine connection is opened on a worker thread (a
// command-line job, a test) must still take its own main thread for the
// main thread and end cleanly.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

#include <cstdlib>
#include <thread>

#include "platform/db/ado_dataset.h"
#include "platform/db/connection.h"
#include "tests/platform/db_test_support.h"

namespace {

bool WarnedOfAnotherMainThread = false;

// Exits 0 when the rows were read, Qt took no other thread for the main
// thread, and (through the exit handlers) nothing freed was touched.
int UseDatabaseOnAWorkerOnly()
{
    int rows = -1;
    {
        TempFolder folder;
        TADOConnection connection;
        connection.SetLoginPrompt(false);
        connection.SetConnectionString("Provider=SQLite;Data Source=" + folder.File("worker.db"));
        std::thread worker([&] {
            connection.Execute("create table T (ID integer primary key, NAME varchar(20))");
            connection.Execute("insert into T (NAME) values ('one')");
            TADODataSet ds;
            ds.SetConnection(&connection);
            ds.SetCommandText("select * from T");
            ds.Open();
            rows = ds.RecordCount();
        });
        worker.join();
    }
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (text.contains("main() thread"))
            WarnedOfAnotherMainThread = true;
    });
    {
        int argc = 1;
        char name[] = "platform_tests";
        char* argv[] = {name, nullptr};
        QCoreApplication application(argc, argv);
    }
    qInstallMessageHandler(nullptr);
    if (WarnedOfAnotherMainThread)
        return 2;
    return rows == 1 ? 0 : 1;
}

} // namespace

TEST(DbFirstConnectionOnWorker, TheMainThreadStaysTheMainThreadAndTheProcessEndsCleanly)
{
    // A process of its own, so that the worker's connection is its first
    // use of the engine (and of Qt).
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(UseDatabaseOnAWorkerOnly()), ::testing::ExitedWithCode(0), "");
}

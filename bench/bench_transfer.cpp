// Throughput of the PLU download and of the sales collection against the
// scale simulator, each compared in the same run with a bare loop that moves
// the same records over a plain socket. Scales 180 to 197.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "core/config.h"
#include "core/download_plu_dataset_threads.h"
#include "core/plu_record.h"
#include "core/scale_protocol.h"
#include "core/upload_tran_data_thread.h"
#include "platform/rtl/exception.h"
#include "tests/support/commodity_fixture.h"
#include "tests/support/simulated_scale.h"
#include "tests/support/worker_harness.h"

namespace {

constexpr int Records = 10000;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

std::vector<CommodityRow> Commodities()
{
    std::vector<CommodityRow> rows;
    rows.reserve(Records);
    for (int i = 1; i <= Records; ++i)
        rows.push_back({i, 1, 50001, "Commodity " + std::to_string(i), "12.34"});
    return rows;
}

// A plain blocking socket to a simulated scale.
class BareSocket {
public:
    BareSocket(const std::string& host, std::uint16_t port) : FFd(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        ::inet_pton(AF_INET, host.c_str(), &a.sin_addr);
        if (::connect(FFd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
            throw Exception("bare connect failed");
        int one = 1;
        ::setsockopt(FFd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    ~BareSocket() { ::close(FFd); }
    void Send(const std::string& bytes)
    {
        if (::send(FFd, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size()))
            throw Exception("bare send failed");
    }
    std::string Receive(std::size_t count)
    {
        std::string out(count, '\0');
        std::size_t got = 0;
        while (got < count) {
            const ssize_t n = ::recv(FFd, out.data() + got, count - got, 0);
            if (n <= 0)
                throw Exception("bare receive failed");
            got += static_cast<std::size_t>(n);
        }
        return out;
    }
    // A record reply, or "" for the no-record byte (the simulator then stays silent).
    std::string ReceiveRecord()
    {
        std::string head = Receive(1);
        if (static_cast<std::uint8_t>(head[0]) == ScaleNoRecord)
            return "";
        head += Receive(5);
        const std::size_t length = static_cast<std::uint8_t>(head[4]) | static_cast<std::uint8_t>(head[5]) << 8;
        return head + Receive(length - 6);
    }

private:
    int FFd;
};

void BareDownload(const std::string& host, std::uint16_t port, const std::vector<std::string>& records)
{
    BareSocket s(host, port);
    for (const std::string& r : records) {
        s.Send(std::string("\xF1\x25", 2) + r);
        s.Receive(1);
    }
}

std::vector<std::string> BuiltRecords(TDataSet& data)
{
    std::vector<std::string> out;
    for (data.First(); !data.Eof(); data.Next()) {
        TMemoryStream s;
        BuildPLURecord(data, s, 4, 3, 3);
        out.push_back(s.Bytes());
    }
    return out;
}

void ReportRates(benchmark::State& state, double workerSeconds, double bareSeconds, int records)
{
    state.counters["worker_records_per_s"] = records / workerSeconds;
    state.counters["bare_records_per_s"] = records / bareSeconds;
    state.counters["worker_to_bare_ratio"] = bareSeconds / workerSeconds;
}

void BM_AllDownload(benchmark::State& state)
{
    const int scaleCount = static_cast<int>(state.range(0));
    TestConfig config(1, 0);
    config->SetThreadCount(static_cast<std::uint8_t>(scaleCount));
    const int first = scaleCount == 1 ? 180 : 181;
    std::vector<std::unique_ptr<SimulatedScale>> scales;
    for (int i = 0; i < scaleCount; ++i) {
        scales.push_back(std::make_unique<SimulatedScale>(first + i));
        scales.back()->Sim().PutRecord(ScaleFileVersion, MakeVersionRecord(100832));
    }
    auto data = MakeCommodityDataSet(Commodities());
    const std::vector<std::string> records = BuiltRecords(*data);
    const TStringList depts{"1"};
    double workerTotal = 0, bareTotal = 0;
    for (auto _ : state) {
        TPLUDownloadParam param{data.get(), 0, nullptr};
        std::vector<TDownloadPLUAllThread*> workers;
        for (auto& s : scales) {
            s->Sim().ClearRequestLog();
            workers.push_back(new TDownloadPLUAllThread(s->Host(), s->Port(), &depts, TThreadParam(&param)));
        }
        const auto start = Clock::now();
        // All workers at once, as the main window starts them with ThreadCount 16.
        int done = 0;
        for (std::size_t i = 0; i < workers.size(); ++i) {
            workers[i]->OnTerminate = [&done](TThread*) { ++done; };
            workers[i]->Resume();
        }
        WaitUntil([&] { return done == scaleCount; });
        const double workerSeconds = Seconds(Clock::now() - start);

        const auto bareStart = Clock::now();
        std::vector<std::thread> bare;
        for (auto& s : scales)
            bare.emplace_back([&s, &records] { BareDownload(s->Host(), s->Port(), records); });
        for (auto& t : bare)
            t.join();
        const double bareSeconds = Seconds(Clock::now() - bareStart);
        state.SetIterationTime(workerSeconds);
        workerTotal += workerSeconds;
        bareTotal += bareSeconds;
        if (scales[0]->Sim().RecordCount(ScaleFilePLU) != static_cast<std::size_t>(Records))
            state.SkipWithError("the scale did not receive every record");
    }
    ReportRates(state, workerTotal, bareTotal, Records * scaleCount * static_cast<int>(state.iterations()));
}
BENCHMARK(BM_AllDownload)->Arg(1)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

std::string SaleRecord(int i)
{
    SalesRecordFields f;
    f.huid = static_cast<std::uint16_t>(i / 100 + 1);
    f.duid = static_cast<std::uint16_t>(i % 100 + 1);
    f.dptid = 1;
    f.plu = static_cast<std::uint32_t>(i % 1000 + 1);
    f.day = static_cast<std::uint8_t>(1 + i / 1440);
    f.month = 3;
    f.year = 2024;
    f.hhmmss = static_cast<std::uint32_t>((i / 60 % 24) * 10000 + (i % 60) * 100);
    f.flags = 0x100;
    f.grams = 1250;
    f.price = 1280;
    f.amount = 1600;
    f.pid = 1;
    f.pluNo = {0x21, 0x43, 0, 0, 0, 0, 0, 0};
    f.name = "Commodity";
    return MakeSalesRecord(f);
}

// The same work without the worker: walk, insert each row, delete it.
void BareCollect(SimulatedScale& scale, const QString& dbFile)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bare");
        db.setDatabaseName(dbFile);
        db.open();
        QSqlQuery create(db);
        create.exec("pragma journal_mode = wal");
        create.exec("create table if not exists BARE (HUID integer, DUID integer, DAT datetime, QTY numeric)");
        QSqlQuery insert(db);
        insert.prepare("insert into BARE (HUID, DUID, DAT, QTY) values (?, ?, ?, ?)");
        BareSocket s(scale.Host(), scale.Port());
        std::vector<std::string> records;
        std::uint32_t key = 0;
        for (;;) {
            std::string request("\xF7\x51", 2);
            request.append(reinterpret_cast<const char*>(&key), 4);
            s.Send(request);
            std::string r = s.ReceiveRecord();
            if (r.empty())
                break;
            std::memcpy(&key, r.data(), 4);
            records.push_back(std::move(r));
        }
        for (const std::string& r : records) {
            insert.addBindValue(static_cast<std::uint8_t>(r[2]));
            insert.addBindValue(static_cast<std::uint8_t>(r[0]));
            insert.addBindValue(QString("2024-03-01 00:00:00"));
            insert.addBindValue(1.25);
            insert.exec();
            std::string request("\xF3\x51", 2);
            request.append(r.data(), 4);
            s.Send(request);
            s.Receive(1);
        }
    }
    QSqlDatabase::removeDatabase("bare");
}

void BM_CollectSales(benchmark::State& state)
{
    QTemporaryDir dir;
    setenv("SCALEMGR_HOME", dir.path().toUtf8().constData(), 1);
    TestConfig config(1, 0);
    SimulatedScale scale(197);
    std::vector<std::string> sales;
    for (int i = 0; i < Records; ++i)
        sales.push_back(SaleRecord(i));
    double workerTotal = 0, bareTotal = 0;
    for (auto _ : state) {
        QFile::remove(dir.path() + "/DB/DBPOS.db");
        for (const std::string& r : sales)
            scale.Sim().PutRecord(ScaleFileSales, r);
        scale.Sim().ClearRequestLog();
        WorkerRecorder rec;
        const auto start = Clock::now();
        rec.Run(new TUploadTranDataThread(scale.Host(), scale.Port(), nullptr, TThreadParam()), 600000);
        const double workerSeconds = Seconds(Clock::now() - start);
        if (scale.Sim().RecordCount(ScaleFileSales) != 0 || !rec.Errors().empty())
            state.SkipWithError("the collection did not take every sale");

        for (const std::string& r : sales)
            scale.Sim().PutRecord(ScaleFileSales, r);
        QFile::remove(dir.path() + "/bare.db");
        const auto bareStart = Clock::now();
        BareCollect(scale, dir.path() + "/bare.db");
        const double bareSeconds = Seconds(Clock::now() - bareStart);
        state.SetIterationTime(workerSeconds);
        workerTotal += workerSeconds;
        bareTotal += bareSeconds;
    }
    ReportRates(state, workerTotal, bareTotal, Records * static_cast<int>(state.iterations()));
}
BENCHMARK(BM_CollectSales)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();

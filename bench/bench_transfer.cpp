// Throughput of the PLU download and of the sales collection against the
// scale simulator, each compared in the same run with a bare loop that moves
// the same records over a plain socket (the protocol's limit), plus the
// memory that sixteen download workers take over a large commodity table.
// Worker and bare loop alternate after a warm-up; the workers' progress is
// served on the main thread, as the main window serves it. Scales 180 to
// 197 in this process; 181 to 196 again in a child process for the memory
// case, so that the simulators' own records are not counted.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "core/byte_view.h"
#include "core/config.h"
#include "core/download_plu_dataset_threads.h"
#include "core/plu_record.h"
#include "core/sales_database.h"
#include "core/scale_protocol.h"
#include "core/tcp_client.h"
#include "core/upload_tran_data_thread.h"
#include "platform/rtl/exception.h"
#include "tests/support/commodity_fixture.h"
#include "tests/support/simulated_scale.h"
#include "tests/support/worker_harness.h"

namespace {

constexpr int Records = 10000;
constexpr int LargeRecords = 100000;
constexpr int SalesRecords = 3000; // each stored sale waits for the disk
constexpr int FirstScale = 181;    // 181 to 196 for sixteen scales, 180 for one
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

std::vector<CommodityRow> Commodities(int count)
{
    std::vector<CommodityRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        rows.push_back({i, 1, 50001, "Commodity " + std::to_string(i), "12.34"});
    return rows;
}

// A plain blocking socket to a simulated scale, with the options the
// program's client sets (a receive that waits one try long, Nagle left on).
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
        const timeval wait{SocketTryTimeoutMs / 1000, SocketTryTimeoutMs % 1000 * 1000};
        ::setsockopt(FFd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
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
    // A record reply, or "" for the no-record byte after the second of
    // silence that tells it from the first byte of a key.
    std::string ReceiveRecord()
    {
        std::string head = Receive(1);
        if (static_cast<std::uint8_t>(head[0]) == ScaleNoRecord) {
            pollfd p{FFd, POLLIN, 0};
            if (::poll(&p, 1, 1000) == 0)
                return "";
        }
        head += Receive(5);
        const std::size_t length = TByteView(head).U16(4);
        return head + Receive(length - 6);
    }

private:
    int FFd;
};

void BareDownload(const std::string& host, std::uint16_t port, const std::vector<std::string>& records)
{
    // What the protocol asks first: the version record, on a connection of
    // its own, which tells whether the PLU file must be cleared.
    {
        BareSocket version(host, port);
        version.Send(std::string("\xF0\xFD\x01\x00\x00\x00", 6));
        if (version.ReceiveRecord().empty())
            throw Exception("bare version read failed");
    }
    BareSocket s(host, port);
    for (const std::string& r : records) {
        s.Send(std::string("\xF1\x25", 2) + r);
        s.Receive(1);
    }
}

std::vector<std::string> BuiltRecords(TDataSet& data)
{
    std::vector<std::string> out;
    const TPLURecordBuilder builder(data, 4, 3, 3);
    for (data.First(); !data.Eof(); data.Next()) {
        TMemoryStream s;
        builder.Build(s);
        out.push_back(s.Bytes());
    }
    return out;
}

// Building every record as a worker does, without a socket: the encoding's
// share of a download.
double EncodeSeconds(TDataSet& data)
{
    const auto start = Clock::now();
    TMemoryStream s;
    const TPLURecordBuilder builder(data, 4, 3, 3);
    for (data.First(); !data.Eof(); data.Next()) {
        s.Clear();
        builder.Build(s);
    }
    benchmark::DoNotOptimize(s.Size());
    return Seconds(Clock::now() - start);
}

struct RunTimes {
    double Seconds = 0;
    std::vector<double> PerScale; // each scale's own time
    double SetupSeconds = 0;      // workers: the longest wait for the first attempt
};

double Spread(const std::vector<double>& perScale)
{
    const auto [fastest, slowest] = std::minmax_element(perScale.begin(), perScale.end());
    return *fastest > 0 ? *slowest / *fastest : 0;
}

// All workers at once, as the main window starts them with ThreadCount 16,
// with the progress handed to a handler on this (the main) thread.
RunTimes RunDownloadWorkers(const std::vector<std::pair<std::string, std::uint16_t>>& scales, TDataSet& data,
                            bool& failed)
{
    TPLUDownloadParam param{&data, 0, nullptr};
    const TStringList depts{"1"};
    std::vector<TDownloadThread*> workers;
    for (const auto& [host, port] : scales)
        workers.push_back(new TDownloadPLUAllThread(host, port, &depts, TThreadParam(&param)));
    RunTimes times;
    times.PerScale.assign(workers.size(), 0);
    std::vector<int> shownPercent(workers.size(), 0);
    std::size_t ended = 0;
    const auto start = Clock::now();
    for (std::size_t i = 0; i < workers.size(); ++i) {
        workers[i]->OnProgress = [&shownPercent, i](TDownloadThread*, const std::string&, std::uint16_t,
                                                    std::uint8_t percent) { shownPercent[i] = percent; };
        workers[i]->OnError = [&failed](TDownloadThread*, const std::string&, std::uint16_t, const std::string&) {
            failed = true;
        };
        workers[i]->OnFinished = [&times, &start, i](TDownloadThread*, const std::string&, std::uint16_t) {
            times.PerScale[i] = Seconds(Clock::now() - start);
        };
        workers[i]->OnStart = [&times, &start](TDownloadThread*, const std::string&, std::uint16_t) {
            times.SetupSeconds = std::max(times.SetupSeconds, Seconds(Clock::now() - start));
        };
        workers[i]->OnTerminate = [&ended](TThread*) { ++ended; };
    }
    for (TDownloadThread* w : workers)
        w->Resume();
    WaitUntil([&] { return ended == workers.size(); });
    times.Seconds = Seconds(Clock::now() - start);
    for (int percent : shownPercent)
        failed = failed || percent != 100;
    return times;
}

RunTimes RunBareDownloads(const std::vector<std::pair<std::string, std::uint16_t>>& scales,
                          const std::vector<std::string>& records)
{
    RunTimes times;
    times.PerScale.assign(scales.size(), 0);
    const auto start = Clock::now();
    std::vector<std::thread> bare;
    for (std::size_t i = 0; i < scales.size(); ++i)
        bare.emplace_back([&, i] {
            BareDownload(scales[i].first, scales[i].second, records);
            times.PerScale[i] = Seconds(Clock::now() - start);
        });
    for (auto& t : bare)
        t.join();
    times.Seconds = Seconds(Clock::now() - start);
    return times;
}

void BM_AllDownload(benchmark::State& state)
{
    const int scaleCount = static_cast<int>(state.range(0));
    TestConfig config(1, 0);
    config->SetThreadCount(static_cast<std::uint8_t>(scaleCount));
    const int first = scaleCount == 1 ? FirstScale - 1 : FirstScale;
    std::vector<std::unique_ptr<SimulatedScale>> scales;
    std::vector<std::pair<std::string, std::uint16_t>> addresses;
    for (int i = 0; i < scaleCount; ++i) {
        scales.push_back(std::make_unique<SimulatedScale>(first + i));
        scales.back()->Sim().PutRecord(ScaleFileVersion, MakeVersionRecord(100832));
        addresses.emplace_back(scales.back()->Host(), scales.back()->Port());
    }
    auto data = MakeCommodityDataSet(Commodities(Records));
    const std::vector<std::string> records = BuiltRecords(*data);
    bool failed = false;
    RunDownloadWorkers(addresses, *data, failed); // warm-up
    RunBareDownloads(addresses, records);
    double workerTotal = 0, bareTotal = 0, workerSpread = 0, bareSpread = 0, setupTotal = 0;
    int round = 0;
    for (auto _ : state) {
        for (auto& s : scales)
            s->Sim().ClearRequestLog();
        // Alternating which goes first evens out any drift of the machine.
        RunTimes worker, bare;
        if (round++ % 2 == 0) {
            worker = RunDownloadWorkers(addresses, *data, failed);
            bare = RunBareDownloads(addresses, records);
        } else {
            bare = RunBareDownloads(addresses, records);
            worker = RunDownloadWorkers(addresses, *data, failed);
        }
        state.SetIterationTime(worker.Seconds);
        workerTotal += worker.Seconds;
        bareTotal += bare.Seconds;
        setupTotal += worker.SetupSeconds;
        workerSpread = std::max(workerSpread, Spread(worker.PerScale));
        bareSpread = std::max(bareSpread, Spread(bare.PerScale));
    }
    if (failed || scales[0]->Sim().RecordCount(ScaleFilePLU) != static_cast<std::size_t>(Records))
        state.SkipWithError("a scale did not receive every record");
    const double sent = static_cast<double>(Records) * scaleCount * static_cast<double>(state.iterations());
    state.counters["worker_records_per_s"] = sent / workerTotal;
    state.counters["bare_records_per_s"] = sent / bareTotal;
    state.counters["encode_only_records_per_s"] = Records / EncodeSeconds(*data);
    state.counters["download_ratio"] = bareTotal / workerTotal;
    // Version check, copy and filters before the first record goes out.
    state.counters["worker_setup_ms"] = setupTotal * 1000 / static_cast<double>(state.iterations());
    if (scaleCount > 1) {
        // Slowest scale's time over the fastest's, the worst iteration.
        state.counters["worker_scale_spread"] = workerSpread;
        state.counters["bare_scale_spread"] = bareSpread;
    }
}
// One scale takes a quarter of a second a round: more rounds even out a
// shared machine's swings.
BENCHMARK(BM_AllDownload)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_AllDownload)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

// Resident and peak resident memory of this process, in bytes.
std::int64_t ProcStatusBytes(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::atoll(line.c_str() + std::strlen(key)) * 1024;
    return 0;
}
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Sixteen simulated scales in a child process (this very program, started
// with --serve-scales), so their records are not part of our memory.
class ScaleProcess {
public:
    ScaleProcess(int first, int count, const QString& versionFile)
    {
        QStringList args{"--serve-scales", QString::number(first), QString::number(count), versionFile};
        FProcess.start(QString::fromLocal8Bit("/proc/self/exe"), args);
        if (!FProcess.waitForStarted() || !FProcess.waitForReadyRead(10000))
            throw Exception("the scale process did not start");
    }
    ~ScaleProcess()
    {
        FProcess.closeWriteChannel(); // the child ends when its input ends
        if (!FProcess.waitForFinished(10000))
            FProcess.kill();
    }

private:
    QProcess FProcess;
};

int ServeScales(int first, int count, const char* versionFile)
{
    std::ifstream in(versionFile, std::ios::binary);
    const std::string version((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::unique_ptr<ScaleSimulator>> scales;
    for (int i = 0; i < count; ++i) {
        scales.push_back(std::make_unique<ScaleSimulator>(first + i));
        scales.back()->PutRecord(ScaleFileVersion, version);
        scales.back()->Start();
    }
    std::printf("ready\n");
    std::fflush(stdout);
    char c;
    while (::read(0, &c, 1) > 0) {
    }
    return 0;
}

void BM_AllDownloadMemory(benchmark::State& state)
{
    constexpr int scaleCount = 16;
    TestConfig config(1, 0);
    config->SetThreadCount(scaleCount);
    QTemporaryDir dir;
    const QString versionFile = dir.path() + "/version";
    {
        QFile f(versionFile);
        f.open(QIODevice::WriteOnly);
        const std::string v = MakeVersionRecord(100832);
        f.write(v.data(), static_cast<qint64>(v.size()));
    }
    ScaleProcess process(FirstScale, scaleCount, versionFile);
    std::vector<std::pair<std::string, std::uint16_t>> addresses;
    for (int i = 0; i < scaleCount; ++i)
        addresses.emplace_back("127.0.0." + std::to_string(FirstScale + i),
                               static_cast<std::uint16_t>(2000 + FirstScale + i));
    std::vector<CommodityRow> rows = Commodities(LargeRecords);
    ResetPeakMemory();
    const std::int64_t before = ProcStatusBytes("VmRSS:");
    auto data = MakeCommodityDataSet(rows);
    const std::int64_t datasetBytes = ProcStatusBytes("VmRSS:") - before;
    bool failed = false;
    double seconds = 0, peakBytes = 0;
    for (auto _ : state) {
        ResetPeakMemory();
        seconds += RunDownloadWorkers(addresses, *data, failed).Seconds;
        peakBytes = std::max<double>(peakBytes, static_cast<double>(ProcStatusBytes("VmHWM:") - before));
        state.SetIterationTime(seconds);
    }
    if (failed)
        state.SkipWithError("a scale did not receive every record");
    state.counters["dataset_MiB"] = static_cast<double>(datasetBytes) / (1 << 20);
    state.counters["peak_MiB"] = peakBytes / (1 << 20);
    state.counters["peak_to_dataset_ratio"] = peakBytes / static_cast<double>(datasetBytes);
    state.counters["worker_records_per_s"] =
        static_cast<double>(LargeRecords) * scaleCount * static_cast<double>(state.iterations()) / seconds;
}
BENCHMARK(BM_AllDownloadMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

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

// The same work without the worker: the same table and insert statement,
// the walk with its second of silence at the end, then per sale its insert
// and its delete on the scale.
void BareCollect(SimulatedScale& scale, const QString& dbFile)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bare");
        db.setDatabaseName(dbFile);
        db.open();
        QSqlQuery setup(db);
        setup.exec("pragma busy_timeout = 30000");
        setup.exec("pragma journal_mode = wal");
        for (const std::string& batch : SqlScriptBatches(LoadSalesScript("crtbas_sqlite")))
            setup.exec(QString::fromStdString(batch));
        // The statement with its named markers in positional form, bound in order.
        QString sql = SalesInsertSql;
        QStringList names;
        const QRegularExpression marker(":([A-Z]+)");
        for (auto it = marker.globalMatch(sql); it.hasNext();)
            names << it.next().captured(1);
        sql.replace(marker, "?");
        QSqlQuery insert(db);
        insert.prepare(sql);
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
            key = TByteView(r).U32(0);
            records.push_back(std::move(r));
        }
        for (const std::string& r : records) {
            const TByteView b(r);
            for (int i = 0; i < names.size(); ++i) {
                const QString& n = names[i];
                QVariant v;
                if (n == "HUID")
                    v = b.U16(2);
                else if (n == "DUID")
                    v = b.U16(0);
                else if (n == "DAT")
                    v = QString::asprintf("%04u-%02u-%02u %02u:%02u:00", b.U16(18), b.U8(17), b.U8(16),
                                          b.U24(20) / 10000, b.U24(20) / 100 % 100);
                else if (n == "PORT")
                    v = 197;
                else if (n == "PID")
                    v = b.U24(40);
                else if (n == "PLUNO")
                    v = QString("4321");
                else if (n == "PLUNAME")
                    v = QString::fromLatin1(r.data() + 68, 9);
                else if (n == "QTY")
                    v = b.U24(32) / 1000.0;
                else if (n == "PRC")
                    v = b.U24(24) / 100.0;
                else if (n == "AMT")
                    v = b.U24(28) / 100.0;
                else
                    v = 1;
                insert.bindValue(i, v);
            }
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
    for (int i = 0; i < SalesRecords; ++i)
        sales.push_back(SaleRecord(i));
    auto collect = [&]() {
        QFile::remove(dir.path() + "/DB/DBPOS.db");
        for (const std::string& r : sales)
            scale.Sim().PutRecord(ScaleFileSales, r);
        scale.Sim().ClearRequestLog();
        WorkerRecorder rec;
        const auto start = Clock::now();
        rec.Run(new TUploadTranDataThread(scale.Host(), scale.Port(), nullptr, TThreadParam()), 600000);
        const double seconds = Seconds(Clock::now() - start);
        if (scale.Sim().RecordCount(ScaleFileSales) != 0 || !rec.Errors().empty())
            state.SkipWithError("the collection did not take every sale");
        return seconds;
    };
    auto bare = [&]() {
        for (const std::string& r : sales)
            scale.Sim().PutRecord(ScaleFileSales, r);
        QFile::remove(dir.path() + "/bare.db");
        const auto start = Clock::now();
        BareCollect(scale, dir.path() + "/bare.db");
        return Seconds(Clock::now() - start);
    };
    collect(); // warm-up
    bare();
    double workerTotal = 0, bareTotal = 0;
    int round = 0;
    for (auto _ : state) {
        double workerSeconds = 0, bareSeconds = 0;
        if (round++ % 2 == 0) {
            workerSeconds = collect();
            bareSeconds = bare();
        } else {
            bareSeconds = bare();
            workerSeconds = collect();
        }
        state.SetIterationTime(workerSeconds);
        workerTotal += workerSeconds;
        bareTotal += bareSeconds;
    }
    const double collected = static_cast<double>(SalesRecords) * static_cast<double>(state.iterations());
    state.counters["worker_records_per_s"] = collected / workerTotal;
    state.counters["bare_records_per_s"] = collected / bareTotal;
    state.counters["sales_ratio"] = bareTotal / workerTotal;
}
BENCHMARK(BM_CollectSales)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--serve-scales") == 0)
        return ServeScales(std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The data grid over 100,000 commodities beside Qt's QTableView over an
// in-memory model with the same rows and columns, in the same run: open
// the data in the view and paint the first page, then page down 100 times,
// painting each page. paint_ratio = QTableView's time / ours (1.0 is as
// fast, higher is better). The vertical scroll bar's thumb dragged from the
// top to the end with the mouse: thumb_drag_ratio. Then an incremental
// search that finds nothing in the name column, walking all the rows,
// beside QTableView's keyboard search: search_miss_ratio.
#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableView>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "grid/sample_commodities.h"
#include "grid/x_db_grid.h"
#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_codes.h"
#include "tests/support/ui_test_support.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Rows = 100000;
constexpr int PageDowns = 100;
constexpr int ViewWidth = 800;
constexpr int ViewHeight = 600;

const std::vector<TSampleCommodity>& Commodities()
{
    static const std::vector<TSampleCommodity> rows = [] {
        std::vector<TSampleCommodity> out;
        out.reserve(Rows);
        for (int i = 0; i < Rows; ++i)
            out.push_back(SampleCommodity(i));
        return out;
    }();
    return rows;
}

struct Column {
    const char* Field;
    const char* Title;
    int Width;
};
constexpr Column Columns[] = {{"PLUNO", "编号", 60},         {"PLUNAME", "品名", 120},   {"PRICE", "单价", 70},
                              {"MEMBERPRICE", "会员价", 70}, {"UNIT", "单位", 50},       {"DPTNO", "部门", 50},
                              {"WEIGHED", "称重", 50},       {"SHELFDAYS", "保质期", 60}};
constexpr int ColumnCount = static_cast<int>(std::size(Columns));

// The same commodities for QTableView, shown as the grid shows them.
class CommodityModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Rows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const TSampleCommodity& c = Commodities()[static_cast<std::size_t>(index.row())];
        if (role == Qt::CheckStateRole && index.column() == 6)
            return c.Weighed ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::TextAlignmentRole && index.column() != 1 && index.column() != 4)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case 0: return c.PluNo;
        case 1: return QString::fromStdString(c.Name);
        case 2: return QString::fromStdString(c.Price.ToFixed(2));
        case 3: return QString::fromStdString(c.MemberPrice.ToFixed(2));
        case 4: return QString::fromStdString(c.Unit);
        case 5: return c.DptNo;
        case 7: return c.ShelfDays;
        default: return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Vertical)
            return section + 1;
        return QString::fromUtf8(Columns[section].Title);
    }
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Our grid with the benchmark's columns, not yet on the data.
TXDBGrid* MakeGrid(TWinControl* host)
{
    auto* grid = new TXDBGrid(host);
    grid->SetParent(host);
    grid->SetBounds(0, 0, ViewWidth, ViewHeight);
    grid->SetShowSerialNo(true);
    grid->BeginLayout();
    for (const Column& c : Columns) {
        TXColumn* column = grid->Columns().Add();
        column->SetFieldName(c.Field);
        column->Title()->SetCaption(c.Title);
        column->SetWidth(c.Width);
    }
    grid->EndLayout();
    grid->HandleNeeded();
    return grid;
}

// Opens the data in our grid and pages through it; returns the seconds.
double RunGrid(TWinControl* host, TDataSet& data, TDataSource& source, QImage& image)
{
    data.First();
    TXDBGrid* grid = MakeGrid(host);
    const auto paint = [&] {
        QPainter p(&image);
        TCanvas canvas(&p);
        grid->PaintTo(canvas, 0, 0);
    };
    const auto start = Clock::now();
    grid->SetDataSource(&source);
    paint();
    for (int i = 0; i < PageDowns; ++i) {
        grid->Perform(ScrollMessage(WM_VSCROLL, SB_PAGEDOWN));
        paint();
    }
    const auto end = Clock::now();
    delete grid;
    return Seconds(end - start);
}

double RunTableView(CommodityModel& model, QImage& image)
{
    QTableView view;
    view.resize(ViewWidth, ViewHeight);
    for (int i = 0; i < ColumnCount; ++i)
        view.setColumnWidth(i, Columns[i].Width);
    view.show();
    const auto start = Clock::now();
    view.setModel(&model);
    for (int i = 0; i < ColumnCount; ++i)
        view.setColumnWidth(i, Columns[i].Width);
    view.render(&image);
    for (int i = 0; i < PageDowns; ++i) {
        view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        view.render(&image);
    }
    const auto end = Clock::now();
    return Seconds(end - start);
}

// Each iteration runs ours, then QTableView's (each returns its seconds);
// the counters give both means and ratioName = QTableView's time / ours.
template <class Ours, class Theirs>
void SideBySide(benchmark::State& state, const char* ratioName, Ours runOurs, Theirs runTheirs)
{
    double ours = 0;
    double qt = 0;
    for (auto _ : state) {
        const double o = runOurs();
        qt += runTheirs();
        ours += o;
        state.SetIterationTime(o);
    }
    state.counters["rows"] = Rows;
    state.counters["ours_ms"] = ours * 1000 / static_cast<double>(state.iterations());
    state.counters["qtableview_ms"] = qt * 1000 / static_cast<double>(state.iterations());
    state.counters[ratioName] = qt / ours;
}

void BM_GridPaging_ratio(benchmark::State& state)
{
    auto host = NewHostPanel(ViewWidth, ViewHeight);
    std::unique_ptr<TDataSet> data = SampleCommodityDataSet(Rows);
    TDataSource source(data.get());
    CommodityModel model;
    QImage image(ViewWidth, ViewHeight, QImage::Format_RGB32);
    SideBySide(
        state, "paint_ratio", [&] { return RunGrid(host.get(), *data, source, image); },
        [&] { return RunTableView(model, image); });
}
BENCHMARK(BM_GridPaging_ratio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- thumb drag: the vertical scroll bar's thumb dragged from the top to
// the end with the mouse, both views shown and the event loop run after
// every move and after the release, so each view repaints what changed.

constexpr int ThumbSteps = 40;

void SendBarMouse(QScrollBar* bar, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), bar->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &e);
}

// Presses the thumb, moves it to the end in steps and lets it go; the
// seconds taken, painting included.
double DragThumb(QScrollBar* bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QPoint start = thumb.center();
    const int end = bar->height() - 1;
    const auto begin = Clock::now();
    SendBarMouse(bar, QEvent::MouseButtonPress, start, Qt::LeftButton);
    for (int i = 1; i <= ThumbSteps; ++i) {
        SendBarMouse(bar, QEvent::MouseMove, {start.x(), start.y() + (end - start.y()) * i / ThumbSteps},
                     Qt::LeftButton);
        QApplication::processEvents();
    }
    SendBarMouse(bar, QEvent::MouseButtonRelease, {start.x(), end}, Qt::NoButton);
    QApplication::processEvents();
    return Seconds(Clock::now() - begin);
}

double ThumbDragGrid(TWinControl* host, TDataSet& data, TDataSource& source)
{
    data.First();
    TXDBGrid* grid = MakeGrid(host);
    grid->SetDataSource(&source);
    host->Handle()->show();
    QApplication::processEvents();
    QScrollBar* bar = nullptr;
    for (QScrollBar* b : grid->Handle()->findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Vertical)
            bar = b;
    if (!bar)
        throw std::runtime_error("the grid shows no vertical scroll bar");
    const double seconds = DragThumb(bar);
    if (data.RecNo() != Rows)
        throw std::runtime_error("the grid's thumb drag did not reach the last record");
    host->Handle()->hide();
    delete grid;
    return seconds;
}

double ThumbDragTableView(CommodityModel& model)
{
    QTableView view;
    view.resize(ViewWidth, ViewHeight);
    view.setModel(&model);
    for (int i = 0; i < ColumnCount; ++i)
        view.setColumnWidth(i, Columns[i].Width);
    view.show();
    QApplication::processEvents();
    QScrollBar* bar = view.verticalScrollBar();
    const double seconds = DragThumb(bar);
    if (bar->value() != bar->maximum())
        throw std::runtime_error("QTableView's thumb drag did not reach the end");
    return seconds;
}

void BM_GridThumbDrag_ratio(benchmark::State& state)
{
    auto host = NewHostPanel(ViewWidth, ViewHeight);
    std::unique_ptr<TDataSet> data = SampleCommodityDataSet(Rows);
    TDataSource source(data.get());
    CommodityModel model;
    SideBySide(
        state, "thumb_drag_ratio", [&] { return ThumbDragGrid(host.get(), *data, source); },
        [&] { return ThumbDragTableView(model); });
}
BENCHMARK(BM_GridThumbDrag_ratio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

constexpr int SearchMisses = 5;
// No commodity name starts with it.
const char* const MissingName = "X";

TXDBGrid* NameGrid(TWinControl* host, TDataSource& source)
{
    auto* grid = new TXDBGrid(host);
    grid->SetParent(host);
    grid->SetBounds(0, 0, ViewWidth, ViewHeight);
    grid->BeginLayout();
    for (const Column& c : Columns) {
        TXColumn* column = grid->Columns().Add();
        column->SetFieldName(c.Field);
        column->SetWidth(c.Width);
    }
    grid->EndLayout();
    grid->HandleNeeded();
    grid->SetDataSource(&source);
    grid->SetSelectedIndex(1);
    return grid;
}

void BM_GridSearchMiss_ratio(benchmark::State& state)
{
    auto host = NewHostPanel(ViewWidth, ViewHeight);
    std::unique_ptr<TDataSet> data = SampleCommodityDataSet(Rows);
    TDataSource source(data.get());
    data->SetRecNo(Rows / 2);
    TXDBGrid* grid = NameGrid(host.get(), source);
    CommodityModel model;
    QTableView view;
    view.resize(ViewWidth, ViewHeight);
    view.setModel(&model);
    view.show();
    const QModelIndex current = model.index(Rows / 2 - 1, 1); // the same record
    double ours = 0;
    double qt = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < SearchMisses; ++i) {
            grid->DoIncSearch(MissingName, 1500, 0);
            grid->StopIncSearch();
        }
        const auto middle = Clock::now();
        for (int i = 0; i < SearchMisses; ++i) {
            view.setCurrentIndex(current);
            view.keyboardSearch(QString::fromLatin1(MissingName));
        }
        const auto end = Clock::now();
        if (data->RecNo() != Rows / 2 || view.currentIndex() != current) {
            fprintf(stderr, "ours %d qt %d/%d\n", data->RecNo(), view.currentIndex().row(),
                    view.currentIndex().column());
            state.SkipWithError("a miss moved");
        }
        ours += Seconds(middle - start);
        qt += Seconds(end - middle);
        state.SetIterationTime(Seconds(middle - start));
    }
    delete grid;
    state.counters["rows"] = Rows;
    state.counters["ours_ms"] = ours * 1000 / static_cast<double>(state.iterations() * SearchMisses);
    state.counters["qtableview_ms"] = qt * 1000 / static_cast<double>(state.iterations() * SearchMisses);
    state.counters["search_miss_ratio"] = qt / ours;
}
BENCHMARK(BM_GridSearchMiss_ratio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // Painting needs a Qt platform, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    EnsureApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

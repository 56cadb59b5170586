#include "platform/report/ui/report_design_page.h"

#include <QtGui/QActionGroup>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

#include "platform/report/page_painter.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report_design_kind.h"
#include "platform/ui/guarded_call.h"

namespace {

constexpr const char* BandTypeNames[frBandTypeCount] = {"页眉", "栏头", "主数据",   "报表合计",
                                                        "栏脚", "页脚", "明细数据", "明细脚"};

// A band's bottom edge takes a size drag within this distance.
constexpr int BandEdgeGrip = 3;

QRect Box(const TfrObject& o) { return QRect(o.X, o.Y, o.DX, o.DY); }

struct THandle {
    unsigned Edges;
    double FX, FY; // where on the box, as a fraction of its size
};
constexpr THandle Handles[] = {
    {seLeft | seTop, 0, 0},     {seTop, 0.5, 0},    {seRight | seTop, 1, 0},   {seRight, 1, 0.5},
    {seRight | seBottom, 1, 1}, {seBottom, 0.5, 1}, {seLeft | seBottom, 0, 1}, {seLeft, 0, 0.5},
};

QRect HandleRect(const QRect& box, const THandle& h)
{
    const int x = box.x() + static_cast<int>(box.width() * h.FX);
    const int y = box.y() + static_cast<int>(box.height() * h.FY);
    return QRect(x - TfrDesignPage::HandleSize / 2, y - TfrDesignPage::HandleSize / 2, TfrDesignPage::HandleSize,
                 TfrDesignPage::HandleSize);
}

} // namespace

const char* frBandTypeName(TfrBandType Type)
{
    const int i = static_cast<int>(Type);
    return i >= 0 && i < frBandTypeCount ? BandTypeNames[i] : "?";
}

TfrDesignPage::TfrDesignPage(TfrDesignDocument& Document, QWidget* Parent) : QWidget(Parent), FDocument(Document)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
}

QSize TfrDesignPage::sizeHint() const
{
    return QSize(FDocument.Page().PixelWidth() + 2 * Margin, FDocument.Page().PixelHeight() + 2 * Margin);
}

void TfrDesignPage::ArmInsert(std::function<TfrObject()> Make, std::function<void()> Done)
{
    FMake = std::move(Make);
    FInsertDone = std::move(Done);
    setCursor(Qt::CrossCursor);
}

void TfrDesignPage::paintEvent(QPaintEvent*)
{
    GuardedCall([&] {
        QPainter p(this);
        p.fillRect(rect(), QColor(128, 128, 128));
        TfrPage& page = FDocument.Page();
        p.translate(Margin, Margin);
        p.fillRect(QRect(0, 0, page.PixelWidth(), page.PixelHeight()), Qt::white);
        for (std::size_t b = 0; b < page.Bands.size(); ++b)
            PaintBand(p, page.Bands[b], FDocument.IsSelected({static_cast<int>(b), -1}));
        for (const TfrBand& band : page.Bands)
            for (const TfrObject& o : band.Objects)
                PaintObject(p, o);
        for (TfrObject* o : FDocument.SelectedObjects())
            PaintHandles(p, Box(*o));
    });
}

void TfrDesignPage::PaintBand(QPainter& p, const TfrBand& band, bool selected)
{
    const QRect box(band.X, band.Y, band.DX, band.DY);
    p.fillRect(box, QColor(242, 242, 236));
    p.setPen(QPen(selected ? QColor(0, 0, 200) : QColor(160, 160, 160), 1, selected ? Qt::SolidLine : Qt::DashLine));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    QString caption = QString::fromUtf8(frBandTypeName(band.Type));
    if (!band.DataSetName.empty())
        caption += QStringLiteral(": ") + QString::fromStdString(band.DataSetName);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(120, 120, 120));
    p.drawText(box.adjusted(2, 1, -2, 0), Qt::AlignLeft | Qt::AlignTop, caption);
    if (selected) // the bottom edge sizes the band
        p.fillRect(HandleRect(box, {seBottom, 0.5, 1}), Qt::black);
}

void TfrDesignPage::PaintObject(QPainter& p, const TfrObject& o)
{
    if (const TfrDesignKind* kind = frFindDesignKind(o.Type)) {
        p.fillRect(Box(o), Qt::white);
        p.save();
        p.setClipRect(Box(o));
        kind->DrawDesign(p, o);
        p.restore();
        frPaintFrame(p, o);
    } else {
        TfrPreparedPage one;
        one.Items.push_back(o);
        frPaintPage(p, one);
    }
    if (o.FrameLines == 0 && o.Type != TfrObjectType::otLine) {
        // Where a frameless object is, so that it can be found and grabbed.
        p.setPen(QPen(QColor(180, 180, 180), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(Box(o).adjusted(0, 0, -1, -1));
    }
}

void TfrDesignPage::PaintHandles(QPainter& p, const QRect& box)
{
    for (const THandle& h : Handles)
        p.fillRect(HandleRect(box, h), Qt::black);
}

unsigned TfrDesignPage::HandleAt(QPoint at)
{
    const std::vector<TfrObject*> selected = FDocument.SelectedObjects();
    for (TfrObject* o : selected)
        for (const THandle& h : Handles)
            if (HandleRect(Box(*o), h).adjusted(-1, -1, 1, 1).contains(at))
                return h.Edges;
    return 0;
}

void TfrDesignPage::mousePressEvent(QMouseEvent* Event)
{
    GuardedCall([&] { Press(Event); });
}

void TfrDesignPage::Press(QMouseEvent* Event)
{
    setFocus();
    const QPoint at = Event->position().toPoint() - QPoint(Margin, Margin);
    FLast = at;
    FDrag = TDrag::None;
    if (Event->button() == Qt::LeftButton && FMake) {
        TfrObject o = FMake();
        o.X = at.x(), o.Y = at.y();
        auto done = std::exchange(FInsertDone, {});
        FMake = {};
        unsetCursor();
        FDocument.InsertObject(o);
        if (done)
            done();
        return;
    }
    if (Event->button() == Qt::LeftButton) {
        if (const unsigned edges = HandleAt(at)) {
            FDrag = TDrag::Size, FEdges = edges;
            return;
        }
    }
    const TfrDesignRef hit = FDocument.HitTest(at.x(), at.y());
    if (Event->button() == Qt::RightButton) {
        // The menu belongs to the object under the press, nothing else.
        if (!hit.IsObject())
            return;
        if (FDocument.IsSelected(hit))
            FDocument.MakeCurrent(hit);
        else
            FDocument.Select(hit);
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        BuildPopupMenu(*menu);
        menu->popup(Event->globalPosition().toPoint());
        return;
    }
    if (Event->button() != Qt::LeftButton)
        return;
    const bool add = Event->modifiers() & Qt::ShiftModifier;
    if (hit.IsObject()) {
        if (add || !FDocument.IsSelected(hit))
            FDocument.Select(hit, add);
        if (FDocument.IsSelected(hit))
            FDrag = TDrag::Move;
    } else if (hit.IsBand()) {
        FDocument.Select(hit);
        const TfrBand& band = FDocument.Page().Bands[std::size_t(hit.Band)];
        FDrag = at.y() >= band.Y + band.DY - BandEdgeGrip ? TDrag::Size : TDrag::Move;
        FEdges = seBottom;
    } else {
        FDocument.ClearSelection();
    }
}

void TfrDesignPage::mouseMoveEvent(QMouseEvent* Event)
{
    GuardedCall([&] {
        if (FDrag == TDrag::None || !(Event->buttons() & Qt::LeftButton))
            return;
        const QPoint at = Event->position().toPoint() - QPoint(Margin, Margin);
        const QPoint d = at - FLast;
        FLast = at;
        if (FDrag == TDrag::Move)
            FDocument.MoveSelection(d.x(), d.y());
        else
            FDocument.SizeSelection(FEdges, d.x(), d.y());
    });
}

void TfrDesignPage::mouseReleaseEvent(QMouseEvent*) { FDrag = TDrag::None; }

void TfrDesignPage::keyPressEvent(QKeyEvent* Event)
{
    int dx = 0, dy = 0;
    switch (Event->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    default: QWidget::keyPressEvent(Event); return;
    }
    GuardedCall([&] {
        if (Event->modifiers() & Qt::ShiftModifier)
            FDocument.SizeSelection(seRight | seBottom, dx, dy);
        else
            FDocument.MoveSelection(dx, dy);
    });
    Event->accept();
}

void TfrDesignPage::BuildPopupMenu(QMenu& Menu)
{
    TfrObject* current = FDocument.CurrentObject();
    if (!current)
        return;
    if (const TfrDesignKind* kind = frFindDesignKind(current->Type); kind && kind->PopupMenu) {
        auto* radios = new QActionGroup(&Menu);
        const TfrObjectType type = current->Type;
        for (const TfrDesignMenuEntry& e : kind->PopupMenu(*current)) {
            if (e.Caption == "-") {
                Menu.addSeparator();
                continue;
            }
            QAction* a = Menu.addAction(QString::fromStdString(e.Caption));
            a->setCheckable(e.Checkable || e.Radio);
            a->setChecked(e.Checked);
            if (e.Radio)
                radios->addAction(a);
            GuardedConnect(a, &QAction::triggered, this, [this, type, choose = e.Choose] {
                if (!choose)
                    return;
                choose(FDocument.SelectedObjects(type));
                FDocument.SetModified(true);
                update();
            });
        }
    }
    if (OnAddMenuEntries)
        OnAddMenuEntries(Menu);
}

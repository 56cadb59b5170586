#include "platform/report/ui/report_preview.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "platform/report/page_painter.h"
#include "platform/report/report_strings.h"
#include "platform/report/ui/report_printing.h"
#include "platform/rtl/format.h"
#include "platform/ui/guarded_call.h"

namespace {

QString Text(const char* key) { return QString::fromStdString(frLoadStr(key)); }

constexpr int PageMargin = 12; // around the page in the scroll area

} // namespace

TfrPreviewForm::TfrPreviewForm(TfrPreparedReport Pages, std::string PrinterName, QWidget* Parent)
    : QDialog(Parent), FPages(std::move(Pages)), FPrinterName(std::move(PrinterName))
{
    setWindowTitle(Text("SPreview"));
    resize(900, 700);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FToolBar = new QWidget(this);
    auto* bar = new QHBoxLayout(FToolBar);
    bar->setContentsMargins(4, 4, 4, 4);
    AddButton("SFirstPage", &TfrPreviewForm::FirstPage);
    AddButton("SPriorPage", &TfrPreviewForm::PriorPage);
    AddButton("SNextPage", &TfrPreviewForm::NextPage);
    AddButton("SLastPage", &TfrPreviewForm::LastPage);
    AddButton("SZoomIn", &TfrPreviewForm::ZoomIn);
    AddButton("SZoomOut", &TfrPreviewForm::ZoomOut);
    AddButton("SWholePage", &TfrPreviewForm::ZoomWholePage);
    AddButton("SPageWidth", &TfrPreviewForm::ZoomPageWidth);
    AddButton("SPrint", &TfrPreviewForm::Print);
    AddButton("SClose", static_cast<void (TfrPreviewForm::*)()>(&QDialog::reject));
    FStatus = new QLabel(FToolBar);
    bar->addStretch(1);
    bar->addWidget(FStatus);
    layout->addWidget(FToolBar);

    FScroll = new QScrollArea(this);
    FScroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FScroll->setBackgroundRole(QPalette::Dark);
    FPageView = new QLabel;
    FPageView->setContentsMargins(PageMargin, PageMargin, PageMargin, PageMargin);
    FScroll->setWidget(FPageView);
    layout->addWidget(FScroll, 1);
    ShowPage();
}

QToolButton* TfrPreviewForm::AddButton(const char* key, void (TfrPreviewForm::*action)())
{
    auto* b = new QToolButton(FToolBar);
    b->setObjectName(QString::fromLatin1(key));
    b->setText(Text(key));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    GuardedConnect(b, &QToolButton::clicked, this, [this, action] { (this->*action)(); });
    FToolBar->layout()->addWidget(b);
    return b;
}

QToolButton* TfrPreviewForm::Button(const char* Key) const
{
    return FToolBar->findChild<QToolButton*>(QString::fromLatin1(Key));
}

void TfrPreviewForm::SetPageIndex(int Index)
{
    const int index = std::clamp(Index, 0, std::max(0, PageCount() - 1));
    if (index == FPageIndex)
        return;
    FPageIndex = index;
    ShowPage();
}

void TfrPreviewForm::SetZoom(double Value)
{
    const double zoom = std::clamp(Value, MinZoom, MaxZoom);
    if (zoom == FZoom)
        return;
    FZoom = zoom;
    ShowPage();
}

void TfrPreviewForm::ZoomWholePage()
{
    if (PageCount() == 0)
        return;
    const TfrPreparedPage& page = FPages.Pages[std::size_t(FPageIndex)];
    const QSize room = FScroll->viewport()->size() - QSize(2 * PageMargin, 2 * PageMargin);
    SetZoom(std::min(double(room.width()) / page.Width, double(room.height()) / page.Height));
}

void TfrPreviewForm::ZoomPageWidth()
{
    if (PageCount() == 0)
        return;
    const TfrPreparedPage& page = FPages.Pages[std::size_t(FPageIndex)];
    const int room = FScroll->viewport()->width() - 2 * PageMargin - FScroll->verticalScrollBar()->sizeHint().width();
    SetZoom(double(room) / page.Width);
}

void TfrPreviewForm::Print() { frPrintWithDialog(FPages, FPrinterName, this); }

QString TfrPreviewForm::PageCaption() const
{
    return QString::fromStdString(Format(frLoadStr("SPageOf"), PageCount() == 0 ? 0 : FPageIndex + 1, PageCount()));
}

void TfrPreviewForm::ShowPage()
{
    if (PageCount() == 0) {
        FImage = QImage();
        FPageView->clear();
    } else {
        FImage = frRenderPage(FPages.Pages[std::size_t(FPageIndex)], FZoom);
        FPageView->setPixmap(QPixmap::fromImage(FImage));
    }
    FPageView->adjustSize();
    FStatus->setText(PageCaption());
    UpdateButtons();
}

void TfrPreviewForm::UpdateButtons()
{
    const bool hasPages = PageCount() > 0;
    Button("SFirstPage")->setEnabled(FPageIndex > 0);
    Button("SPriorPage")->setEnabled(FPageIndex > 0);
    Button("SNextPage")->setEnabled(FPageIndex + 1 < PageCount());
    Button("SLastPage")->setEnabled(FPageIndex + 1 < PageCount());
    Button("SZoomIn")->setEnabled(hasPages && FZoom < MaxZoom);
    Button("SZoomOut")->setEnabled(hasPages && FZoom > MinZoom);
    Button("SPrint")->setEnabled(hasPages);
}

void TfrPreviewForm::keyPressEvent(QKeyEvent* Event)
{
    void (TfrPreviewForm::*action)() = nullptr;
    switch (Event->key()) {
    case Qt::Key_PageDown: action = &TfrPreviewForm::NextPage; break;
    case Qt::Key_PageUp: action = &TfrPreviewForm::PriorPage; break;
    case Qt::Key_Home: action = &TfrPreviewForm::FirstPage; break;
    case Qt::Key_End: action = &TfrPreviewForm::LastPage; break;
    case Qt::Key_Plus: action = &TfrPreviewForm::ZoomIn; break;
    case Qt::Key_Minus: action = &TfrPreviewForm::ZoomOut; break;
    default: QDialog::keyPressEvent(Event); return;
    }
    GuardedCall([&] { (this->*action)(); });
    Event->accept();
}

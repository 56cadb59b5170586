#pragma once
// The preview window: the prepared pages one at a time as images, with page
// turning, zoom and printing. The program runs it modally (exec); tests
// show it and drive it through the operations below.
#include <QtWidgets/QDialog>
#include <string>

#include "platform/report/prepared_report.h"

class QLabel;
class QScrollArea;
class QToolButton;

class TfrPreviewForm : public QDialog {
public:
    TfrPreviewForm(TfrPreparedReport Pages, std::string PrinterName, QWidget* Parent = nullptr);

    int PageCount() const { return static_cast<int>(FPages.Pages.size()); }
    int PageIndex() const { return FPageIndex; } // from 0
    void SetPageIndex(int Index);
    void FirstPage() { SetPageIndex(0); }
    void PriorPage() { SetPageIndex(FPageIndex - 1); }
    void NextPage() { SetPageIndex(FPageIndex + 1); }
    void LastPage() { SetPageIndex(PageCount() - 1); }

    // 1.0 shows a page at its size on a 96-dpi screen.
    double Zoom() const { return FZoom; }
    void SetZoom(double Value);
    void ZoomIn() { SetZoom(FZoom * ZoomStep); }
    void ZoomOut() { SetZoom(FZoom / ZoomStep); }
    void ZoomWholePage();
    void ZoomPageWidth();

    // The print dialog (modal); printing without it is frPrintPages.
    void Print();

    const TfrPreparedReport& Pages() const { return FPages; }
    // What the window shows now: the current page's image and its caption.
    const QImage& PageImage() const { return FImage; }
    QString PageCaption() const;
    QToolButton* Button(const char* Key) const;

    static constexpr double ZoomStep = 1.25;
    static constexpr double MinZoom = 0.1;
    static constexpr double MaxZoom = 8.0;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    QToolButton* AddButton(const char* key, void (TfrPreviewForm::*action)());
    void ShowPage();
    void UpdateButtons();

    TfrPreparedReport FPages;
    std::string FPrinterName;
    int FPageIndex = 0;
    double FZoom = 1.0;
    QImage FImage;
    QScrollArea* FScroll = nullptr;
    QLabel* FPageView = nullptr;
    QLabel* FStatus = nullptr;
    QWidget* FToolBar = nullptr;
};

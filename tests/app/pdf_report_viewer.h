#pragma once
// A report viewer for the window tests: a preview keeps the prepared pages,
// a print writes them to a PDF file, and the texts of either can be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/report/pdf_output.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report_viewer.h"
#include "tests/report/report_tools.h"

class TPdfReportViewer : public TfrReportViewer {
public:
    explicit TPdfReportViewer(std::string pdfFile) : FPdfFile(std::move(pdfFile)), FOld(frReportViewer())
    {
        frSetReportViewer(this);
    }
    ~TPdfReportViewer() override { frSetReportViewer(FOld); }

    void ShowPreview(const TfrPreparedReport& Pages, const std::string&) override { Previewed.push_back(Pages); }
    void PrintWithDialog(const TfrPreparedReport& Pages, const std::string&) override
    {
        frExportPdf(Pages, FPdfFile);
        ++Printed;
    }
    bool DesignReport(TfrReport&) override
    {
        ++Designed;
        return false;
    }

    // The texts of the last preview's pages, in order.
    std::vector<std::string> PreviewTexts() const
    {
        std::vector<std::string> texts;
        if (!Previewed.empty())
            for (const TfrPreparedPage& page : Previewed.back().Pages)
                for (const TfrPreparedItem& item : page.Items)
                    texts.push_back(item.Text);
        return texts;
    }
    // The printed file's text, its blanks removed.
    std::string PrintedText() const
    {
        std::string out;
        for (char c : report_tools::PdfText(FPdfFile))
            if (c != ' ')
                out += c;
        return out;
    }

    std::vector<TfrPreparedReport> Previewed;
    int Printed = 0;
    int Designed = 0;

private:
    std::string FPdfFile;
    TfrReportViewer* FOld;
};

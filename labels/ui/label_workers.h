#pragma once
// The workers that send a label format to a scale (file 0x34), and with it
// the label's shop name (0x3D) and texts (0x38). Each takes what it sends
// when it is created, so the designer may change or free its label after.
#include <string>
#include <vector>

#include "core/download_thread.h"
#include "core/text_records.h"

class TQnPrintLabelComponent;

constexpr std::uint8_t LabelFileNo = 0x34;
constexpr std::uint8_t ShopNameFileNo = 0x3D;
constexpr std::uint8_t TextFileNo = 0x38;

// Param: the label format (TQnPrintLabelComponent*).
class TDownloadPrintLabelThread : public TDownloadThread {
public:
    TDownloadPrintLabelThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                              const TThreadParam& Param);
    std::string GetCaption() const override;

protected:
    void Work() override;
    bool NeedRetry(std::uint8_t Stage) override { return StandardNeedRetry(Stage, FFailCount); }
    // Writes the label block with the progress before and after.
    void SendLabel(std::uint8_t Before, std::uint8_t After);
    // The label's number of text elements when the worker was created.
    int TextElementCount() const { return FTextElementCount; }

private:
    std::string FBlock; // the block without texts, taken at creation
    int FTextElementCount = 0;
    int FFailCount = 0;
};

// Sends the label, then replaces shop name 1 and texts 1 to n (n text
// elements of the label) from the configuration, without clearing files.
class TDownloadPrintLabelShopTextThread : public TDownloadPrintLabelThread {
public:
    TDownloadPrintLabelShopTextThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                                      const TThreadParam& Param);
    // The caption is the current status.
    std::string GetCaption() const override { return Status(); }

protected:
    void Work() override;

private:
    TTextRecordItem FShopName;
    std::vector<TTextRecordItem> FTexts;
};

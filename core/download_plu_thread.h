#pragma once
// The PLU transfer workers' base and the PLU data-file worker: ask the
// scale for its version (an old scale needs its PLU file cleared first and
// takes no partial download), build the records, send them one by one.
#include <cstdint>
#include <string>

#include "core/download_thread.h"
#include "platform/rtl/string_list.h"

class TDataSet;

// The parameter of the dataset workers, passed by address and copied by
// their constructor (the caller's variable may go at once).
struct TPLUDownloadParam {
    TDataSet* DataSet = nullptr;
    double FromRVer = 0;
    const TStrings* Bookmarks = nullptr;
};

// Version record: key 1 of file 0xFD; a new scale has at least 10 bytes and
// a 24-bit number of 100832 or more at bytes 6 to 8.
constexpr std::uint32_t NewScaleVersion = 100832;
bool IsNewScaleVersion(const std::string& versionRecord);

// Fonts of the commodity texts, copied from the configuration.
struct TPLUTextFonts {
    std::uint8_t Name = 4;
    std::uint8_t Ingre = 3;
    std::uint8_t Dsc = 3;
};
TPLUTextFonts CurrentPLUTextFonts();

// Walks the records of a PLU data file; raises naming the first record that
// is empty, shorter than a PLU head, longer than the scale takes, or cut off
// by the end of the file. Returns the number of records.
int CheckPLUDataFile(TMemoryStream& data);

class TDownloadPLUThread : public TDownloadThread {
public:
    TDownloadPLUThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts, const TThreadParam& Param);

    bool NewScale() const { return FNewScale; }
    int RecordCount() const { return FRecordCount; }
    const TStringList& Departments() const { return FDepartments; }

protected:
    // CheckVersion, BuildData, AfterBuild; a failure ends the worker at once.
    void BeforeRun() override;
    // Sends WorkStream's records (data-file workers).
    void Work() override;
    bool NeedRetry(std::uint8_t Stage) override;

    virtual void BuildData() = 0;
    virtual void AfterBuild() {}
    // Reads the version on a short connection of its own. A connection or
    // transfer failure there is a failed attempt and is retried by the
    // standard rule; only a scale that answers without a usable version
    // record is taken for an old scale.
    virtual void CheckVersion();

    // Runs step until it succeeds, retrying failures by the standard rule
    // (one failure counter with the send attempts). False when the worker
    // was terminated or gave up; each failure is reported once.
    template <class Step>
    bool RetryBeforeRun(std::uint8_t stage, Step step);

    void SetRecordCount(int count) { FRecordCount = count; }

private:
    TStringList FDepartments;
    bool FNewScale = false;
    int FRecordCount = 0;
    int FFailCount = 0;
};

// Raised to end a worker silently whose failures were already reported.
struct TWorkerGaveUp {};

template <class Step>
bool TDownloadPLUThread::RetryBeforeRun(std::uint8_t stage, Step step)
{
    while (!Terminated()) {
        try {
            step();
            return true;
        } catch (const std::exception& E) {
            if (Client())
                Client()->Close();
            HandleError(E);
            if (!NeedRetry(stage))
                return false;
            Sleep(Settings().ErrTimeOut * 1000);
        }
    }
    return false;
}

class TDownloadPLUFileThread : public TDownloadPLUThread {
public:
    TDownloadPLUFileThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                           const TThreadParam& Param);
    std::string GetCaption() const override;
    const std::string& FileName() const { return FFileName; }

protected:
    // Loads the file and checks every record before anything is sent.
    void BuildData() override;
    // Clears the PLU file of an old scale (a failed clear is ignored), then sends.
    void Work() override;

private:
    std::string FFileName;
};

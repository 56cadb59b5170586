#pragma once
// The PLU workers that send rows of the commodity dataset: each works on a
// read-only clone of it, narrowed to the scale's departments and, by task,
// to the rows changed since a stamp or to the rows the user selected.
#include <memory>
#include <string>

#include "core/download_plu_thread.h"
#include "core/xado_dataset.h"

// Raises when two rows of dataSet go to the same scale key, naming both PLU
// numbers; the scale would keep only one of them.
void CheckPLUKeyClashes(TDataSet& dataSet);

class TDownloadPLUUpdatedThread : public TDownloadPLUThread {
public:
    TDownloadPLUUpdatedThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                              const TThreadParam& Param);

    const TPLUDownloadParam& DownloadParam() const { return FParam; }
    const TStringList& Bookmarks() const { return FBookmarks; }

protected:
    // Clones the parameter's dataset.
    void BuildData() override;
    // ApplyFilters, then the key-clash check.
    void AfterBuild() override;
    void Work() override;
    void Cleanup() override;

    // "DPTID = 1 or DPTID = 3"; empty without departments.
    virtual std::string GetDeptFilter() const;
    // "RVER > 50123"; the all, selected and merge workers have none.
    virtual std::string GetVersionFilter() const;

    // Department filter, then version filter, each narrowing the copy.
    void ApplyFilters();
    // Sends every row of dataSet as one PLU record.
    void SendDataSet(TDataSet& dataSet);
    TXADODataSet* DataSet() const { return FDataSet.get(); }
    // Takes the copy over (the merge worker frees it early).
    void ReleaseDataSet() { FDataSet.reset(); }

private:
    TPLUDownloadParam FParam;
    TStringList FBookmarks;
    std::unique_ptr<TXADODataSet> FDataSet;
    TPLUTextFonts FFonts;
};

class TDownloadPLUAllThread : public TDownloadPLUUpdatedThread {
public:
    using TDownloadPLUUpdatedThread::TDownloadPLUUpdatedThread;

protected:
    std::string GetVersionFilter() const override { return ""; }
    // Clears the PLU file of an old scale, then sends the copy.
    void Work() override;
};

class TDownloadPLUSelectedThread : public TDownloadPLUUpdatedThread {
public:
    using TDownloadPLUUpdatedThread::TDownloadPLUUpdatedThread;

protected:
    // An old scale cannot take a partial download.
    void CheckVersion() override;
    // The filters, then only the selected rows.
    void AfterBuild() override;
    std::string GetVersionFilter() const override { return ""; }
};

class TDownloadPLUIncThread : public TDownloadPLUUpdatedThread {
public:
    using TDownloadPLUUpdatedThread::TDownloadPLUUpdatedThread;

protected:
    void CheckVersion() override;
};

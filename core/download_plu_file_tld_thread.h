#pragma once
// Sends a Toledo-format PLU file: its lines of the scale's departments are
// converted into PLU records, then sent like a PLU data file.
#include "core/download_plu_thread.h"
#include "core/toledo_plu_file.h"

// The configuration's values for converted lines.
TToledoDefaults CurrentToledoDefaults();

class TDownloadPLUFileTLDThread : public TDownloadPLUFileThread {
public:
    TDownloadPLUFileTLDThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                              const TThreadParam& Param);
    std::string GetCaption() const override;

protected:
    void BuildData() override;

private:
    TToledoDefaults FDefaults;
};

#pragma once
// The open and save dialogs for file names. They go through one replaceable
// handler, so that a test answers them without a window.
#include <functional>
#include <string>
#include <vector>

struct TFileDialogRequest {
    bool Save = false;
    std::string Title;
    // The platform's filter: "description|pattern|description|pattern".
    std::string Filter;
    // Added (after a dot) to a chosen name without an extension.
    std::string DefaultExt;
    std::string FileName; // proposed; the chosen one on return
    bool FileMustExist = false;
    // The filter entry shown first, counted from 1; the chosen one on return.
    int FilterIndex = 1;
};

// True when the user chose a name (then in Request.FileName).
using TFileDialogHandler = std::function<bool(TFileDialogRequest& Request)>;

// Installs a handler (empty: the program's dialogs again); returns the one
// it replaces.
TFileDialogHandler SetFileDialogHandler(TFileDialogHandler Handler);

// "a|*.DAT|b|*.*" as Qt's entries "a (*.DAT)" and "b (*.*)".
std::vector<std::string> QtFileFilters(const std::string& Filter);
// The entries joined as Qt reads them: "a (*.DAT);;b (*.*)".
std::string QtFileFilter(const std::string& Filter);
// Name with "." + DefaultExt when its last path part has no extension.
std::string WithDefaultExt(const std::string& Name, const std::string& DefaultExt);

class TOpenDialog {
public:
    virtual ~TOpenDialog() = default;
    std::string Title;
    std::string Filter;
    std::string DefaultExt;
    std::string FileName;
    bool FileMustExist = false;
    // As in the request: the entry shown first, then the one chosen.
    int FilterIndex = 1;
    // Shows the dialog; true with the chosen name in FileName.
    bool Execute();

protected:
    virtual bool IsSave() const { return false; }
};

class TSaveDialog : public TOpenDialog {
protected:
    bool IsSave() const override { return true; }
};

#pragma once
// The open and save dialogs for file names. They go through one replaceable
// handler, so that a test answers them without a window.
#include <functional>
#include <string>

struct TFileDialogRequest {
    bool Save = false;
    std::string Title;
    // The platform's filter: "description|pattern|description|pattern".
    std::string Filter;
    // Added (after a dot) to a chosen name without an extension.
    std::string DefaultExt;
    std::string FileName; // proposed; the chosen one on return
    bool FileMustExist = false;
};

// True when the user chose a name (then in Request.FileName).
using TFileDialogHandler = std::function<bool(TFileDialogRequest& Request)>;

// Installs a handler (empty: the program's dialogs again); returns the one
// it replaces.
TFileDialogHandler SetFileDialogHandler(TFileDialogHandler Handler);

// "a|*.DAT|b|*.*" as Qt's "a (*.DAT);;b (*.*)".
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
    // Shows the dialog; true with the chosen name in FileName.
    bool Execute();

protected:
    virtual bool IsSave() const { return false; }
};

class TSaveDialog : public TOpenDialog {
protected:
    bool IsSave() const override { return true; }
};

#pragma once
// The open and save dialogs in the platform's manner: a filter of
// "caption|pattern" pairs, the 1-based filter entry shown, a default
// extension, and the chosen file name. Execute asks through the prompter,
// so a test answers it like any other dialog.
#include <string>

#include "platform/ui/prompter.h"

class TFileDialogBase {
public:
    virtual ~TFileDialogBase() = default;

    const std::string& Filter() const { return FRequest.Filter; }
    void SetFilter(const std::string& Value) { FRequest.Filter = Value; }
    int FilterIndex() const { return FRequest.FilterIndex; }
    void SetFilterIndex(int Value) { FRequest.FilterIndex = Value; }
    const std::string& DefaultExt() const { return FRequest.DefaultExt; }
    void SetDefaultExt(const std::string& Value) { FRequest.DefaultExt = Value; }
    const std::string& Title() const { return FRequest.Title; }
    void SetTitle(const std::string& Value) { FRequest.Title = Value; }
    const std::string& FileName() const { return FRequest.FileName; }
    void SetFileName(const std::string& Value) { FRequest.FileName = Value; }

    // True when the user chose a file (FileName holds it); false leaves
    // FileName as it was.
    bool Execute();

protected:
    explicit TFileDialogBase(bool Save) { FRequest.Save = Save; }

private:
    TFileRequest FRequest;
};

class TOpenDialog : public TFileDialogBase {
public:
    TOpenDialog() : TFileDialogBase(false) {}
};

// A chosen name without an extension gets DefaultExt.
class TSaveDialog : public TFileDialogBase {
public:
    TSaveDialog() : TFileDialogBase(true) {}
};

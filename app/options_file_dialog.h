#pragma once
// The open and save dialogs of the options window, replaceable so that a
// test can answer them without a window.
#include <functional>
#include <string>

struct TFileDialogSpec {
    bool Save = false;
    std::string DefaultExt;
    // Pairs of caption and pattern separated by "|", as the window gives them.
    std::string Filter;
};
// The chosen path, or "" when cancelled.
using TFileChooser = std::function<std::string(const TFileDialogSpec& Spec)>;

// The system's file dialog.
std::string ChooseFileByDialog(const TFileDialogSpec& Spec);

inline const char* const CsvTxtFilter = "CSV文件(*.CSV)|*.CSV|TXT文件(*.TXT)|*.TXT|所有文件(*.*)|*.*";

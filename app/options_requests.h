#pragma once
// What the options window and the preset-key editor ask of the main window:
// they never talk to scales or to the commodity grid themselves. Every call
// returns when the main window is done; its errors pass to the caller.
#include <memory>

class TMemoryStream;
class TStrings;

class TSetupRequests {
public:
    virtual ~TSetupRequests() = default;
    // The LAN scan; the network test of chosen scales.
    virtual void Detect() = 0;
    virtual void Test() = 0;
    // Send the configuration's sets as they are in memory to chosen scales.
    virtual void DownloadShopName() = 0;
    virtual void DownloadTextFile() = 0;
    virtual void DownloadKeys() = 0;
    // The records of one scale's shop-name, text or preset-key file (the
    // user is asked the scale) into Stream, positioned at its start.
    virtual void RecvShopName(TMemoryStream& Stream) = 0;
    virtual void RecvTextFile(TMemoryStream& Stream) = 0;
    // Returns the number of the scale that was read.
    virtual int RecvKeys(TMemoryStream& Stream) = 0;
    // Appends one "number=address" line per scale of the scale table.
    virtual void GetScaleList(TStrings& List) = 0;
    // Replaces List by the titles of the commodity grid's columns.
    virtual void GetColumnTitles(TStrings& List) = 0;
    // Shows and hides the grid's columns by the configuration.
    virtual void ApplyColumnVisibility() = 0;
    // Font data: a file to chosen scales; one scale's font data to a file.
    virtual void DownloadFont() = 0;
    virtual void RecvFont() = 0;
};

// The main window's answers (frm_Main must exist).
std::unique_ptr<TSetupRequests> NewMainWindowRequests();

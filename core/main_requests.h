#pragma once
// What the other windows ask of the main window: they never talk to scales
// or to the commodity grid themselves. One operation per request of the
// main window (numbered from 1124, the platform's user messages + 100;
// 1138 has none). Every call is handled at once on the main thread and
// returns when the main window is done; its errors pass to the caller.
// Requests that start jobs return once the workers are created.
class TMemoryStream;
class TQnPrintLabelComponent;
class TStrings;

class TMainRequests {
public:
    virtual ~TMainRequests() = default;

    // 1124: the LAN scan.
    virtual void Detect() = 0;
    // 1125: the network test of chosen scales.
    virtual void Test() = 0;
    // 1126, 1127: the shop names, the texts, as they are in memory, to chosen scales.
    virtual void DownloadShopName() = 0;
    virtual void DownloadTextFile() = 0;
    // 1128, 1129: the shop-name file 0x3D, the text file 0x38 of scale
    // ScaleNo (0: the user is asked) into Stream, positioned at its start.
    virtual void RecvShopName(int ScaleNo, TMemoryStream& Stream) = 0;
    virtual void RecvTextFile(int ScaleNo, TMemoryStream& Stream) = 0;
    // 1130: appends one "number=address" line per scale of the scale table.
    virtual void GetScaleList(TStrings& List) = 0;
    // 1131: the preset keys to chosen scales.
    virtual void DownloadKeys() = 0;
    // 1132: the preset-key file 0x41 of a scale the user names into Stream;
    // returns that scale's number.
    virtual int RecvKeys(TMemoryStream& Stream) = 0;
    // 1133: the label format to chosen scales (each worker takes its copy
    // when it is created).
    virtual void DownloadLabel(const TQnPrintLabelComponent& Label) = 0;
    // 1134: the label's shop name and texts into the configuration, which
    // is saved, then label, shop name and texts to chosen scales.
    virtual void DownloadLabelShopText(const TQnPrintLabelComponent& Label) = 0;
    // 1135: record LabelNo of the label file 0x34 of a scale the user names.
    virtual void RecvLabel(int LabelNo, TMemoryStream& Stream) = 0;
    // 1136: as RecvLabel, then the shop names and texts of the same scale
    // into the configuration (not saved).
    virtual void RecvLabelShopText(int LabelNo, TMemoryStream& Stream) = 0;
    // 1137: replaces List by the titles of all commodity grid columns, in
    // column order, hidden ones included.
    virtual void GetColumnTitles(TStrings& List) = 0;
    // 1139: shows and hides the grid columns by the configuration.
    virtual void ApplyColumnVisibility() = 0;
    // 1140: collects the sales records of chosen scales.
    virtual void UploadTranData() = 0;
    // 1141: a font file the user picks, to chosen scales.
    virtual void DownloadFont() = 0;
    // 1142: the font data of a scale the user names, into a file the user picks.
    virtual void RecvFont() = 0;
};

// The main window's requests; raises when there is no main window.
TMainRequests& MainRequests();
// Installed by the main window; cleared by it when it goes (only when
// Requests is still the one installed).
void SetMainRequests(TMainRequests* Requests);
void ClearMainRequests(const TMainRequests* Requests);

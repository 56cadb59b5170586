#pragma once
// What the designer edits, apart from its windows: the report's pages, the
// page being designed, the selection on it, the clipboard and the modified
// flag. Every edit goes through here so that the window, its keys and its
// mouse, and tests, change the report the same way.
#include <functional>
#include <vector>

#include "platform/report/report_template.h"

class TfrReport;

// An object of a band, or the band itself (Object -1), on the page being
// designed.
struct TfrDesignRef {
    int Band = -1;
    int Object = -1;
    bool IsBand() const { return Band >= 0 && Object < 0; }
    bool IsObject() const { return Band >= 0 && Object >= 0; }
    bool operator==(const TfrDesignRef&) const = default;
};

// Which edges a size drag moves, one bit each.
enum TfrSizeEdge : unsigned { seLeft = 1, seTop = 2, seRight = 4, seBottom = 8 };

class TfrDesignDocument {
public:
    // A report without pages gets its first page here.
    explicit TfrDesignDocument(TfrReport& Report);

    TfrReport& Report() { return FReport; }
    TfrPage& Page();
    const TfrPage& Page() const;
    int PageIndex() const { return FPageIndex; }
    int PageCount() const;
    void SetPageIndex(int Index);
    void AddPage();
    // The page being designed; the last page stays.
    void DeletePage();

    // The selection: objects, or one band alone. The current object is the
    // one selected last.
    const std::vector<TfrDesignRef>& Selection() const { return FSelection; }
    bool IsSelected(TfrDesignRef Ref) const;
    // Without Add the selection becomes Ref; with Add an object is added to
    // it or, when selected already, taken out of it.
    void Select(TfrDesignRef Ref, bool Add = false);
    void ClearSelection();
    // A selected object becomes the current one; the selection stays.
    void MakeCurrent(TfrDesignRef Ref);
    TfrObject* CurrentObject();
    TfrBand* SelectedBand();
    // The selected objects, of one kind only when Type is given.
    std::vector<TfrObject*> SelectedObjects();
    std::vector<TfrObject*> SelectedObjects(TfrObjectType Type);
    TfrObject& Object(TfrDesignRef Ref);

    // The top-most object under the point, else the band, else none.
    TfrDesignRef HitTest(int X, int Y);

    // Edits; each marks the report modified. A selected band moves with
    // its objects and sizes by its bottom edge only; an object moved into
    // another band's rows goes to that band.
    void MoveSelection(int DX, int DY);
    void SizeSelection(unsigned Edges, int DX, int DY);
    // Into the band under the object's top left corner; the new object is
    // selected. False (and nothing inserted) when no band is there.
    bool InsertObject(const TfrObject& Object);
    // Under the lowest band, as wide as the page; selected.
    void InsertBand(TfrBandType Type, int Height = 22);
    void DeleteSelection();
    void CopySelection();
    void CutSelection();
    // The copied objects, 8 pixels lower and to the right, selected.
    void Paste();
    bool CanPaste() const { return !FClipboard.empty(); }
    // The 90-degree button on the selected objects of kinds that turn.
    void TurnSelection(bool Turned);
    // Applies Change to the current object (which goes to the band of its
    // new place) and marks the report modified.
    void ChangeCurrent(const std::function<void(TfrObject&)>& Change);
    void ChangeSelectedBand(const std::function<void(TfrBand&)>& Change);

    bool Modified() const { return FModified; }
    void SetModified(bool Value);
    // Called after every change of the report, the page or the selection.
    std::function<void()> OnChanged;

private:
    void Changed(bool modified);
    // Objects whose top left corner lies in another band move there; the
    // selection follows them.
    void Rehome();
    int BandAt(int Y) const;

    TfrReport& FReport;
    int FPageIndex = 0;
    std::vector<TfrDesignRef> FSelection;
    std::vector<TfrObject> FClipboard;
    bool FModified = false;
};

#pragma once
// The flat list box and check list box: the library's frame, and a
// horizontal scroll extent that follows the widest item by itself.
#include "controls/x_graph_util.h"
#include "platform/ui/list_box.h"

// The extent bookkeeping both lists share: LongestIndex is the item that set
// the current Extent (-1 when none).
struct TListExtent {
    int LongestIndex = -1;
    int Extent = 0;
    // After a successful add or insert at index.
    void Added(TCustomListBox& list, int index);
    // After a successful deletion of index.
    void Deleted(TCustomListBox& list, int index);
    // After the font changed: only the remembered item is measured again.
    void FontChanged(TCustomListBox& list);
    // Measures every item, the last first: among equally wide items the one
    // with the highest index wins.
    void Recompute(TCustomListBox& list);
};

class TXListBox : public TCustomListBox {
    PUBLISHED_CLASS(TXListBox, TCustomListBox)
public:
    explicit TXListBox(TComponent* AOwner);
    int LongestIndex() const { return FExtent.LongestIndex; }
    int Extent() const { return FExtent.Extent; }

protected:
    void CreateParams(TCreateParams& Params) override;
    void WMNCPaint(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;

private:
    TListExtent FExtent;
};

class TXCheckListBox : public TCheckListBox {
    PUBLISHED_CLASS(TXCheckListBox, TCheckListBox)
public:
    explicit TXCheckListBox(TComponent* AOwner);
    int LongestIndex() const { return FExtent.LongestIndex; }
    int Extent() const { return FExtent.Extent; }

protected:
    void CreateParams(TCreateParams& Params) override;
    void WMNCPaint(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;

private:
    TListExtent FExtent;
};

// The list messages' part of the extent rules, after the default handling.
void TrackListExtent(TListExtent& Extent, TCustomListBox& List, const TMessage& Message);

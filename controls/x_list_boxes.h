#pragma once
// The flat list box and check list box: the library's frame, and a
// horizontal scroll extent that follows the widest item by itself.
#include "controls/x_graph_util.h"
#include "controls/x_panels.h"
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

// The list messages' part of the extent rules, after the default handling.
void TrackListExtent(TListExtent& Extent, TCustomListBox& List, const TMessage& Message);

// The flat look and the extent rules on either list base.
template <class Base>
class TXFlatList : public Base {
public:
    explicit TXFlatList(TComponent* AOwner) : Base(AOwner) {}
    int LongestIndex() const { return FExtent.LongestIndex; }
    int Extent() const { return FExtent.Extent; }

protected:
    void CreateParams(TCreateParams& Params) override
    {
        Base::CreateParams(Params);
        FlatCreateParams(this->BorderStyle(), Params);
    }
    void WMNCPaint(TMessage& Message) override
    {
        Base::WMNCPaint(Message);
        if (TCanvas* canvas = TWMPaint(Message).Canvas(); canvas && this->BorderStyle() == bsSingle)
            DrawFlatBorder(this, *canvas, 0);
    }
    void DefaultHandler(TMessage& Message) override
    {
        Base::DefaultHandler(Message);
        TrackListExtent(FExtent, *this, Message);
    }
    void CMFontChanged(TMessage& Message) override
    {
        Base::CMFontChanged(Message);
        FExtent.FontChanged(*this);
    }

private:
    TListExtent FExtent;
};

class TXListBox : public TXFlatList<TCustomListBox> {
    PUBLISHED_CLASS(TXListBox, TXFlatList<TCustomListBox>)
public:
    using TXFlatList::TXFlatList;
};

class TXCheckListBox : public TXFlatList<TCheckListBox> {
    PUBLISHED_CLASS(TXCheckListBox, TXFlatList<TCheckListBox>)
public:
    using TXFlatList::TXFlatList;
};

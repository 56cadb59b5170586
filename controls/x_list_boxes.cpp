#include "controls/x_list_boxes.h"

#include "platform/rtl/published.h"

namespace {
constexpr int kExtentPadding = 4;

int ItemWidth(TCustomListBox& list, int index)
{
    return list.Canvas().TextWidth(list.ItemList()[static_cast<std::size_t>(index)]) + kExtentPadding;
}
} // namespace

void TListExtent::Added(TCustomListBox& list, int index)
{
    const int width = ItemWidth(list, index);
    if (width <= Extent)
        return;
    Extent = width;
    list.Perform(LB_SETHORIZONTALEXTENT, Extent);
    LongestIndex = index;
}

void TListExtent::Deleted(TCustomListBox& list, int index)
{
    if (index == LongestIndex)
        Recompute(list);
}

void TListExtent::FontChanged(TCustomListBox& list)
{
    if (LongestIndex < 0 || LongestIndex >= list.Items().Count())
        return;
    Extent = ItemWidth(list, LongestIndex);
    list.Perform(LB_SETHORIZONTALEXTENT, Extent);
}

void TListExtent::Recompute(TCustomListBox& list)
{
    LongestIndex = -1;
    int longest = 0;
    for (int i = list.Items().Count() - 1; i >= 0; --i) {
        const int width = ItemWidth(list, i);
        if (width > longest) {
            longest = width;
            LongestIndex = i;
        }
    }
    Extent = longest;
    list.Perform(LB_SETHORIZONTALEXTENT, Extent);
}

void TrackListExtent(TListExtent& Extent, TCustomListBox& List, const TMessage& Message)
{
    switch (Message.Msg) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
        if (Message.Result != LB_ERR) {
            // An item put in before the remembered one moves it down.
            if (Extent.LongestIndex >= Message.Result)
                ++Extent.LongestIndex;
            Extent.Added(List, static_cast<int>(Message.Result));
        }
        break;
    case LB_DELETESTRING:
        if (Message.Result != LB_ERR) {
            const int index = TWMListItem(Message).Index();
            if (index < Extent.LongestIndex)
                --Extent.LongestIndex;
            else
                Extent.Deleted(List, index);
        }
        break;
    case LB_RESETCONTENT:
        // The last extent stays; no item is remembered any more.
        Extent.LongestIndex = -1;
        break;
    default: break;
    }
}

const TClassInfo& TXListBox::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXListBox>()};
    return info;
}

const TClassInfo& TXCheckListBox::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXCheckListBox>()};
    return info;
}

#include "grid/x_head_tree.h"

#include <algorithm>

#include "grid/x_column.h"
#include "grid/x_grid_draw.h"
#include "platform/rtl/exception.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_text.h"

namespace {

constexpr std::string_view CaptionSeparators = "|";
constexpr int GroupHeight = 20;
constexpr int SortMarkerIndent = 16;

// The ancestor of Node that is a child of Above.
TXHeadTreeNode* BranchUnder(TXHeadTreeNode* Node, const TXHeadTreeNode* Above)
{
    while (Node->Host && Node->Host != Above)
        Node = Node->Host;
    return Node;
}

bool IsAncestor(const TXHeadTreeNode* Maybe, const TXHeadTreeNode* Node)
{
    for (const TXHeadTreeNode* n = Node; n; n = n->Host)
        if (n == Maybe)
            return true;
    return false;
}

// The deepest node above both leaves.
TXHeadTreeNode* CommonHost(TXHeadTreeNode* A, TXHeadTreeNode* B)
{
    for (TXHeadTreeNode* n = A->Host; n; n = n->Host)
        if (IsAncestor(n, B))
            return n;
    return nullptr;
}

// The leaf's text without its first word and the separator after it.
std::string DropFirstWord(const std::string& Text)
{
    const std::size_t bar = Text.find_first_of(CaptionSeparators);
    return bar == std::string::npos ? std::string() : Text.substr(bar + 1);
}

} // namespace

TXHeadTreeNode::TXHeadTreeNode() = default;

TXHeadTreeNode::TXHeadTreeNode(std::string AText, int AHeight, int AWidth)
    : Text(std::move(AText)), Height(AHeight), Width(AWidth)
{
}

TXHeadTreeNode::~TXHeadTreeNode()
{
    for (TXHeadTreeNode* c : Children())
        delete c;
}

std::vector<TXHeadTreeNode*> TXHeadTreeNode::Children() const
{
    std::vector<TXHeadTreeNode*> out;
    if (!Child)
        return out;
    TXHeadTreeNode* c = Child;
    do {
        out.push_back(c);
        c = c->Next;
    } while (c != Child);
    return out;
}

bool TXHeadTreeNode::InTree(const TXHeadTreeNode* Node) const { return Node && IsAncestor(this, Node); }

void TXHeadTreeNode::CheckInTree(const TXHeadTreeNode* Node) const
{
    if (!InTree(Node))
        throw Exception("Node not in Tree");
}

TXHeadTreeNode* TXHeadTreeNode::AddChild(TXHeadTreeNode* Node, const std::string& AText, int AWidth, int AHeight)
{
    CheckInTree(Node);
    auto* n = new TXHeadTreeNode(AText, AHeight, AWidth);
    n->Host = Node;
    if (!Node->Child) {
        Node->Child = n;
        return n;
    }
    TXHeadTreeNode* last = Node->Child;
    while (last->Next != Node->Child)
        last = last->Next;
    last->Next = n;
    n->Next = Node->Child;
    return n;
}

TXHeadTreeNode* TXHeadTreeNode::Add(TXHeadTreeNode* Node, const std::string& AText, int AWidth, int AHeight)
{
    CheckInTree(Node);
    auto* n = new TXHeadTreeNode(AText, AHeight, AWidth);
    n->Host = Node->Host;
    n->Next = Node->Next;
    Node->Next = n;
    return n;
}

TXHeadTreeNode* TXHeadTreeNode::Union(TXHeadTreeNode* AFrom, TXHeadTreeNode* ATo, const std::string& AText, int AHeight)
{
    CheckInTree(AFrom);
    TXHeadTreeNode* host = AFrom->Host;
    std::vector<TXHeadTreeNode*> ring = host ? host->Children() : std::vector<TXHeadTreeNode*>{AFrom};
    const auto from = std::find(ring.begin(), ring.end(), AFrom);
    const auto to = std::find(from, ring.end(), ATo);
    if (to == ring.end())
        throw Exception("ATo not in level");
    auto* group = new TXHeadTreeNode(AText, AHeight, 0);
    group->Host = host;
    group->LineWidth = ATo->LineWidth;
    std::vector<TXHeadTreeNode*> members(from, to + 1);
    std::vector<TXHeadTreeNode*> kept(ring.begin(), from);
    kept.push_back(group);
    kept.insert(kept.end(), to + 1, ring.end());
    for (std::size_t i = 0; i < kept.size(); ++i)
        kept[i]->Next = kept[(i + 1) % kept.size()];
    if (host)
        host->Child = kept.front();
    int width = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        members[i]->Host = group;
        members[i]->Height -= AHeight;
        members[i]->Next = members[(i + 1) % members.size()];
        width += members[i]->Width + group->LineWidth;
    }
    if (group->LineWidth >= 1)
        width -= group->LineWidth;
    group->Width = width;
    group->Child = members.front();
    return group;
}

void TXHeadTreeNode::FreeChildren(TXHeadTreeNode* Node)
{
    CheckInTree(Node);
    for (TXHeadTreeNode* c : Node->Children())
        delete c;
    Node->Child = nullptr;
}

int WordCount(std::string_view Text, std::string_view Separators)
{
    int n = 0;
    while (WordPosition(n + 1, Text, Separators) >= 0)
        ++n;
    return n;
}

int WordPosition(int N, std::string_view Text, std::string_view Separators)
{
    // A word is a run between separators; empty runs count as words, so
    // "A||x" has the empty second word.
    if (N < 1 || Text.empty())
        return -1;
    std::size_t pos = 0;
    for (int k = 1; k < N; ++k) {
        const std::size_t bar = Text.find_first_of(Separators, pos);
        if (bar == std::string_view::npos)
            return -1;
        pos = bar + 1;
    }
    return static_cast<int>(pos);
}

std::string ExtractWord(int N, std::string_view Text, std::string_view Separators)
{
    const int pos = WordPosition(N, Text, Separators);
    if (pos < 0)
        return {};
    const std::size_t end = Text.find_first_of(Separators, static_cast<std::size_t>(pos));
    return std::string(Text.substr(static_cast<std::size_t>(pos), end == std::string_view::npos ? end : end - pos));
}

void BuildTitleTree(TXHeadTreeNode& Root, TXHeadLeaves& Leaves, const std::vector<TXHeadColumn>& Columns,
                    int TitleHeight, bool ColLines)
{
    Root.FreeChildren(&Root);
    Leaves.clear();
    for (const TXHeadColumn& c : Columns) {
        TXHeadTreeNode* leaf = Root.AddChild(&Root, c.Caption, c.Width, TitleHeight);
        leaf->Column = c.Column;
        leaf->WIndent = c.SortMarked ? SortMarkerIndent : 0;
        leaf->LineWidth = ColLines ? 1 : 0;
        Leaves.push_back({leaf, c.Column});
    }
    bool changed = true;
    while (changed) {
        changed = false;
        for (std::size_t i = 0; i < Leaves.size() && !changed; ++i) {
            TXHeadTreeNode* start = Leaves[i].Leaf;
            if (WordCount(start->Text, CaptionSeparators) < 2)
                continue;
            const std::string group = ExtractWord(1, start->Text, CaptionSeparators);
            std::size_t last = i;
            while (last + 1 < Leaves.size() && ExtractWord(1, Leaves[last + 1].Leaf->Text, CaptionSeparators) == group)
                ++last;
            for (std::size_t k = i; k <= last; ++k)
                Leaves[k].Leaf->Text = DropFirstWord(Leaves[k].Leaf->Text);
            // A lone column gets its cell too, so no segment is lost. The new
            // cell goes directly under the cells the columns already share,
            // so a deeper segment sits below the earlier ones.
            TXHeadTreeNode* above = CommonHost(start, Leaves[last].Leaf);
            Root.Union(BranchUnder(start, above), BranchUnder(Leaves[last].Leaf, above), group, GroupHeight);
            changed = true;
        }
    }
}

namespace {

int TextHeightOf(TXHeadTreeNode& Node, TCanvas& Canvas, int VTitleMargin)
{
    if (Node.Width < 1)
        return 0;
    if (Node.Column)
        Canvas.Font().Assign(Node.Column->Title()->Font());
    const std::string text = Node.Text.empty() ? std::string(" ") : Node.Text;
    TRect r = Rect(0, 0, std::max(1, Node.Width - 4 - Node.WIndent), 0);
    if (Node.Column && Node.Column->Title()->Orientation() == tohVertical)
        return WriteTextVertical(Canvas, r, false, 0, 0, text, taCenter, tlCenter, false, true) + 6;
    DrawText(Canvas, text, r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_CENTER);
    return r.Height() + VTitleMargin;
}

int MeasureChildren(TXHeadTreeNode& Node, TCanvas& Canvas, int VTitleMargin)
{
    const std::vector<TXHeadTreeNode*> children = Node.Children();
    std::vector<int> subtree;
    int level = 0;
    for (TXHeadTreeNode* c : children) {
        const int s = c->Child ? MeasureChildren(*c, Canvas, VTitleMargin) : 0;
        subtree.push_back(s);
        level = std::max(level, s + TextHeightOf(*c, Canvas, VTitleMargin));
    }
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->Height = children[i]->Child ? level - subtree[i] : level;
    Node.Height = level;
    return level;
}

} // namespace

int MeasureTitleTree(TXHeadTreeNode& Root, TCanvas& Canvas, int VTitleMargin)
{
    return MeasureChildren(Root, Canvas, VTitleMargin);
}

#pragma once
// The multi-level title: captions split at "|" into a tree whose leaves
// are the columns and whose inner nodes are the shared header cells over
// neighbouring columns (Sales|Qty and Sales|Amount share one Sales cell).
// Siblings form a ring: the last one's Next is the first.
#include <string>
#include <string_view>
#include <vector>

class TCanvas;
class TFont;
class TXColumn;

class TXHeadTreeNode {
public:
    TXHeadTreeNode();
    TXHeadTreeNode(std::string Text, int Height, int Width);
    // Frees the children (the whole subtree) first.
    ~TXHeadTreeNode();
    TXHeadTreeNode(const TXHeadTreeNode&) = delete;
    TXHeadTreeNode& operator=(const TXHeadTreeNode&) = delete;

    TXHeadTreeNode* Host = nullptr;
    TXHeadTreeNode* Child = nullptr;
    TXHeadTreeNode* Next = this;
    std::string Text;
    int Height = 0;
    int Width = 0;
    int WIndent = 0;
    int LineWidth = 0;
    bool Drawn = false;
    TXColumn* Column = nullptr;

    // Tree operations with this node as the root; each raises "Node not in
    // Tree" when Node is neither this node nor below it.
    // Appends a last child of Node.
    TXHeadTreeNode* AddChild(TXHeadTreeNode* Node, const std::string& Text, int Width, int Height);
    // Inserts a sibling right after Node.
    TXHeadTreeNode* Add(TXHeadTreeNode* Node, const std::string& Text, int Width, int Height);
    // Groups the siblings AFrom .. ATo under a new node that takes AFrom's
    // place; raises "ATo not in level" when ATo is not AFrom or after it.
    TXHeadTreeNode* Union(TXHeadTreeNode* AFrom, TXHeadTreeNode* ATo, const std::string& Text, int Height);
    void FreeChildren(TXHeadTreeNode* Node);
    // Every descendant of Node, depth first, a parent before its children.
    template <class F>
    void ForEach(TXHeadTreeNode* Node, F&& Proc)
    {
        CheckInTree(Node);
        Walk(Node, Proc);
    }
    bool InTree(const TXHeadTreeNode* Node) const;
    // The children in order.
    std::vector<TXHeadTreeNode*> Children() const;

private:
    void CheckInTree(const TXHeadTreeNode* Node) const;
    template <class F>
    static void Walk(TXHeadTreeNode* Node, F& Proc)
    {
        for (TXHeadTreeNode* c : Node->Children()) {
            Proc(c);
            Walk(c, Proc);
        }
    }
};

// One entry per column, in column order.
struct TXHeadLeaf {
    TXHeadTreeNode* Leaf;
    TXColumn* Column;
};
using TXHeadLeaves = std::vector<TXHeadLeaf>;

// Word routines on a caption with the separator set (the grid uses "|").
// Words are counted from 1; an empty caption has no word.
int WordCount(std::string_view Text, std::string_view Separators);
// The byte position of word N (0-based), -1 when there is none.
int WordPosition(int N, std::string_view Text, std::string_view Separators);
std::string ExtractWord(int N, std::string_view Text, std::string_view Separators);

// What the tree needs to know of a column while it is built.
struct TXHeadColumn {
    TXColumn* Column;
    std::string Caption;
    int Width;       // hidden columns: -1 with column lines, else 0
    bool SortMarked; // keeps 16 pixels free at the right
};

// Rebuilds Root's children from the columns: a leaf per column, then
// neighbours whose captions begin with the same segment share a node with
// that segment (Height 20), to any depth; a segment no neighbour shares
// gets a node over its column alone.
void BuildTitleTree(TXHeadTreeNode& Root, TXHeadLeaves& Leaves, const std::vector<TXHeadColumn>& Columns,
                    int TitleHeight, bool ColLines);

// Sizes every node's band with the title fonts on Canvas and returns the
// height of Root's children (the whole header).
int MeasureTitleTree(TXHeadTreeNode& Root, TCanvas& Canvas, int VTitleMargin);

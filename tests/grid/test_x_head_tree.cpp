// Multi-level titles: the tree built from captions with "|", its widths
// and heights, and the tree operations' errors.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

#include "grid/x_head_tree.h"
#include "platform/rtl/exception.h"
#include "platform/ui/canvas.h"
#include "tests/support/ui_test_support.h"

namespace {

// "A(x,y),B": each node's text, its children in brackets.
std::string Shape(const TXHeadTreeNode& node)
{
    std::string out;
    for (TXHeadTreeNode* c : node.Children()) {
        if (!out.empty())
            out += ",";
        out += c->Text;
        if (c->Child)
            out += "(" + Shape(*c) + ")";
    }
    return out;
}

std::vector<TXHeadColumn> Heads(const std::vector<std::string>& captions, int width = 50)
{
    std::vector<TXHeadColumn> heads;
    for (const std::string& c : captions)
        heads.push_back({nullptr, c, width, false});
    return heads;
}

TEST(XHeadTree, CaptionsBecomeSharedCells)
{
    struct Row {
        std::vector<std::string> captions;
        std::string shape;
    } rows[] = {
        {{"A|x", "A|y", "B"}, "A(x,y),B"},
        {{"A|B|x", "A|B|y"}, "A(B(x,y))"},
        {{"A|x", "C|y", "A|z"}, "A(x),C(y),A(z)"}, // only neighbours share
        {{"Sales|Qty", "Sales|Amount", "Price"}, "Sales(Qty,Amount),Price"},
        {{"A|B|x", "A|C|y", "A|C|z"}, "A(B(x),C(y,z))"},
        {{"A||x", "A||y"}, "A((x,y))"}, // an empty segment is a cell too
        {{"plain", "titles"}, "plain,titles"},
    };
    for (const Row& r : rows) {
        TXHeadTreeNode root("Root", 10, 0);
        TXHeadLeaves leaves;
        BuildTitleTree(root, leaves, Heads(r.captions), 18, true);
        EXPECT_EQ(Shape(root), r.shape) << r.captions.front();
        EXPECT_EQ(leaves.size(), r.captions.size());
        // Building again starts afresh.
        BuildTitleTree(root, leaves, Heads(r.captions), 18, true);
        EXPECT_EQ(Shape(root), r.shape);
    }
}

TEST(XHeadTree, GroupWidthsFollowTheirColumns)
{
    // With one-pixel lines a group spans its children and the lines between
    // them: 50 + 1 + 60 = 111. A hidden column (-1) adds nothing.
    struct Row {
        std::vector<TXHeadColumn> heads;
        int groupWidth;
    } rows[] = {
        {{{nullptr, "A|x", 50, false}, {nullptr, "A|y", 60, false}}, 111},
        {{{nullptr, "A|x", 50, false}, {nullptr, "A|h", -1, false}, {nullptr, "A|y", 60, false}}, 111},
        {{{nullptr, "A|x", 50, false}, {nullptr, "A|y", 60, false}, {nullptr, "A|z", 10, false}}, 122},
    };
    for (const Row& r : rows) {
        TXHeadTreeNode root("Root", 10, 0);
        TXHeadLeaves leaves;
        BuildTitleTree(root, leaves, r.heads, 18, true);
        ASSERT_EQ(root.Children().size(), 1u);
        EXPECT_EQ(root.Children()[0]->Width, r.groupWidth);
    }
    // A sort marker keeps 16 pixels free in its leaf.
    TXHeadTreeNode root("Root", 10, 0);
    TXHeadLeaves leaves;
    BuildTitleTree(root, leaves, {{nullptr, "x", 50, true}, {nullptr, "y", 50, false}}, 18, false);
    EXPECT_EQ(leaves[0].Leaf->WIndent, 16);
    EXPECT_EQ(leaves[1].Leaf->WIndent, 0);
    EXPECT_EQ(leaves[0].Leaf->LineWidth, 0);
}

TEST(XHeadTree, HeightsFillEveryLevel)
{
    EnsureApplication();
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    TCanvas canvas(&painter);
    TXHeadTreeNode root("Root", 10, 0);
    TXHeadLeaves leaves;
    BuildTitleTree(root, leaves, Heads({"A|x", "A|", "B"}, 80), 18, true);
    const int total = MeasureTitleTree(root, canvas, 10);
    TXHeadTreeNode* a = root.Children()[0];
    TXHeadTreeNode* b = root.Children()[1];
    // B spans both levels; every column's chain adds up to the whole.
    EXPECT_EQ(b->Height, total);
    EXPECT_EQ(a->Height + leaves[0].Leaf->Height, total);
    EXPECT_EQ(a->Height + leaves[1].Leaf->Height, total);
    // The empty segment is measured as a space: as high as "x".
    EXPECT_EQ(leaves[1].Leaf->Height, leaves[0].Leaf->Height);
    EXPECT_GT(a->Height, 10) << "a line of text and the margin";
}

TEST(XHeadTree, OperationsRefuseForeignNodes)
{
    TXHeadTreeNode root("Root", 10, 0);
    TXHeadTreeNode other;
    TXHeadTreeNode* a = root.AddChild(&root, "a", 10, 10);
    TXHeadTreeNode* b = root.Add(a, "b", 10, 10);
    TXHeadTreeNode* c = root.AddChild(&root, "c", 10, 10);
    EXPECT_EQ(Shape(root), "a,b,c");
    EXPECT_EQ(c->Next, a) << "siblings form a ring";
    try {
        root.AddChild(&other, "x", 1, 1);
        ADD_FAILURE() << "a node outside the tree took a child";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Node not in Tree");
    }
    try {
        root.Union(c, a, "g", 5);
        ADD_FAILURE() << "a group ran backwards";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "ATo not in level");
    }
    TXHeadTreeNode* g = root.Union(a, b, "g", 5);
    EXPECT_EQ(Shape(root), "g(a,b),c");
    EXPECT_EQ(a->Height, 5) << "the children give up the group's height";
    std::vector<std::string> seen;
    root.ForEach(&root, [&](TXHeadTreeNode* n) { seen.push_back(n->Text); });
    EXPECT_EQ(seen, (std::vector<std::string>{"g", "a", "b", "c"}));
    root.FreeChildren(g);
    EXPECT_EQ(Shape(root), "g,c");
    EXPECT_EQ(WordCount("A|B|", "|"), 3);
    EXPECT_EQ(ExtractWord(2, "A|B|x", "|"), "B");
    EXPECT_EQ(WordPosition(3, "A|B|x", "|"), 4);
    EXPECT_EQ(WordPosition(4, "A|B|x", "|"), -1);
}

} // namespace

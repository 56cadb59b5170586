// The data grid's right-button menus: a column's menu over its cells, the
// grid's menu elsewhere, and menus that are freed while the grid lives.
#include <gtest/gtest.h>

#include "platform/ui/menu_window.h"
#include "platform/ui/menus.h"
#include "tests/grid/grid_test_support.h"

namespace {

void RightClick(TWinControl* control, int x, int y)
{
    QWidget* w = control->Handle();
    const TPoint o = control->ClientOffset();
    const QPointF p(x + o.X, y + o.Y);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

struct MenuGrid : GridFixture {
    MenuGrid()
    {
        AddColumn("ID");
        AddColumn("NAME");
        Link();
        ColumnMenu = new TPopupMenu(Host.get());
        GridMenu = new TPopupMenu(Host.get());
        Grid->Columns().Items(0)->SetPopupMenu(ColumnMenu);
        Grid->SetPopupMenu(GridMenu);
    }
    TPoint Centre(int rawCol, int rawRow) const
    {
        const TRect r = Grid->CellRect(rawCol, rawRow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    TPopupMenu* ColumnMenu = nullptr;
    TPopupMenu* GridMenu = nullptr;
};

TEST(XDBGridPopup, ColumnMenuOverItsCellsElseTheGridsMenu)
{
    struct Case {
        const char* why;
        int rawCol, rawRow;
        bool columnMenu;
    } cases[] = {
        {"a data cell of the column with a menu", 1, 2, true},
        {"a data cell of a column without one", 2, 2, false},
        {"the indicator column", 0, 2, false},
        {"the column's title", 1, 0, false},
    };
    for (const Case& c : cases) {
        MenuGrid f;
        const TPoint p = f.Centre(c.rawCol, c.rawRow);
        RightClick(f.Grid, p.X, p.Y);
        EXPECT_EQ(f.ColumnMenu->Window() != nullptr, c.columnMenu) << c.why;
        EXPECT_EQ(f.GridMenu->Window() != nullptr, !c.columnMenu) << c.why << ": the grid's own menu";
        TPopupMenu* opened = c.columnMenu ? f.ColumnMenu : f.GridMenu;
        EXPECT_EQ(opened->PopupComponent(), f.Grid) << c.why;
        if (opened->Window()) {
            const TPoint screen = f.Grid->ClientToScreen(p);
            EXPECT_EQ(opened->Window()->Left(), screen.X) << c.why << ": at the pointer";
            EXPECT_EQ(opened->Window()->Top(), screen.Y) << c.why;
        }
    }
}

TEST(XDBGridPopup, MenusThatDoNotPopUpByThemselvesStayShut)
{
    MenuGrid f;
    f.ColumnMenu->SetAutoPopup(false);
    f.GridMenu->SetAutoPopup(false);
    const TPoint p = f.Centre(1, 2);
    RightClick(f.Grid, p.X, p.Y);
    EXPECT_EQ(f.ColumnMenu->Window(), nullptr);
    EXPECT_EQ(f.GridMenu->Window(), nullptr);
}

TEST(XDBGridPopup, FreedMenusAreForgotten)
{
    MenuGrid f;
    f.Grid->Columns().Items(1)->SetPopupMenu(f.ColumnMenu);
    delete f.ColumnMenu;
    EXPECT_EQ(f.Grid->Columns().Items(0)->PopupMenu(), nullptr);
    EXPECT_EQ(f.Grid->Columns().Items(1)->PopupMenu(), nullptr);
    delete f.GridMenu;
    EXPECT_EQ(f.Grid->PopupMenu(), nullptr);
    const TPoint p = f.Centre(1, 2);
    RightClick(f.Grid, p.X, p.Y); // nothing left to open, nothing dangling

    // A grid freed before its menu leaves the menu nothing to tell.
    auto* menu = new TPopupMenu(f.Host.get());
    f.Grid->SetPopupMenu(menu);
    f.Grid->Columns().Items(0)->SetPopupMenu(menu);
    delete f.Grid;
    f.Grid = nullptr;
    delete menu;
}

} // namespace

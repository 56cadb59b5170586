#pragma once
// The page being designed, drawn at its size (report units are pixels):
// the bands with their names, the objects as they are written (expressions
// unevaluated), the selection with its size handles. The mouse selects,
// moves and sizes, the arrow keys move (with Shift: size) by one pixel, the
// right button opens the object's pop-up menu.
#include <QtWidgets/QWidget>
#include <functional>

#include "platform/report/ui/report_design_document.h"

class QMenu;

class TfrDesignPage : public QWidget {
public:
    TfrDesignPage(TfrDesignDocument& Document, QWidget* Parent = nullptr);

    // Around the page, in widget pixels.
    static constexpr int Margin = 10;
    static constexpr int HandleSize = 5;
    // A point of the page in widget coordinates.
    static QPoint ToWidget(int X, int Y) { return {X + Margin, Y + Margin}; }

    // The next left press on a band inserts the object Make gives there,
    // its top left corner at the point; Done runs once the press is over,
    // whether it inserted or not.
    void ArmInsert(std::function<TfrObject()> Make, std::function<void()> Done);
    bool InsertArmed() const { return static_cast<bool>(FMake); }

    // The pop-up menu of the current object (the one under a right press).
    void BuildPopupMenu(QMenu& Menu);
    // The designer's own entries, added after the kind's.
    std::function<void(QMenu& Menu)> OnAddMenuEntries;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    enum class TDrag { None, Move, Size };
    // The edges of the selected object's handle under the point, 0 for none.
    unsigned HandleAt(QPoint Page);
    void Press(QMouseEvent* Event);
    void PaintBand(QPainter& Painter, const TfrBand& Band, bool Selected);
    void PaintObject(QPainter& Painter, const TfrObject& Object);
    void PaintHandles(QPainter& Painter, const QRect& Box);

    TfrDesignDocument& FDocument;
    TDrag FDrag = TDrag::None;
    unsigned FEdges = 0;
    QPoint FLast;
    std::function<TfrObject()> FMake;
    std::function<void()> FInsertDone;
};

// The band kinds' names as the designer shows them.
const char* frBandTypeName(TfrBandType Type);

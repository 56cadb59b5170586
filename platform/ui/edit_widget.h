#pragma once
// The Qt side of the platform's edit: one line on Qt's line edit, or several
// on its plain text editor (wrapping at the widget's width, never scrolling
// sideways, scrolling down with the caret). The edit control sees either
// through these calls. Positions count characters of the shown text, a line
// break as one; the text of several lines breaks them with "\r\n".
#include <QString>

#include <functional>

class QColor;
class QFont;
class QWidget;

class TEditWidget {
public:
    virtual ~TEditWidget() = default;
    virtual QWidget* Widget() = 0;
    virtual bool MultiLine() const = 0;

    virtual QString Text() const = 0;
    virtual void SetText(const QString& Text) = 0;
    virtual int Length() const = 0;
    virtual int Caret() const = 0;
    // Where the selection started (the caret's place without one).
    virtual int Anchor() const = 0;
    virtual void Select(int Anchor, int Caret) = 0;
    virtual void SelectAll() = 0;
    // The caret is on the first (last) line the widget shows the text in.
    virtual bool CaretOnFirstLine() const = 0;
    virtual bool CaretOnLastLine() const = 0;

    virtual void SetColors(const QColor& Base, const QColor& Text, const QColor& DisabledText) = 0;
    virtual void SetReadOnly(bool ReadOnly) = 0;
    // 0: no limit.
    virtual void SetMaxLength(int MaxLength) = 0;
    // Only one line can hide what is typed.
    virtual void SetPassword(bool Password) = 0;
    virtual void SetRightAligned(bool Right) = 0;
    // The border's room, then the room between the rest and the text.
    virtual void SetMargins(int Border, int BorderY, int Left, int Top, int Right, int Bottom) = 0;
};

// A widget of either kind; Changed runs after every change of its text.
TEditWidget* MakeEditWidget(bool MultiLine, QWidget* Parent, std::function<void()> Changed);
// The edit behind a widget MakeEditWidget made, else null.
TEditWidget* EditWidgetOf(QWidget* Widget);

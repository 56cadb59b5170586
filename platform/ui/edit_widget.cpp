#include "platform/ui/edit_widget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

#include "platform/rtl/scoped_flag.h"
#include "platform/ui/guarded_call.h"

namespace {

void SetColorsOf(QWidget* w, const QColor& base, const QColor& text, const QColor& disabledText)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, base);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    w->setPalette(pal);
}

class TLineEditWidget : public QLineEdit, public TEditWidget {
public:
    TLineEditWidget(QWidget* parent, std::function<void()> changed) : QLineEdit(parent)
    {
        setFrame(false);
        GuardedConnect(this, &QLineEdit::textChanged, this, [changed = std::move(changed)] { changed(); });
    }
    QWidget* Widget() override { return this; }
    bool MultiLine() const override { return false; }
    QString Text() const override { return text(); }
    void SetText(const QString& t) override { setText(t); }
    int Length() const override { return static_cast<int>(text().size()); }
    int Caret() const override { return cursorPosition(); }
    int Anchor() const override
    {
        if (!hasSelectedText())
            return cursorPosition();
        return cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
    }
    void Select(int anchor, int caret) override
    {
        const int length = Length();
        anchor = std::clamp(anchor, 0, length);
        caret = std::clamp(caret, 0, length);
        if (anchor == caret)
            setCursorPosition(caret);
        else
            setSelection(anchor, caret - anchor);
    }
    void SelectAll() override { selectAll(); }
    bool CaretOnFirstLine() const override { return true; }
    bool CaretOnLastLine() const override { return true; }
    void SetColors(const QColor& base, const QColor& t, const QColor& disabled) override
    {
        SetColorsOf(this, base, t, disabled);
    }
    void SetReadOnly(bool r) override { setReadOnly(r); }
    void SetMaxLength(int m) override { setMaxLength(m > 0 ? m : 32767); }
    void SetPassword(bool p) override { setEchoMode(p ? QLineEdit::Password : QLineEdit::Normal); }
    void SetRightAligned(bool r) override { setAlignment((r ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter); }
    void SetMargins(int borderX, int borderY, int left, int top, int right, int bottom) override
    {
        setContentsMargins(borderX, borderY, borderX, borderY);
        setTextMargins(left, top, right, bottom);
    }
};

class TMultiLineEditWidget : public QPlainTextEdit, public TEditWidget {
public:
    TMultiLineEditWidget(QWidget* parent, std::function<void()> changed)
        : QPlainTextEdit(parent), FChanged(std::move(changed))
    {
        setFrameShape(QFrame::NoFrame);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab moves on as in a line edit; the text starts at the margins.
        setTabChangesFocus(true);
        document()->setDocumentMargin(0);
        // The margins around the text show the edit's colour.
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
        // Mouse events the control does not use stop here, as at a line edit.
        setAttribute(Qt::WA_NoMousePropagation);
        GuardedConnect(document(), &QTextDocument::contentsChange, this,
                       [this](int position, int, int added) { FLastInsertEnd = position + added; });
        GuardedConnect(this, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
        // Wrapped at the width, nothing is to scroll sideways; Qt would, after
        // a narrowing, by the widest line it ever laid out.
        QScrollBar* sideways = horizontalScrollBar();
        GuardedConnect(sideways, &QScrollBar::rangeChanged, this, [sideways](int, int max) {
            if (max != 0)
                sideways->setRange(0, 0);
        });
    }
    QWidget* Widget() override { return this; }
    bool MultiLine() const override { return true; }
    QString Text() const override
    {
        QString t = toPlainText();
        t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        return t;
    }
    void SetText(const QString& t) override
    {
        QString plain = t;
        plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        setPlainText(plain);
        // As a line edit given a text: the caret after it.
        moveCursor(QTextCursor::End);
    }
    int Length() const override { return static_cast<int>(toPlainText().size()); }
    int Caret() const override { return textCursor().position(); }
    int Anchor() const override { return textCursor().anchor(); }
    void Select(int anchor, int caret) override
    {
        const int length = Length();
        QTextCursor c(document());
        c.setPosition(std::clamp(anchor, 0, length));
        c.setPosition(std::clamp(caret, 0, length), QTextCursor::KeepAnchor);
        setTextCursor(c);
    }
    void SelectAll() override { selectAll(); }
    bool CaretOnFirstLine() const override { return LineOfCaret(true); }
    bool CaretOnLastLine() const override { return LineOfCaret(false); }
    void SetColors(const QColor& base, const QColor& t, const QColor& disabled) override
    {
        SetColorsOf(this, base, t, disabled);
    }
    void SetReadOnly(bool r) override
    {
        setReadOnly(r);
        // Read-only, the caret still moves by the keys, as on one line.
        if (r)
            setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    void SetMaxLength(int m) override { FMaxLength = m; }
    void SetPassword(bool) override {}
    void SetRightAligned(bool r) override
    {
        QTextOption option = document()->defaultTextOption();
        option.setAlignment(r ? Qt::AlignRight : Qt::AlignLeft);
        document()->setDefaultTextOption(option);
    }
    void SetMargins(int borderX, int borderY, int left, int top, int right, int bottom) override
    {
        setContentsMargins(borderX, borderY, borderX, borderY);
        setViewportMargins(left, top, right, bottom);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // As on one line, Enter types nothing and goes on to the parent.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
    // The text area is a child widget: the control sees its mouse events as
    // its own, in the widget's coordinates.
    bool viewportEvent(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(event);
            QMouseEvent copy(me->type(), me->position() + QPointF(viewport()->pos()), me->globalPosition(),
                             me->button(), me->buttons(), me->modifiers());
            QCoreApplication::sendEvent(this, &copy);
            break;
        }
        default: break;
        }
        return QPlainTextEdit::viewportEvent(event);
    }

private:
    bool LineOfCaret(bool first) const
    {
        const QTextCursor c = textCursor();
        const QTextBlock block = c.block();
        if (block != (first ? document()->firstBlock() : document()->lastBlock()))
            return false;
        const QTextLayout* layout = block.layout();
        if (!layout || layout->lineCount() == 0)
            return true; // not laid out yet: the paragraph counts as one line
        const QTextLine line = layout->lineForTextPosition(c.positionInBlock());
        return !line.isValid() || line.lineNumber() == (first ? 0 : layout->lineCount() - 1);
    }
    void TextChanged()
    {
        if (FTrimming)
            return;
        const int excess = FMaxLength > 0 ? Length() - FMaxLength : 0;
        if (excess > 0) {
            // What went in past the limit is taken out again.
            const TScopedFlag trimming(FTrimming);
            QTextCursor c(document());
            const int end = std::min(FLastInsertEnd, Length());
            c.setPosition(std::max(0, end - excess));
            c.setPosition(end, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
        FChanged();
    }

    std::function<void()> FChanged;
    int FMaxLength = 0;
    int FLastInsertEnd = 0;
    bool FTrimming = false;
};

} // namespace

TEditWidget* MakeEditWidget(bool MultiLine, QWidget* Parent, std::function<void()> Changed)
{
    if (MultiLine)
        return new TMultiLineEditWidget(Parent, std::move(Changed));
    return new TLineEditWidget(Parent, std::move(Changed));
}

TEditWidget* EditWidgetOf(QWidget* Widget) { return dynamic_cast<TEditWidget*>(Widget); }

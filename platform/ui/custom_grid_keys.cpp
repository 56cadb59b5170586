// The base grid's characters: Enter shows or hides the in-place editor,
// and a character that the key-press handling leaves while the editor is
// hidden shows the editor and goes into it.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include "platform/ui/custom_grid.h"
#include "platform/ui/inplace_edit.h"

void TCustomGrid::KeyPress(char32_t& Key)
{
    TCustomControl::KeyPress(Key);
    if (Key != U'\r' || !FOptions.Contains(goEditing) || FOptions.Contains(goAlwaysShowEditor))
        return;
    if (FEditorMode)
        HideEditor();
    else
        ShowEditor();
    Key = 0;
}

void TCustomGrid::WMChar(TMessage& Message)
{
    TCustomControl::WMChar(Message);
    const char32_t ch = TWMChar(Message).CharCode();
    if (Message.Result != 0 || ch == 0 || !FOptions.Contains(goEditing) || (ch < U' ' && ch != U'\b'))
        return;
    if (FInplaceEdit && FInplaceEdit->Visible())
        return;
    ShowEditor();
    if (!FInplaceEdit || !FInplaceEdit->Visible())
        return;
    // The editor takes the character as if it had been typed into it.
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&ch, 1));
    QCoreApplication::sendEvent(FInplaceEdit->Handle(), &typed);
    Message.Result = 1;
}

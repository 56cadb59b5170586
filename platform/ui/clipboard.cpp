#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

std::string ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void SetClipboardText(const std::string& Text) { QGuiApplication::clipboard()->setText(QString::fromStdString(Text)); }

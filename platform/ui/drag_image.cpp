#include "platform/ui/drag_image.h"

#include <QLabel>
#include <QPixmap>

#include "platform/ui/bitmap.h"

TDragImage::TDragImage(const TBitmap& Image)
{
    auto* label = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAttribute(Qt::WA_ShowWithoutActivating);
    label->setWindowOpacity(0.75);
    label->setPixmap(QPixmap::fromImage(Image.Image()));
    label->resize(Image.Width(), Image.Height());
    FWindow.reset(label);
}

TDragImage::~TDragImage() = default;

void TDragImage::MoveTo(TPoint ScreenPos)
{
    FWindow->move(ScreenPos.X, ScreenPos.Y);
    if (!FWindow->isVisible())
        FWindow->show();
}

void TDragImage::Hide() { FWindow->hide(); }
bool TDragImage::Visible() const { return FWindow->isVisible(); }

#pragma once
// The picture that follows the mouse while a control of the program drags
// something: a small frameless window that never takes the mouse or the
// activation.
#include <memory>

#include "platform/ui/ui_types.h"

class QWidget;
class TBitmap;

class TDragImage {
public:
    explicit TDragImage(const TBitmap& Image);
    ~TDragImage();
    TDragImage(const TDragImage&) = delete;
    TDragImage& operator=(const TDragImage&) = delete;
    // Shows the picture with its top-left corner at a screen point.
    void MoveTo(TPoint ScreenPos);
    void Hide();
    bool Visible() const;

private:
    std::unique_ptr<QWidget> FWindow;
};

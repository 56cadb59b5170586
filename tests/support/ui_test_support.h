#pragma once
// Offscreen helpers of the UI tests: a plain host panel for the controls
// under test, and reading the pixels of rendered images.
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/ui/forms.h"
#include "platform/ui/qt_bridge.h"
#include "platform/ui/std_controls.h"

// A panel without bevels at (0, 0, width, height), its widget made.
inline std::unique_ptr<TPanel> NewHostPanel(int width, int height)
{
    EnsureApplication();
    auto host = std::make_unique<TPanel>(nullptr);
    host->SetBevelOuter(bvNone);
    host->SetBounds(0, 0, width, height);
    host->HandleNeeded();
    return host;
}

// A left-button mouse event at a client point of the control's widget, as
// the user's mouse gives it (buttons: those held after the event).
inline void SendClientMouse(TWinControl* control, QEvent::Type type, int x, int y, Qt::MouseButtons buttons)
{
    QWidget* w = control->Handle();
    const TPoint o = control->ClientOffset();
    const QPointF p(x + o.X, y + o.Y);
    QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A key as the user presses it in the focused widget.
inline void PressKey(int Key, Qt::KeyboardModifiers Mods = Qt::NoModifier, const QString& Text = {})
{
    QKeyEvent press(QEvent::KeyPress, Key, Mods, Text);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
}

// Each character of an ASCII text typed into the focused widget.
inline void TypeKeys(const std::string& Text)
{
    for (char c : Text)
        PressKey(QChar(c).toUpper().unicode(), Qt::NoModifier, QString(QChar(c)));
}

// Shows the form, activates it (a window system does so with a window it
// shows; offscreen, the test does) and focuses the control; false when the
// platform gives no window the focus.
inline bool ShowAndFocus(TForm& form, TWinControl* control)
{
    form.Show();
    form.Handle()->activateWindow();
    control->SetFocus();
    QApplication::processEvents();
    return control->Focused();
}

using PixelSet = std::set<std::pair<int, int>>;

inline TColor At(const QImage& image, int x, int y) { return FromQRgb(image.pixel(x, y)); }

// Every pixel of the image in the colour.
inline PixelSet PixelsOf(const QImage& image, TColor color)
{
    PixelSet out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) == ColorToRGB(color))
                out.insert({x, y});
    return out;
}

inline PixelSet Shifted(const PixelSet& s, int dx, int dy)
{
    PixelSet out;
    for (auto [x, y] : s)
        out.insert({x + dx, y + dy});
    return out;
}

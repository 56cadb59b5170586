#pragma once
// Every control of the library in each of its states, rendered to images:
// the control-gallery program writes them as PNG files, and the tests look
// at the same pictures.
#include <QImage>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/controls.h"

// A sample of a layer above the control library (the data grid): its
// builder makes the control on the host and drives it into its state. A
// name already present is kept as it is.
void AddGallerySample(std::string name, TSize size, std::function<TControl*(TWinControl* host)> build);
// A window of a layer above, drawn by render (a name present is kept).
void AddGalleryWindow(std::string name, std::function<QImage()> render);

// The names of the samples, in gallery order ("XButton-pressed", …).
std::vector<std::string> GallerySampleNames();
// Builds one sample, drives it into its state and renders it (with a
// margin of the button face around it). Throws for an unknown name.
QImage RenderGallerySample(const std::string& name);
// Builds one sample in a window of its own and shows it, to be tried by
// hand (a data grid can be sorted and selected there). The window lives
// until the program ends. Throws for an unknown or picture-only name.
void ShowGallerySample(const std::string& name);
// Writes every sample as DIR/<name>.png; returns the files written.
std::vector<std::string> WriteGalleryPngs(const std::string& dir);

// Renders a control (a windowed one with its children, or a graphic one on
// its parent) as it is now.
QImage RenderControl(TControl* control);

// Mouse and hover input as the user would give it, through the controls'
// widgets (the point is in the control's client coordinates).
void SimulateMouseEnter(TControl* control);
void SimulateMouseLeave(TControl* control);
void SimulateMousePress(TControl* control, TPoint p);
void SimulateMouseMove(TControl* control, TPoint p, bool leftDown);
void SimulateMouseRelease(TControl* control, TPoint p);

#pragma once
// One sample of the control gallery: it builds its control on a host panel
// (kMargin from its edges) and drives it into a state. Each family of
// controls adds its samples through one function.
#include <QImage>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/controls.h"

namespace gallery {
constexpr int kMargin = 6;

struct Sample {
    std::string name;
    TSize size;
    std::function<TControl*(TWinControl* host)> build;
    // A window drawn by itself instead (the dialogs).
    std::function<QImage()> render = {};
};

template <class T>
T* Make(TWinControl* host, int w, int h)
{
    auto* c = new T(host);
    c->SetParent(host);
    c->SetBounds(kMargin, kMargin, w, h);
    return c;
}
} // namespace gallery

// Lists, check and radio boxes and groups, flow and grid panels.
void AddOptionSamples(std::vector<gallery::Sample>& s);
// The progress-bar group.
void AddProgressSamples(std::vector<gallery::Sample>& s);
// The month calendar with its lunar line.
void AddCalendarSamples(std::vector<gallery::Sample>& s);
// The typed edits.
void AddEditSamples(std::vector<gallery::Sample>& s);
// The page group and the owner-drawn menus.
void AddPageSamples(std::vector<gallery::Sample>& s);
// The button group.
void AddButtonGroupSamples(std::vector<gallery::Sample>& s);
// The label-plus-control composites and the combo box.
void AddCompositeSamples(std::vector<gallery::Sample>& s);
// The message, error and input dialogs.
void AddDialogSamples(std::vector<gallery::Sample>& s);

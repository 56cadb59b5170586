#pragma once
// The data grid's pages of the control gallery: a grid with multi-level
// titles, sort markers and record numbers over a small dataset, a search
// in progress and a tool tip; and a live grid to try them on.
#include <memory>

class TForm;

// Adds the grid samples to the gallery (once).
void RegisterGridGallerySamples();
// A window with a grid over sample commodities for the user to work with.
std::unique_ptr<TForm> NewLiveGridForm();

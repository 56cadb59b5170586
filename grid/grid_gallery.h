#pragma once
// The data grid's pages of the control gallery: a grid with multi-level
// titles, sort markers and record numbers over a small dataset.

// Adds the grid samples to the gallery (once).
void RegisterGridGallerySamples();

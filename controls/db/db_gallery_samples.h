#pragma once
// The data-aware controls' page of the control gallery.

// Adds the data-aware samples to the gallery (once).
void RegisterDBControlGallerySamples();

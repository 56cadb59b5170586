#pragma once
// The label designer's page of the control gallery: the window with a
// small label designed on it.

// Adds the designer to the gallery (once).
void RegisterLabelGallerySamples();

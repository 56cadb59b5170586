#pragma once
// The program's preview and printing for the report engine: the preview
// window run modally and the print dialog.

// Installs them as the engine's viewer (once, when the program starts).
void frInstallWindowViewer();

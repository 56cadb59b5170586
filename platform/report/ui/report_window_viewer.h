#pragma once
// The program's preview, printing and designer for the report engine: the
// preview window and the designer run modally, and the print dialog.

// Installs them as the engine's viewer (once, when the program starts).
void frInstallWindowViewer();

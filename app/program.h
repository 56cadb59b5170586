#pragma once
// The program body: application, data module and main window, the main
// loop, and the orderly end.

// Runs the program; its exit code.
int ProgramMain(int argc, char** argv);

// scalemgr: the program's entry.
#include "app/program.h"

int main(int argc, char** argv) { return ProgramMain(argc, argv); }

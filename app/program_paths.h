#pragma once
// The program folder and the files in it, computed once at start-up before
// any window exists (tests compute them again after changing SCALEMGR_HOME).
#include <string>

extern std::string AppDir;     // the program folder, with its trailing '/'
extern std::string DBDir;      // AppDir + "DB/"
extern std::string DBFile;     // DBDir + "maindata.mdb"
extern std::string ConfigFile; // AppDir + "config.dat"
// The shared connection's string; "[DBName]" stands for DBFile.
extern const char* const ConnTemplate;

void InitPaths();

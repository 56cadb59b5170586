#include "app/program_paths.h"

#include "platform/rtl/file_utils.h"

std::string AppDir;
std::string DBDir;
std::string DBFile;
std::string ConfigFile;
const char* const ConnTemplate = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=[DBName];Persist Security Info=False";

void InitPaths()
{
    AppDir = ProgramFolder();
    DBDir = AppDir + "DB/";
    DBFile = DBDir + "maindata.mdb";
    ConfigFile = AppDir + "config.dat";
}

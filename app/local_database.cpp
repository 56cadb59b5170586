#include "app/local_database.h"

#include "app/program_paths.h"
#include "core/language.h"
#include "core/local_database_template.h"
#include "core/resource_routines.h"
#include "platform/db/connection.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/format.h"
#include "platform/rtl/sys_utils.h"

void CreateDatabaseFile(const std::string& FileName)
{
    InitLocalDatabaseTemplate();
    WriteFileAtomic(FileName, ResourceBytes("maindata"));
}

std::string LocalConnectionString(const std::string& FileName)
{
    return StringReplaceAll(ConnTemplate, "[DBName]", FileName, true);
}

void CompactDatabaseFile(TADOConnection& Connection, const std::string& FileName)
{
    const std::string source = Connection.ConnectionString();
    const std::string temp = ChangeFileExt(FileName, ".CX!");
    const std::string destination = StringReplaceAll(source, FileName, temp, true);
    if (FileExists(temp) && !DeleteFile(temp))
        throw Exception(Format(OwnText("无法删除文件 %s", "Cannot delete the file %s"), temp));
    Connection.Close();
    try {
        CompactDatabase(source, destination);
        // rename(2) replaces the old file in one step: there is always a
        // whole database under FileName.
        if (!RenameFile(temp, FileName))
            throw Exception(Format(OwnText("无法将 %s 改名为 %s", "Cannot rename %s to %s"), temp, FileName));
    } catch (...) {
        Connection.Open();
        throw;
    }
    Connection.Open();
}

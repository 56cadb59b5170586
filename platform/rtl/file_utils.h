#pragma once
// File and path helpers. Paths are UTF-8 with '/' separators; the program
// folder is $SCALEMGR_HOME when set, else the executable's folder.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rtl/date_time.h"

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder and every missing parent; true when it exists afterwards.
bool ForceDirectories(const std::string& path);
bool DeleteFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
std::int64_t FileSize(const std::string& path); // -1 when missing
// Modification time, or -1 when the file is missing.
TDateTime FileDateTime(const std::string& path);
// Modification time in local time, packed as an MS-DOS date and time
// (seconds halved; years outside 1980-2107 clamped), or -1 when missing.
std::int32_t FileAge(const std::string& path);

std::string ExtractFilePath(std::string_view path); // with its trailing '/'
std::string ExtractFileName(std::string_view path);
std::string ExtractFileExt(std::string_view path); // with its dot
std::string ChangeFileExt(std::string_view path, std::string_view ext);
std::string IncludeTrailingPathDelimiter(std::string_view path);
std::string ExcludeTrailingPathDelimiter(std::string_view path);
// Joins folder and name unless name is already absolute.
std::string ResolvePath(std::string_view folder, std::string_view name);

// Reads or writes Count bytes through a file descriptor, going on after an
// interrupted call or a short transfer; fewer only at the end of the file
// or on an error (errno tells which).
std::int64_t ReadFully(int fd, void* buffer, std::int64_t count);
std::int64_t WriteFully(int fd, const void* buffer, std::int64_t count);

// The whole file as bytes; raises EFOpenError naming the file.
std::string ReadFileBytes(const std::string& path);
// Writes a temporary file beside path and renames it into place, so a crash
// never leaves half a file. mode is the new file's permission bits.
void WriteFileAtomic(const std::string& path, std::string_view bytes, unsigned mode = 0644);

// The running executable's full path.
std::string ApplicationExeName();
// The program folder, with a trailing '/'.
std::string ProgramFolder();

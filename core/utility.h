#pragma once
// Small routines shared by the protocol code, the workers and the windows.
#include <functional>
#include <string>

// Count characters of S from position Index (from 1); a negative Index counts
// from the end (-1: the result ends with the last character). Index 0 raises
// "Error: SubStr: Index = 0". Characters are counted on the UTF-8 text.
std::string SubStr(const std::string& S, int Index, int Count);

// The system's name for this computer; raises "获取本机IP地址错误！ %d".
std::string GetComputerNameStr();
// First IPv4 address of HostName in dotted form, empty when it does not resolve.
std::string GetIPByName(const std::string& HostName);
// This computer's address in the local network (the first interface that is
// up and not a loopback one), empty when there is none.
std::string GetLocalIP();
// Replaces where GetLocalIP takes its answer from (tests); an empty function
// restores the interface enumeration.
using TLocalIPProvider = std::function<std::string()>;
void SetLocalIPProvider(TLocalIPProvider provider);

// Version information of a file: only the running executable carries one,
// fixed at build time.
class TVersionInfo {
public:
    TVersionInfo(); // FilePath := the running executable
    const std::string& FilePath() const { return FFilePath; }
    void SetFilePath(const std::string& value);
    bool Found() const { return FFound; }
    // The named value ("FileVersion"); empty when not found.
    std::string Value(const std::string& name) const;

private:
    void ReadInfo();
    std::string FFilePath;
    bool FFound = false;
};

// "FileVersion" of the file ("9.0.0.12" for the running executable); empty
// for a file without version information.
std::string GetFileVersionText(const std::string& FileName);

[[noreturn]] void RaiseError(const std::string& Msg);
// Deletes the file when it can; reports nothing.
void DeleteFileEx(const std::string& FileName);
// "TMP" and the 32 hexadecimal digits of a new GUID (35 characters).
std::string CreateTempName();

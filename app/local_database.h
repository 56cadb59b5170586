#pragma once
// The local database file: written from the embedded empty template, and
// compacted into a copy that replaces it.
#include <string>

class TADOConnection;

// Creates or replaces FileName with the embedded empty database (written
// beside it and renamed into place, so no half file is ever left).
void CreateDatabaseFile(const std::string& FileName);

// ConnTemplate with every "[DBName]" (any case) replaced by FileName.
std::string LocalConnectionString(const std::string& FileName);

// Compacts the database of Connection, whose file is FileName: a compacted
// copy "<name>.CX!" is written beside it and renamed over it. Connection is
// closed for the work and opened again afterwards, also when a step fails
// (the file then is the one it was); the failure is raised after that.
void CompactDatabaseFile(TADOConnection& Connection, const std::string& FileName);

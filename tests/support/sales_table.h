#pragma once
// The sales table POS_SCALE made by hand in a database reached by its
// connection string (only the embedded engine makes its own), by the
// program's SQLite script.
#include <string>

void CreateSalesTable(const std::string& connectionString);

#pragma once
// Small helpers of the dataset-layer tests: a temporary folder and a local
// database made from the program's own schema file.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/ado_dataset.h"
#include "platform/db/connection.h"
#include "platform/rtl/sys_utils.h"

class TempFolder {
public:
    TempFolder()
    {
        std::string templ = (std::filesystem::temp_directory_path() / "scalemgr-db-XXXXXX").string();
        FPath = mkdtemp(templ.data());
    }
    ~TempFolder() { std::filesystem::remove_all(FPath); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string File(const std::string& name) const { return FPath + "/" + name; }

private:
    std::string FPath;
};

inline std::string LocalSchemaText()
{
    // The schema file of the source tree. The test's data folder locates it
    // when CTest runs the test: a compiler cache may make __FILE__ relative
    // to the build folder.
    const char* data = std::getenv("SCALEMGR_TEST_DATA");
    const std::filesystem::path tests = data ? std::filesystem::path(data).parent_path().parent_path() :
                                               std::filesystem::path(__FILE__).parent_path().parent_path();
    std::filesystem::path p = (tests / ".." / "resources" / "db" / "maindata.sql").lexically_normal();
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The first column of every row a query returns, as text.
inline std::vector<std::string> ColumnTexts(TADOConnection& connection, const std::string& sql)
{
    TADODataSet q;
    q.SetConnection(&connection);
    q.SetCommandText(sql);
    q.Open();
    std::vector<std::string> rows;
    for (; !q.Eof(); q.Next())
        rows.push_back(q.Fields()[0].AsString());
    return rows;
}

// Runs every statement of an SQL script (separated by ";" at line ends).
inline void RunScript(TADOConnection& connection, const std::string& script)
{
    std::string statement;
    std::istringstream in(script);
    std::string line;
    while (std::getline(in, line)) {
        std::string t = Trim(line);
        if (t.rfind("--", 0) == 0)
            continue;
        statement += line + "\n";
        if (!t.empty() && t.back() == ';') {
            connection.Execute(statement);
            statement.clear();
        }
    }
}

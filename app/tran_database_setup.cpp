#include "app/tran_database_setup.h"

#include "core/language.h"
#include "core/sales_database.h"
#include "platform/db/connection.h"
#include "platform/db/connection_string.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/format.h"
#include "platform/rtl/sys_utils.h"

namespace {
constexpr const char* MaskedPassword = "***";

bool IsPasswordKey(const std::string& Key)
{
    return SameText(Key, "Password") || SameText(Key, "PWD") || SameText(Key, "Jet OLEDB:Database Password");
}

// A value that holds a separator or a quote goes in double quotes.
std::string Quoted(const std::string& Value)
{
    if (Value.find_first_of(";\"'") == std::string::npos && Value == Trim(Value))
        return Value;
    std::string out = "\"";
    for (char c : Value)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

} // namespace

std::string ShownConnectionText(const std::string& Stored) { return MaskConnectionString(Stored); }

std::string EnteredConnectionText(const std::string& Entered, const std::string& Stored)
{
    const TConnectionStringItems entered = TConnectionStringItems::Parse(Entered);
    const TConnectionStringItems stored = TConnectionStringItems::Parse(Stored);
    bool masked = false;
    for (const auto& [key, value] : entered.Items())
        masked |= IsPasswordKey(key) && value == MaskedPassword;
    if (!masked)
        return Entered;
    std::string out;
    for (const auto& [key, value] : entered.Items()) {
        if (!out.empty())
            out += ';';
        out += key + "=" + Quoted(IsPasswordKey(key) && value == MaskedPassword ? stored.Value(key) : value);
    }
    return out;
}

void CheckNewSalesDatabase(const std::string& Name, const std::string& Path)
{
    bool plain = !Name.empty();
    for (unsigned char c : Name)
        plain &= (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!plain)
        throw Exception(
            Format(OwnText("数据库名 \"%s\" 不允许：只能由字母、数字和下划线组成。",
                           "The database name \"%s\" is not allowed: use only letters, digits and underscores."),
                   Name));
    if (Path.find('\'') != std::string::npos)
        throw Exception(Format(OwnText("数据存放路径 \"%s\" 不允许：不能含有单引号。",
                                       "The data path \"%s\" is not allowed: it must not contain a single quote."),
                               Path));
}

std::string CreateDatabaseScript(const std::string& Name, const std::string& Path)
{
    return StringReplaceAll(StringReplaceAll(LoadSalesScript("createdb"), "@DBName", Name, true), "@DBPath", Path,
                            true);
}

void ExecuteSqlScript(const std::string& Script, TADOConnection& Command)
{
    for (const std::string& batch : SqlScriptBatches(Script))
        Command.Execute(batch);
}

#include "platform/db/connection_string.h"

#include "platform/db/db_error.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/format.h"
#include "platform/rtl/sys_utils.h"

TConnectionStringItems TConnectionStringItems::Parse(std::string_view text)
{
    TConnectionStringItems r;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t eq = text.find('=', i);
        if (eq == std::string_view::npos) {
            if (!Trim(text.substr(i)).empty())
                r.FItems.emplace_back(Trim(text.substr(i)), std::string());
            break;
        }
        std::string key = Trim(text.substr(i, eq - i));
        std::size_t j = eq + 1;
        while (j < text.size() && text[j] == ' ')
            ++j;
        std::string value;
        if (j < text.size() && (text[j] == '"' || text[j] == '\'' || text[j] == '{')) {
            char open = text[j];
            char close = open == '{' ? '}' : open;
            ++j;
            while (j < text.size()) {
                if (text[j] == close) {
                    if (j + 1 < text.size() && text[j + 1] == close) {
                        value += close;
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                value += text[j++];
            }
            std::size_t semi = text.find(';', j);
            i = semi == std::string_view::npos ? text.size() : semi + 1;
        } else {
            std::size_t semi = text.find(';', j);
            std::size_t end = semi == std::string_view::npos ? text.size() : semi;
            value = Trim(text.substr(j, end - j));
            i = semi == std::string_view::npos ? text.size() : semi + 1;
        }
        if (!key.empty())
            r.FItems.emplace_back(std::move(key), std::move(value));
    }
    return r;
}

std::string TConnectionStringItems::Value(std::string_view key) const
{
    for (const auto& [k, v] : FItems)
        if (SameText(k, key))
            return v;
    return std::string();
}

bool TConnectionStringItems::Has(std::string_view key) const
{
    for (const auto& kv : FItems)
        if (SameText(kv.first, key))
            return true;
    return false;
}

namespace {

// ODBC attribute value, braced when it holds characters that would end it.
std::string OdbcValue(std::string_view v)
{
    if (v.find_first_of(";{}=") == std::string_view::npos && Trim(v) == v)
        return std::string(v);
    return "{" + StringReplaceAll(v, "}", "}}") + "}";
}

std::string FirstOf(const TConnectionStringItems& items, std::initializer_list<const char*> keys)
{
    for (const char* k : keys)
        if (items.Has(k))
            return items.Value(k);
    return std::string();
}

bool IsSqlServerProvider(std::string_view provider)
{
    return StartsText("SQLOLEDB", provider) || StartsText("SQLNCLI", provider) || StartsText("MSOLEDBSQL", provider);
}

std::string SqliteFile(const TConnectionStringItems& items)
{
    std::string path = FirstOf(items, {"Data Source", "DataSource", "Database"});
    if (Trim(path).empty())
        throw EDatabaseError("The connection string names no Data Source");
    return ResolvePath(ProgramFolder(), StringReplaceAll(path, "\\", "/"));
}

} // namespace

TConnectionTarget TranslateConnectionString(std::string_view connectionString)
{
    if (Trim(connectionString).empty())
        throw EDatabaseError("Missing Connection or ConnectionString");
    TConnectionStringItems items = TConnectionStringItems::Parse(connectionString);
    std::string provider = items.Value("Provider");
    TConnectionTarget t;
    t.Catalog = FirstOf(items, {"Initial Catalog", "Database"});

    if ((items.Has("Driver") || items.Has("DSN")) && (provider.empty() || StartsText("MSDASQL", provider))) {
        // A plain ODBC string goes to the driver manager as it stands (without an OLE DB provider key).
        t.Engine = TDbEngine::Odbc;
        std::string out;
        for (const auto& [k, v] : items.Items()) {
            if (SameText(k, "Provider"))
                continue;
            if (!out.empty())
                out += ';';
            out += k + "=" + OdbcValue(v);
        }
        t.DatabaseName = out;
        return t;
    }
    if (StartsText("Microsoft.Jet.OLEDB", provider) || StartsText("Microsoft.ACE.OLEDB", provider)) {
        t.Engine = TDbEngine::Sqlite;
        t.DatabaseName = SqliteFile(items);
        t.MustExist = true;
        t.Catalog.clear();
        return t;
    }
    if (SameText(provider, "SQLite")) {
        t.Engine = TDbEngine::Sqlite;
        t.DatabaseName = SqliteFile(items);
        t.MustExist = false;
        t.Catalog.clear();
        return t;
    }
    if (IsSqlServerProvider(provider)) {
        t.Engine = TDbEngine::Odbc;
        std::string server = FirstOf(items, {"Data Source", "Server", "Address", "Addr"});
        std::string port;
        std::size_t comma = server.find(',');
        if (comma != std::string::npos) {
            port = Trim(server.substr(comma + 1));
            server = Trim(server.substr(0, comma));
        }
        if (server.empty() || server == "." || SameText(server, "(local)"))
            server = "localhost";
        else if (StartsText(".\\", server) || StartsText("(local)\\", server))
            server = "localhost" + server.substr(server.find('\\'));
        std::string out = "Driver={FreeTDS};Server=" + OdbcValue(server);
        if (!port.empty())
            out += ";Port=" + OdbcValue(port);
        if (!t.Catalog.empty())
            out += ";Database=" + OdbcValue(t.Catalog);
        std::string security = items.Value("Integrated Security");
        std::string trusted = items.Value("Trusted_Connection");
        if (SameText(security, "SSPI") || SameText(security, "true") || SameText(security, "yes") ||
            SameText(trusted, "yes") || SameText(trusted, "true")) {
            out += ";Trusted_Connection=Yes";
        } else {
            std::string user = FirstOf(items, {"User ID", "UID", "User"});
            std::string password = FirstOf(items, {"Password", "PWD"});
            if (!user.empty())
                out += ";UID=" + OdbcValue(user);
            if (items.Has("Password") || items.Has("PWD"))
                out += ";PWD=" + OdbcValue(password);
        }
        out += ";ClientCharset=UTF-8";
        t.DatabaseName = out;
        return t;
    }
    if (provider.empty())
        throw EDatabaseError("The connection string names no Provider or Driver");
    throw EDatabaseError(Format("Provider cannot be found. It may not be properly installed. (%s)", provider));
}

std::string MaskConnectionString(std::string_view connectionString)
{
    TConnectionStringItems items = TConnectionStringItems::Parse(connectionString);
    std::string out;
    for (const auto& [k, v] : items.Items()) {
        if (!out.empty())
            out += ';';
        bool secret = SameText(k, "Password") || SameText(k, "PWD") || SameText(k, "Jet OLEDB:Database Password");
        out += k + "=" + (secret ? std::string("***") : v);
    }
    return out;
}

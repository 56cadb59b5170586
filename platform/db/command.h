#pragma once
// A command that runs SQL with named parameters on a connection, without a
// result set (inserts, updates, script batches).
#include <string>
#include <string_view>

#include "platform/db/connection.h"
#include "platform/db/parameters.h"

class TADOCommand {
public:
    TADOCommand() = default;
    explicit TADOCommand(TADOConnection* connection) : FConnection(connection) {}

    TADOConnection* Connection() const { return FConnection; }
    void SetConnection(TADOConnection* connection) { FConnection = connection; }
    const std::string& CommandText() const { return FCommandText; }
    // Re-reads the parameter names from the text.
    void SetCommandText(std::string text);
    TParameters& Parameters() { return FParameters; }

    // Opens the connection when needed; returns the rows affected.
    int Execute();

private:
    TADOConnection* FConnection = nullptr;
    std::string FCommandText;
    TParameters FParameters;
};

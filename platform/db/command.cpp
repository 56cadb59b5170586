#include "platform/db/command.h"

#include "platform/db/db_error.h"

void TADOCommand::SetCommandText(std::string text)
{
    FCommandText = std::move(text);
    FParameters.ParseSql(FCommandText);
}

int TADOCommand::Execute()
{
    if (!FConnection)
        throw EDatabaseError("Missing Connection or ConnectionString");
    std::vector<std::pair<std::string, TFieldValue>> params;
    for (int i = 0; i < FParameters.Count(); ++i)
        params.emplace_back(FParameters[i].Name(), FParameters[i].Value());
    return FConnection->Execute(FCommandText, params);
}

#pragma once
// Inside the dataset layer only: the engine connection of the calling
// thread and the conversion of values to and from Qt's variants.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/field_value.h"

QSqlDatabase SessionDatabase(TADOConnection& connection);
QVariant ToQVariant(const TFieldValue& value, TDbEngine engine);
TFieldValue FromQVariant(const QVariant& value, TFieldType type);
// Prepares sql with ":name" markers and binds values by name (missing: null).
void PrepareAndBind(QSqlQuery& query, std::string_view sql,
                    const std::vector<std::pair<std::string, TFieldValue>>& params, TDbEngine engine);
// Raises EADOError with the engine's text.
[[noreturn]] void RaiseQueryError(const QSqlQuery& query);

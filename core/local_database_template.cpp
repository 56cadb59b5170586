#include "core/local_database_template.h"

#include <QtCore/qglobal.h>

#include <mutex>

static void InitResource() { Q_INIT_RESOURCE(local_database); }

void InitLocalDatabaseTemplate()
{
    static std::once_flag once;
    std::call_once(once, InitResource);
}

#include "platform/rtl/persistent.h"

#include "platform/rtl/format.h"
#include "platform/rtl/published.h"

const TClassInfo& TPersistent::StaticClassInfo()
{
    static const TClassInfo info(TClassInfoData{"TPersistent", nullptr, {}, nullptr});
    return info;
}

std::string TPersistent::ClassName() const { return ClassInfo().Name(); }

void TPersistent::Assign(const TPersistent& Source) { Source.AssignTo(*this); }

void TPersistent::AssignTo(TPersistent& Dest) const
{
    throw EConvertError(Format("Cannot assign a %s to a %s", ClassName(), Dest.ClassName()));
}

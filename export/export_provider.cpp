#include "export/export_provider.h"

#include "export/access_export.h"
#include "export/dbf_export.h"
#include "export/excel_export.h"
#include "export/text_export.h"
#include "platform/rtl/collection.h"
#include "platform/rtl/format.h"

namespace {

template <class T>
std::string FileFilterOf()
{
    if constexpr (requires { T::GetFileFilter(); })
        return T::GetFileFilter();
    else
        return T::GetCaption() + "|*" + T::GetDefaultExt();
}

template <class T>
TZ7ExportClass ExportClassOf()
{
    TZ7ExportClass c;
    c.Info = &T::StaticClassInfo();
    c.GetCaption = &T::GetCaption;
    c.GetDescription = &T::GetDescription;
    c.GetFileFilter = &FileFilterOf<T>;
    c.Create = [] { return std::unique_ptr<TZ7ExportBasic>(std::make_unique<T>(nullptr)); };
    return c;
}

} // namespace

TZ7ExportProvider::TZ7ExportProvider()
    : FItems{ExportClassOf<TZ7TextExport>(), ExportClassOf<TZ7CVSExport>(), ExportClassOf<TZ7ExcelExport>(),
             ExportClassOf<TZ7DBFExport>(), ExportClassOf<TZ7AccessExport>()}
{
}

const TZ7ExportClass& TZ7ExportProvider::GetItem(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw EListError(Format("List index out of bounds (%d)", Index));
    return FItems[static_cast<std::size_t>(Index)];
}

const TZ7ExportProvider& ExportProvider()
{
    static const TZ7ExportProvider provider;
    return provider;
}

#include "core/resource_routines.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <optional>

#include "core/serial_component.h"
#include "platform/rtl/format.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/string_list.h"

namespace {

std::optional<QString> FindResource(std::string_view Name)
{
    if (Name.empty() || Name.find('/') != std::string_view::npos)
        return std::nullopt;
    const QString wanted = QString::fromUtf8(Name.data(), static_cast<qsizetype>(Name.size()));
    const QString exact = QStringLiteral(":/") + wanted;
    if (QFile::exists(exact))
        return exact;
    const QStringList entries = QDir(QStringLiteral(":/")).entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return QStringLiteral(":/") + entry;
    return std::nullopt;
}

std::optional<std::string> ReadResource(std::string_view Name)
{
    const std::optional<QString> path = FindResource(Name);
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

std::string ResourceBytes(std::string_view Name)
{
    std::optional<std::string> bytes = ReadResource(Name);
    if (!bytes)
        throw EResNotFound(Format("Resource %s not found", Name));
    return *std::move(bytes);
}

bool ResourceExists(std::string_view Name) { return FindResource(Name).has_value(); }

bool LoadResourceStream(std::string_view Name, TStream& Stream)
{
    const std::optional<std::string> bytes = ReadResource(Name);
    if (!bytes)
        return false;
    Stream.WriteBytes(*bytes);
    Stream.SetPosition(0);
    return true;
}

bool LoadResourceStrings(std::string_view Name, TStrings& Strings)
{
    TMemoryStream scratch;
    if (!LoadResourceStream(Name, scratch))
        return false;
    Strings.SetText(scratch.Bytes());
    return true;
}

bool LoadResourceSerial(std::string_view Name, TSerialComponent& Component)
{
    TMemoryStream scratch;
    if (!LoadResourceStream(Name, scratch))
        return false;
    Component.LoadFromStream(scratch, true);
    return true;
}

void CopyResourceToStream(std::string_view Name, TStream& Stream)
{
    if (const std::optional<std::string> bytes = ReadResource(Name))
        Stream.WriteBytes(*bytes);
}

// The dataset's own file format: the field definitions, then the rows of
// the view with their keys, so that bookmarks stay valid after loading; and
// the same narrowing to the view in memory, without the file.
#include <cstring>

#include "platform/db/dataset.h"
#include "platform/rtl/format.h"
#include "platform/rtl/streams.h"

namespace {

constexpr char Magic[8] = {'S', 'M', 'D', 'S', 'E', 'T', '0', '1'};

template <typename T>
void Put(TStream& s, T v)
{
    s.WriteBuffer(&v, sizeof v);
}

template <typename T>
T Get(TStream& s)
{
    T v{};
    s.ReadBuffer(&v, sizeof v);
    return v;
}

void PutText(TStream& s, std::string_view t)
{
    Put<std::uint32_t>(s, static_cast<std::uint32_t>(t.size()));
    s.WriteBytes(t);
}

std::string GetText(TStream& s)
{
    auto n = Get<std::uint32_t>(s);
    if (n > s.Size() - s.Position())
        throw EReadError("Stream read error");
    return s.ReadBytes(n);
}

void PutValue(TStream& s, const TFieldValue& v)
{
    Put<std::uint8_t>(s, static_cast<std::uint8_t>(v.Kind()));
    switch (v.Kind()) {
    case TValueKind::Null: break;
    case TValueKind::Integer: Put<std::int64_t>(s, v.AsInt64()); break;
    case TValueKind::Money: Put<std::int64_t>(s, v.AsCurrency().Raw()); break;
    case TValueKind::Float: Put<double>(s, v.AsFloat()); break;
    case TValueKind::Text: PutText(s, v.BlobBytes()); break;
    case TValueKind::Boolean: Put<std::uint8_t>(s, v.AsBoolean() ? 1 : 0); break;
    case TValueKind::DateTime: Put<double>(s, v.AsDateTime()); break;
    case TValueKind::Blob: PutText(s, v.BlobBytes()); break;
    }
}

TFieldValue GetValue(TStream& s)
{
    switch (static_cast<TValueKind>(Get<std::uint8_t>(s))) {
    case TValueKind::Null: return TFieldValue::Null();
    case TValueKind::Integer: return TFieldValue::Integer(Get<std::int64_t>(s));
    case TValueKind::Money: return TFieldValue::Money(Currency::FromRaw(Get<std::int64_t>(s)));
    case TValueKind::Float: return TFieldValue::Float(Get<double>(s));
    case TValueKind::Text: return TFieldValue::Text(GetText(s));
    case TValueKind::Boolean: return TFieldValue::Boolean(Get<std::uint8_t>(s) != 0);
    case TValueKind::DateTime: return TFieldValue::DateTime(Get<double>(s));
    case TValueKind::Blob: return TFieldValue::Blob(GetText(s));
    }
    throw EDatabaseError("Invalid dataset file: unknown value kind");
}

} // namespace

void TDataSet::SaveToFile(const std::string& fileName) const
{
    CheckActive();
    TMemoryStream s;
    s.WriteBuffer(Magic, sizeof Magic);
    const TFieldDefs& defs = *FStore->Defs;
    Put<std::uint32_t>(s, static_cast<std::uint32_t>(defs.Count()));
    for (const TFieldDef& d : defs.Items()) {
        PutText(s, d.Name);
        Put<std::uint8_t>(s, static_cast<std::uint8_t>(d.DataType));
        Put<std::int32_t>(s, d.Size);
        Put<std::int32_t>(s, d.Precision);
        Put<std::uint8_t>(
            s, static_cast<std::uint8_t>((d.Required ? 1 : 0) | (d.ReadOnly ? 2 : 0) | (d.InPrimaryKey ? 4 : 0)));
    }
    Put<std::int32_t>(s, FStore->KeyColumn);
    Put<std::int64_t>(s, FStore->NextKey);
    std::uint32_t count = 0;
    for (std::size_t v = 0; v < FView.size(); ++v)
        if (FView[v] >= 0)
            ++count;
    Put<std::uint32_t>(s, count);
    TRowReader reader;
    for (std::size_t v = 0; v < FView.size(); ++v) {
        if (FView[v] < 0)
            continue;
        reader.Reset(FStore->Row(static_cast<std::size_t>(FView[v])));
        Put<std::int64_t>(s, reader.Key());
        for (std::size_t c = 0; c < static_cast<std::size_t>(reader.ColumnCount()); ++c)
            PutValue(s, reader[c]);
    }
    s.SaveToFile(fileName);
}

void TDataSet::LoadFromFile(const std::string& fileName)
{
    TMemoryStream s;
    s.LoadFromFile(fileName);
    char magic[sizeof Magic];
    if (s.Size() < static_cast<std::int64_t>(sizeof Magic) ||
        (s.ReadBuffer(magic, sizeof magic), std::memcmp(magic, Magic, sizeof Magic) != 0))
        throw EDatabaseError(Format("'%s' is no dataset file", fileName));
    auto store = std::make_shared<TRecordStore>();
    auto defs = std::make_shared<TFieldDefs>();
    try {
        auto n = Get<std::uint32_t>(s);
        for (std::uint32_t i = 0; i < n; ++i) {
            TFieldDef d;
            d.Name = GetText(s);
            d.DataType = static_cast<TFieldType>(Get<std::uint8_t>(s));
            d.Size = Get<std::int32_t>(s);
            d.Precision = Get<std::int32_t>(s);
            auto flags = Get<std::uint8_t>(s);
            d.Required = flags & 1;
            d.ReadOnly = flags & 2;
            d.InPrimaryKey = flags & 4;
            defs->Add(std::move(d));
        }
        store->KeyColumn = Get<std::int32_t>(s);
        store->NextKey = Get<std::int64_t>(s);
        auto rows = Get<std::uint32_t>(s);
        store->Rows.reserve(rows);
        TRowPacker packer(true);
        for (std::uint32_t r = 0; r < rows; ++r) {
            auto key = Get<std::int64_t>(s);
            for (std::uint32_t i = 0; i < n; ++i)
                packer.Add(GetValue(s));
            store->Rows.push_back(packer.Finish(key));
        }
    } catch (const EReadError&) {
        throw EDatabaseError(Format("'%s' is no dataset file or is cut short", fileName));
    }
    store->Defs = std::move(defs);
    Close();
    DetachFromSource();
    OpenStore(std::move(store));
}

void TDataSet::NarrowToView()
{
    CheckActive();
    CheckBrowseMode();
    std::shared_ptr<TRecordStore> store;
    bool shared = FStoreShared;
    if (FView.Identity() && FView.size() == FStore->RowCount()) {
        store = FStore; // every row stays, in its place: the same rows
    } else {
        std::vector<std::uint32_t> rows;
        rows.reserve(FView.size());
        for (std::size_t v = 0; v < FView.size(); ++v)
            rows.push_back(static_cast<std::uint32_t>(FView[v]));
        store = TRecordStore::Narrow(FStore, std::move(rows));
        shared = false;
    }
    Close();
    DetachFromSource();
    // The kept rows are the view's: they passed the filter just now.
    OpenStore(std::move(store), true);
    std::lock_guard lock(SharedLock());
    FStoreShared = shared;
}

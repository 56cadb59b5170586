#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

#include "core/config.h"
#include "core/language.h"
#include "core/resource_routines.h"
#include "core/serial_component.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/string_list.h"

namespace {

class SerialFile : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return IncludeTrailingPathDelimiter(FDir.path().toStdString()) + name; }
    QTemporaryDir FDir;
};

unsigned ModeOf(const std::string& path)
{
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

} // namespace

TEST_F(SerialFile, MissingFileChangesNothingAndIsCreatedByTheNextSave)
{
    TQuendraConfig c;
    c.SetThreadCount(5);
    const std::string path = Path("config.dat");
    c.LoadFromFile(path, true);
    EXPECT_EQ(c.ThreadCount(), 5);
    EXPECT_EQ(c.FileName(), path);
    EXPECT_FALSE(FileExists(path));
    c.SaveToFile("", true);
    ASSERT_TRUE(FileExists(path));
    EXPECT_EQ(ModeOf(path), 0600u); // it can hold a database password

    TQuendraConfig d;
    d.LoadFromFile(path, true);
    EXPECT_EQ(d.ThreadCount(), 5);
}

TEST_F(SerialFile, SaveWithoutAnyNameDoesNothing)
{
    TQuendraConfig c;
    c.SaveToFile("", true);
    EXPECT_EQ(c.FileName(), "");
}

TEST_F(SerialFile, DamagedFilesAreKeptAsideAndTheObjectStaysAsItWas)
{
    TQuendraConfig good;
    good.SetCurRVer(60000);
    good.SetLanguage("English");
    TMemoryStream plain;
    good.SaveToStream(plain, false);
    const std::string stream = plain.Bytes();
    TMemoryStream packed(stream);
    CompressStream(packed);
    const std::string container = packed.Bytes();
    // A valid container whose stream names a property the object lacks,
    // after CurRVer was already read.
    std::string unknown = stream;
    const std::string marker = std::string(1, 8) + "Language";
    const std::size_t at = unknown.find(marker);
    ASSERT_NE(at, std::string::npos);
    unknown.replace(at, marker.size(), std::string(1, 8) + "Languagx");
    TMemoryStream unknownPacked(unknown);
    CompressStream(unknownPacked);

    struct Case {
        const char* what;
        std::string bytes;
    } const cases[] = {
        {"garbage", "not a container at all"},
        {"truncated container", container.substr(0, container.size() / 2)},
        {"container of a truncated stream",
         [&] {
             TMemoryStream m(stream.substr(0, stream.size() - 40));
             CompressStream(m);
             return m.Bytes();
         }()},
        {"unknown property", unknownPacked.Bytes()},
    };
    for (const auto& c : cases) {
        const std::string path = Path("config.dat");
        const std::string aside = path + ".damaged";
        WriteFileAtomic(path, c.bytes);
        TQuendraConfig cfg;
        cfg.SetThreadCount(3);
        try {
            cfg.LoadFromFile(path, true);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ESerialFileDamaged& e) {
            EXPECT_NE(e.Message().find(path), std::string::npos) << c.what << ": " << e.Message();
            EXPECT_EQ(e.KeptAs(), aside) << c.what;
        }
        // Nothing of the file was taken, so a save cannot store half-read values.
        EXPECT_EQ(cfg.CurRVer(), 50000) << c.what;
        EXPECT_EQ(cfg.ThreadCount(), 3) << c.what;
        EXPECT_FALSE(FileExists(path)) << c.what;
        ASSERT_TRUE(FileExists(aside)) << c.what;
        EXPECT_EQ(ReadFileBytes(aside), c.bytes) << c.what;
        cfg.SaveToFile("", true);
        TQuendraConfig reread;
        reread.LoadFromFile(path, true);
        EXPECT_EQ(reread.ThreadCount(), 3) << c.what;
        EXPECT_EQ(ReadFileBytes(aside), c.bytes) << c.what;
        DeleteFile(path);
    }
}

TEST_F(SerialFile, StreamsOfEveryKindOfTarget)
{
    TQuendraConfig c;
    c.SetQty(9);
    // A memory stream loaded compressed is left expanded.
    TMemoryStream m;
    c.SaveToStream(m, true);
    TQuendraConfig d;
    d.LoadFromStream(m, true);
    EXPECT_EQ(d.Qty(), 9);
    EXPECT_EQ(m.Bytes().substr(0, 4), "TPF0");

    // A file stream receives the bytes at its position.
    const std::string path = Path("plain.bin");
    {
        TFileStream f(path, TFileMode::fmCreate);
        f.WriteBytes("head");
        c.SaveToStream(f, false);
    }
    const std::string bytes = ReadFileBytes(path);
    EXPECT_EQ(bytes.substr(0, 8), "headTPF0");
    TFileStream f(path, TFileMode::fmOpenRead);
    f.SetPosition(4);
    TQuendraConfig e;
    e.LoadFromStream(f, false);
    EXPECT_EQ(e.Qty(), 9);
}

TEST(SerialResources, ByNameWithoutRegardToCase)
{
    InitLanguageResources();
    TMemoryStream m;
    m.WriteBytes("xy");
    EXPECT_TRUE(LoadResourceStream("languagereadme", m));
    EXPECT_EQ(m.Position(), 0);
    EXPECT_EQ(m.Bytes(), "xyChiness\r\nEnglish\r\n");

    TStringList lines;
    lines.Add("old");
    EXPECT_TRUE(LoadResourceStrings("LanguageReadme", lines));
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines[0], "Chiness");
    EXPECT_EQ(lines[1], "English");

    TMemoryStream twice;
    CopyResourceToStream("LANGUAGEREADME", twice);
    CopyResourceToStream("LanguageReadme", twice);
    EXPECT_EQ(twice.Bytes(), "Chiness\r\nEnglish\r\nChiness\r\nEnglish\r\n");
    EXPECT_EQ(twice.Position(), twice.Size());
}

TEST(SerialResources, MissingResourcesReportOnlyThroughTheResult)
{
    TMemoryStream m;
    m.WriteBytes("keep");
    EXPECT_FALSE(LoadResourceStream("NoSuchResource", m));
    CopyResourceToStream("NoSuchResource", m);
    EXPECT_EQ(m.Bytes(), "keep");
    EXPECT_EQ(m.Position(), 4);
    TStringList lines;
    lines.Add("keep");
    EXPECT_FALSE(LoadResourceStrings("NoSuchResource", lines));
    EXPECT_EQ(lines.Count(), 1);
    TQuendraConfig c;
    EXPECT_FALSE(LoadResourceSerial("NoSuchResource", c));
    EXPECT_THROW(ResourceBytes("NoSuchResource"), EResNotFound);
}

TEST(SerialCollections, BareCollectionValues)
{
    TKeyItems keys;
    keys.Add()->SetPlu(5);
    TMemoryStream m;
    TXWriter(m).WriteCollection(keys);
    m.SetPosition(0);
    TKeyItems read;
    TXReader reader(m);
    ReadCollectionChecked(reader, read);
    ASSERT_EQ(read.Count(), 1);
    EXPECT_EQ(read.GetItem(0)->Plu(), 5);

    TMemoryStream notCollection(std::string("\x02\x05", 2));
    TXReader r2(notCollection);
    try {
        ReadCollectionChecked(r2, read);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Invalid property value");
    }
}

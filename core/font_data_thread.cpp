#include "core/font_data_thread.h"

#include "core/language_texts.h"
#include "core/scale_protocol.h"
#include "core/stream_primitives.h"

TDownloadFontDataThread::TDownloadFontDataThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                                                 const TThreadParam& Param)
    : TDownloadThread(Host, Port, Depts, Param), FFileName(ParamAs<std::string>())
{
}

std::string TDownloadFontDataThread::GetCaption() const { return Texts().DownloadFontDataThreadCaption; }

void TDownloadFontDataThread::Work()
{
    TMemoryStream file;
    file.LoadFromFile(FFileName);
    const std::size_t size = static_cast<std::size_t>(file.Size());
    const std::size_t pieces = (size + FontPieceSize - 1) / FontPieceSize;
    const std::uint8_t* bytes = file.Memory();
    TMemoryStream& record = WorkStream();
    std::size_t offset = 0;
    for (std::uint32_t piece = 1; offset < size; ++piece) {
        // Shown before the piece goes out, so 100 stands while the last one is sent.
        SetProgress(static_cast<std::uint8_t>(piece * 100 / pieces));
        const std::size_t n = std::min(size - offset, FontPieceSize);
        record.SetPosition(0);
        WriteU32(piece, record);
        WriteU16(static_cast<std::uint16_t>(n + 6), record);
        record.WriteBuffer(bytes + offset, static_cast<std::int64_t>(n));
        record.SetSize(record.Position());
        WriteRecord(*Client(), ScaleFileFont, static_cast<int>(n + 6), record.Memory(), true);
        offset += n;
    }
}

#include "platform/rtl/zlib_utils.h"

#include <zlib.h>

#include <limits>

#include "platform/rtl/format.h"

std::string ZCompress(std::string_view data, int level)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    const int rc = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                             reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()), level);
    if (rc != Z_OK) throw ECompressionError(Format("Compression error (%d)", rc));
    out.resize(size);
    return out;
}

std::string ZDecompress(std::string_view zdata, std::size_t expectedSize)
{
    std::string out(expectedSize, '\0');
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) throw EDecompressionError("Decompression error: cannot start");
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zdata.data()));
    zs.avail_in = static_cast<uInt>(zdata.size());
    // One spare byte shows a stream that inflates to more than expected.
    char spare = 0;
    zs.next_out = reinterpret_cast<Bytef*>(expectedSize ? out.data() : &spare);
    zs.avail_out = static_cast<uInt>(expectedSize ? expectedSize : 1);
    int rc = inflate(&zs, Z_FINISH);
    if (rc == Z_BUF_ERROR && zs.avail_out == 0 && expectedSize) {
        zs.next_out = reinterpret_cast<Bytef*>(&spare);
        zs.avail_out = 1;
        rc = inflate(&zs, Z_FINISH);
    }
    const std::size_t produced = zs.total_out;
    const std::size_t consumed = zs.total_in;
    inflateEnd(&zs);
    if (rc == Z_DATA_ERROR || rc == Z_NEED_DICT || rc == Z_MEM_ERROR)
        throw EDecompressionError("Decompression error: damaged data");
    if (produced > expectedSize)
        throw EDecompressionError(Format("Decompression error: the data holds more than the stated %u bytes",
                                         static_cast<std::uint64_t>(expectedSize)));
    if (rc != Z_STREAM_END)
        throw EDecompressionError(Format("Decompression error: the data is cut short (%u of %u bytes)",
                                         static_cast<std::uint64_t>(produced), static_cast<std::uint64_t>(expectedSize)));
    if (produced < expectedSize)
        throw EDecompressionError(Format("Decompression error: the data holds %u of the stated %u bytes",
                                         static_cast<std::uint64_t>(produced), static_cast<std::uint64_t>(expectedSize)));
    if (consumed != zdata.size())
        throw EDecompressionError("Decompression error: data after the end of the compressed stream");
    return out;
}

std::size_t ZMaxInflatedSize(std::size_t compressedSize)
{
    if (compressedSize > std::numeric_limits<std::size_t>::max() / 1033) return std::numeric_limits<std::size_t>::max();
    return compressedSize * 1033 + 64;
}

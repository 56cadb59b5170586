#include "platform/rtl/zlib_utils.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "platform/rtl/format.h"

std::string ZCompress(std::string_view data, int level)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    const int rc = compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                             static_cast<uLong>(data.size()), level);
    if (rc != Z_OK)
        throw ECompressionError(Format("Compression error (%d)", rc));
    out.resize(size);
    return out;
}

std::string ZDecompress(std::string_view zdata, std::size_t expectedSize)
{
    // The output grows with what the data really holds, so a short damaged
    // stream stating a huge length never costs that much memory; one byte
    // beyond the stated length shows a stream that holds more.
    const std::size_t limit = expectedSize + 1;
    std::string out(std::min<std::size_t>(limit, 64 * 1024), '\0');
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        throw EDecompressionError("Decompression error: cannot start");
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zdata.data()));
    zs.avail_in = static_cast<uInt>(zdata.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = Z_OK;
    for (;;) {
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK)
            break;
        if (zs.avail_out == 0) {
            if (out.size() >= limit)
                break;
            const std::size_t used = out.size();
            out.resize(std::min(limit, used * 2));
            zs.next_out = reinterpret_cast<Bytef*>(out.data() + used);
            zs.avail_out = static_cast<uInt>(out.size() - used);
        }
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
                                         static_cast<std::uint64_t>(produced),
                                         static_cast<std::uint64_t>(expectedSize)));
    if (produced < expectedSize)
        throw EDecompressionError(Format("Decompression error: the data holds %u of the stated %u bytes",
                                         static_cast<std::uint64_t>(produced),
                                         static_cast<std::uint64_t>(expectedSize)));
    if (consumed != zdata.size())
        throw EDecompressionError("Decompression error: data after the end of the compressed stream");
    out.resize(produced);
    return out;
}

std::size_t ZMaxInflatedSize(std::size_t compressedSize)
{
    if (compressedSize > std::numeric_limits<std::size_t>::max() / 1033)
        return std::numeric_limits<std::size_t>::max();
    return compressedSize * 1033 + 64;
}

#pragma once
// zlib streams (RFC 1950) in memory.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/rtl/exception.h"

class ECompressionError : public Exception {
public:
    using Exception::Exception;
};
class EDecompressionError : public Exception {
public:
    using Exception::Exception;
};

// One zlib stream of data at the given level (9: best compression).
std::string ZCompress(std::string_view data, int level = 9);
// Inflates one zlib stream that must hold exactly expectedSize bytes and end
// (checksum verified) where zdata ends; anything else raises
// EDecompressionError. The caller bounds expectedSize before calling.
std::string ZDecompress(std::string_view zdata, std::size_t expectedSize);
// The most a deflate stream of compressedSize bytes can inflate to
// (deflate's best ratio is a little over 1:1032).
std::size_t ZMaxInflatedSize(std::size_t compressedSize);

// The compressed form of stored texts: a zlib stream written as base64.
#pragma once

#include <functional>
#include <string>
#include <string_view>

std::string CompressAndEncode(std::string_view bytes);

// Damaged or cut-off data raises boost::iostreams::zlib_error, a std::exception. A stream that inflates both beyond
// 32 MiB and more than a hundredfold raises std::length_error.
std::string DecodeAndDecompress(std::string_view base64);
// The same up to the first NUL, in pieces of `pieceLength` bytes and a shorter last one, for a text too large to be
// held whole: the base64 text is let go once it is decoded. The whole stream is inflated all the same, and raises as
// above, but only once some pieces came.
void DecodeAndDecompressPieces(std::string base64, size_t pieceLength,
                               const std::function<void(std::string_view)>& take);

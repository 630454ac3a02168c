// The compressed form of stored texts: a zlib stream written as base64.
#pragma once

#include <string>
#include <string_view>

std::string CompressAndEncode(std::string_view bytes);

// Damaged or cut-off data raises boost::iostreams::zlib_error, a std::exception. A stream that inflates both beyond
// 32 MiB and more than a hundredfold raises std::length_error.
std::string DecodeAndDecompress(std::string_view base64);

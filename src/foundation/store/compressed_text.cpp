#include "foundation/store/compressed_text.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <boost/iostreams/device/array.hpp>
#include <boost/iostreams/filter/zlib.hpp>
#include <boost/iostreams/filtering_streambuf.hpp>

#include "foundation/text/base64.h"

namespace io = boost::iostreams;

namespace {

constexpr std::streamsize kBlockSize = 64 * 1024;

// Stored XML inflates about tenfold. Room that stays unused costs nothing, while outgrowing it copies everything.
constexpr size_t kAmpleInflation = 16;

// A stream can inflate a thousandfold, so a small drawing could fill the memory. No large text comes near a
// hundredfold.
constexpr size_t kMostInflation = 100;
constexpr size_t kHarmlessSize = 32 * 1024 * 1024;

// The default parameters of both filters are those of the stored format.
template <class Filter>
std::string PassThrough(std::string_view input, size_t expectedSize, size_t largestSize) {
    io::filtering_istreambuf stream;
    stream.push(Filter(io::zlib_params(), kBlockSize), kBlockSize);
    stream.push(io::array_source(input.empty() ? "" : input.data(), input.size()));

    std::string output;
    output.reserve(expectedSize);
    std::string block(kBlockSize, '\0');
    while (const std::streamsize count = stream.sgetn(block.data(), kBlockSize)) {
        output.append(block, 0, count);
        if (output.size() > largestSize) throw std::length_error("a compressed text inflates beyond all measure");
    }
    return output;
}

}  // namespace

std::string CompressAndEncode(std::string_view bytes) {
    return Base64Encode(PassThrough<io::zlib_compressor>(bytes, 0, SIZE_MAX));
}

std::string DecodeAndDecompress(std::string_view base64) {
    const std::string stream = Base64Decode(base64);
    const size_t largestSize = std::max(stream.size() * kMostInflation, kHarmlessSize);
    return PassThrough<io::zlib_decompressor>(stream, stream.size() * kAmpleInflation, largestSize);
}

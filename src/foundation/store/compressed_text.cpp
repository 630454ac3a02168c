#include "foundation/store/compressed_text.h"

#include <boost/iostreams/device/array.hpp>
#include <boost/iostreams/filter/zlib.hpp>
#include <boost/iostreams/filtering_streambuf.hpp>

#include "foundation/text/base64.h"

namespace io = boost::iostreams;

namespace {

constexpr std::streamsize kBlockSize = 64 * 1024;

// Stored XML inflates about tenfold. Room that stays unused costs nothing, while outgrowing it copies everything.
constexpr size_t kAmpleInflation = 16;

// The default parameters of both filters are those of the stored format.
template <class Filter>
std::string PassThrough(std::string_view input, size_t expectedSize) {
    io::filtering_istreambuf stream;
    stream.push(Filter(io::zlib_params(), kBlockSize), kBlockSize);
    stream.push(io::array_source(input.empty() ? "" : input.data(), input.size()));

    std::string output;
    output.reserve(expectedSize);
    std::string block(kBlockSize, '\0');
    while (const std::streamsize count = stream.sgetn(block.data(), kBlockSize)) output.append(block, 0, count);
    return output;
}

}  // namespace

std::string CompressAndEncode(std::string_view bytes) {
    return Base64Encode(PassThrough<io::zlib_compressor>(bytes, 0));
}

std::string DecodeAndDecompress(std::string_view base64) {
    const std::string stream = Base64Decode(base64);
    return PassThrough<io::zlib_decompressor>(stream, stream.size() * kAmpleInflation);
}

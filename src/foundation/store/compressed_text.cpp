#include "foundation/store/compressed_text.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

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

// The default parameters of both filters are those of the stored format. `take` gets the output block by block.
template <class Filter>
void PassThrough(std::string_view input, size_t largestSize, const std::function<void(std::string_view)>& take) {
    io::filtering_istreambuf stream;
    stream.push(Filter(io::zlib_params(), kBlockSize), kBlockSize);
    stream.push(io::array_source(input.empty() ? "" : input.data(), input.size()));

    size_t size = 0;
    std::string block(kBlockSize, '\0');
    while (const std::streamsize count = stream.sgetn(block.data(), kBlockSize)) {
        size += count;
        if (size > largestSize) throw std::length_error("a compressed text inflates beyond all measure");
        take({block.data(), static_cast<size_t>(count)});
    }
}

template <class Filter>
std::string PassThrough(std::string_view input, size_t expectedSize, size_t largestSize) {
    std::string output;
    output.reserve(expectedSize);
    PassThrough<Filter>(input, largestSize, [&output](std::string_view block) { output += block; });
    return output;
}

size_t LargestInflatedSize(const std::string& stream) {
    return std::max(stream.size() * kMostInflation, kHarmlessSize);
}

}  // namespace

std::string CompressAndEncode(std::string_view bytes) {
    return Base64Encode(PassThrough<io::zlib_compressor>(bytes, 0, SIZE_MAX));
}

std::string DecodeAndDecompress(std::string_view base64) {
    const std::string stream = Base64Decode(base64);
    return PassThrough<io::zlib_decompressor>(stream, stream.size() * kAmpleInflation, LargestInflatedSize(stream));
}

void DecodeAndDecompressPieces(std::string base64, size_t pieceLength,
                               const std::function<void(std::string_view)>& take) {
    const std::string stream = Base64Decode(std::exchange(base64, {}));
    std::string piece;
    piece.reserve(pieceLength);
    bool hasEnded = false;
    PassThrough<io::zlib_decompressor>(stream, LargestInflatedSize(stream), [&](std::string_view block) {
        if (hasEnded) return;
        const size_t nul = block.find('\0');
        hasEnded = nul != block.npos;
        for (block = block.substr(0, nul); !block.empty();) {
            const size_t part = std::min(pieceLength - piece.size(), block.size());
            piece += block.substr(0, part);
            block.remove_prefix(part);
            if (piece.size() == pieceLength) {
                take(piece);
                piece.clear();
            }
        }
    });
    if (!piece.empty()) take(piece);
}

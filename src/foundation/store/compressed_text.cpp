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

// The default parameters of both filters are those of the stored format. `read` gets the stream of the output.
template <class Filter, class Read>
void ReadFiltered(std::string_view input, Read read) {
    io::filtering_istreambuf stream;
    stream.push(Filter(io::zlib_params(), kBlockSize), kBlockSize);
    stream.push(io::array_source(input.empty() ? "" : input.data(), input.size()));
    read(stream);
}

// Reads into the buffer's room and answers the count, which is 0 at the end.
size_t ReadSome(std::streambuf& stream, char* room, size_t roomSize, size_t& total, size_t largestSize) {
    const auto count = static_cast<size_t>(stream.sgetn(room, static_cast<std::streamsize>(roomSize)));
    total += count;
    if (total > largestSize) throw std::length_error("a compressed text inflates beyond all measure");
    return count;
}

// `take` gets the output block by block.
template <class Filter>
void PassThrough(std::string_view input, size_t largestSize, const std::function<void(std::string_view)>& take) {
    ReadFiltered<Filter>(input, [&](std::streambuf& stream) {
        size_t total = 0;
        std::string block(kBlockSize, '\0');
        while (const size_t count = ReadSome(stream, block.data(), block.size(), total, largestSize)) {
            take({block.data(), count});
        }
    });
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
    ReadFiltered<io::zlib_decompressor>(stream, [&](std::streambuf& inflated) {
        const size_t largestSize = LargestInflatedSize(stream);
        std::string piece(pieceLength, '\0');
        size_t size = 0;
        size_t total = 0;
        while (const size_t count = ReadSome(inflated, piece.data() + size, pieceLength - size, total, largestSize)) {
            const size_t nul = std::string_view(piece.data() + size, count).find('\0');
            if (nul != std::string_view::npos) {
                size += nul;
                // What lies behind the NUL counts for nothing, but the stream is read to its end, so that damage
                // anywhere in it is noticed before the last piece is taken.
                std::string rest(kBlockSize, '\0');
                while (ReadSome(inflated, rest.data(), rest.size(), total, largestSize) != 0) continue;
                break;
            }
            size += count;
            if (size == pieceLength) {
                take(piece);
                size = 0;
            }
        }
        if (size != 0) take({piece.data(), size});
    });
}

/*
 * Compresses bytes into a zlib stream made of a single Deflate block with fixed Huffman codes.
 * CompressBlock walks the input and looks up the latest place with the same three-byte hash, then
 * emits either a back reference through Match or a literal. Both end up in BitWriter, which
 * appends whole bytes to the output. The header must be in the output before the block, and the
 * checksum can follow only once the last partial byte is flushed.
 */
#include "platform/render/deflate.h"

#include <algorithm>
#include <array>

#include "platform/render/checksum.h"

namespace {

constexpr size_t MIN_MATCH = 3;
constexpr size_t MAX_MATCH = 258;
constexpr size_t WINDOW = 32768;
constexpr int HASH_BITS = 15;
constexpr uint32_t END_OF_BLOCK = 256;

// A length or distance is sent as the code of the largest base not above it, plus the remainder in
// that code's number of extra bits.
constexpr std::array<uint16_t, 29> LENGTH_BASE = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                  15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                  67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> LENGTH_EXTRA = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> DISTANCE_BASE = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> DISTANCE_EXTRA = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Deflate packs bits from the least significant end; Huffman codes go in from their first bit.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}

    // The value must fit in `count` bits, or it would spill into the bits that follow. At most 7
    // bits stay buffered between calls.
    void Bits(uint32_t value, int count) {
        buffer_ |= static_cast<uint64_t>(value) << filled_;
        filled_ += count;
        while (filled_ >= 8) {
            out_.push_back(static_cast<uint8_t>(buffer_));
            buffer_ >>= 8;
            filled_ -= 8;
        }
    }

    // Reversed because Bits sends the lowest bit first: code 110 is passed on as 011 and leaves as
    // 1, 1, 0.
    void Code(uint32_t code, int length) {
        uint32_t reversed = 0;
        for (int i = 0; i < length; ++i) {
            reversed |= ((code >> i) & 1u) << (length - 1 - i);
        }
        Bits(reversed, length);
    }

    void Flush() {
        if (filled_ > 0) {
            Bits(0, 8 - filled_);
        }
    }

private:
    std::vector<uint8_t>& out_;
    uint64_t buffer_ = 0;
    int filled_ = 0;
};

// The four ranges of Deflate's fixed code. Byte 65 becomes 0x71 in 8 bits, and the end of the
// block, 256, becomes seven zero bits.
void LiteralOrLength(BitWriter& writer, uint32_t symbol) {
    if (symbol < 144) {
        writer.Code(0x30 + symbol, 8);
    } else if (symbol < 256) {
        writer.Code(0x190 + symbol - 144, 9);
    } else if (symbol < 280) {
        writer.Code(symbol - 256, 7);
    } else {
        writer.Code(0xC0 + symbol - 280, 8);
    }
}

// The value must not be below the first base. Length 258 finds the last code, which has no extra
// bits.
template <size_t N>
size_t CodeFor(const std::array<uint16_t, N>& bases, size_t value) {
    size_t code = 0;
    while (code + 1 < N && bases[code + 1] <= value) {
        ++code;
    }
    return code;
}

// Length 20 has code 12 (base 19), so symbol 269 and a remainder of 1 in 2 bits. Distance 6 has
// code 4 (base 5) and a remainder of 1 in 1 bit.
void Match(BitWriter& writer, size_t length, size_t distance) {
    const size_t lengthCode = CodeFor(LENGTH_BASE, length);
    LiteralOrLength(writer, static_cast<uint32_t>(257 + lengthCode));
    writer.Bits(static_cast<uint32_t>(length - LENGTH_BASE[lengthCode]), LENGTH_EXTRA[lengthCode]);
    const size_t distanceCode = CodeFor(DISTANCE_BASE, distance);
    writer.Code(static_cast<uint32_t>(distanceCode), 5);
    writer.Bits(static_cast<uint32_t>(distance - DISTANCE_BASE[distanceCode]), DISTANCE_EXTRA[distanceCode]);
}

// Reads three bytes, so the caller checks that they exist. The product wraps at 32 bits and its
// top 15 bits index the table.
uint32_t Hash(std::span<const uint8_t> bytes, size_t at) {
    const uint32_t key = bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16);
    return (key * 2654435761u) >> (32 - HASH_BITS);
}

// Compares the real bytes, since different triples can share a hash. The earlier run may overlap
// the current one: in "aaaaa", position 1 matches position 0 for 4 bytes at distance 1.
size_t MatchLength(std::span<const uint8_t> bytes, size_t earlier, size_t at) {
    const size_t limit = std::min(MAX_MATCH, bytes.size() - at);
    size_t length = 0;
    while (length < limit && bytes[earlier + length] == bytes[at + length]) {
        ++length;
    }
    return length;
}

void CompressBlock(BitWriter& writer, std::span<const uint8_t> bytes) {
    writer.Bits(1, 1);  // the last block
    writer.Bits(1, 2);  // fixed Huffman codes
    // Latest position for each hash, -1 for none. Positions skipped inside a match are not
    // entered, which costs some compression but not correctness.
    std::vector<int64_t> latest(size_t{1} << HASH_BITS, -1);
    size_t at = 0;
    while (at < bytes.size()) {
        size_t length = 0;
        size_t distance = 0;
        // The last two bytes cannot start a match and go out as literals. For "abcabc", three
        // literals are followed by a match of length 3 at distance 3.
        if (at + MIN_MATCH <= bytes.size()) {
            const uint32_t hash = Hash(bytes, at);
            const int64_t earlier = latest[hash];
            latest[hash] = static_cast<int64_t>(at);
            if (earlier >= 0 && at - static_cast<size_t>(earlier) <= WINDOW) {
                distance = at - static_cast<size_t>(earlier);
                length = MatchLength(bytes, static_cast<size_t>(earlier), at);
            }
        }
        if (length >= MIN_MATCH) {
            Match(writer, length, distance);
            at += length;
        } else {
            LiteralOrLength(writer, bytes[at]);
            ++at;
        }
    }
    LiteralOrLength(writer, END_OF_BLOCK);
    writer.Flush();
}

void BigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

}  // namespace

// The checksum covers the uncompressed bytes. Empty input still yields a complete stream of 8
// bytes: header, a block holding only its end mark, and the checksum 1.
std::vector<uint8_t> ZlibCompress(std::span<const uint8_t> bytes) {
    // Deflate with a 32 KiB window, no dictionary; the two bytes are a multiple of 31 as zlib requires.
    std::vector<uint8_t> out = {0x78, 0x01};
    out.reserve(bytes.size() / 4 + 64);
    BitWriter writer(out);
    CompressBlock(writer, bytes);
    BigEndian(out, Adler32(bytes));
    return out;
}

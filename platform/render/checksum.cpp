/*
 * Computes the two checksums of compressed image data, CRC-32 through a table built at compile
 * time and Adler-32 through two running sums.
 */
#include "platform/render/checksum.h"

#include <algorithm>
#include <array>

namespace {

constexpr uint32_t CRC_POLYNOMIAL = 0xEDB88320u;
constexpr uint32_t ADLER_MODULUS = 65521u;
// The most bytes summed before the Adler sums could overflow 32 bits.
constexpr size_t ADLER_RUN = 5552;

// Each entry is the effect of shifting one byte value through the register bit by bit, lowest bit
// first.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 1u) != 0 ? CRC_POLYNOMIAL ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> CRC_TABLE = MakeCrcTable();

}  // namespace

uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t previous) {
    // Undoes the final inversion of the previous result, so a checksum continues as if the pieces
    // were one.
    uint32_t c = previous ^ 0xFFFFFFFFu;
    for (uint8_t byte : bytes) {
        c = CRC_TABLE[(c ^ byte) & 0xFFu] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

uint32_t Adler32(std::span<const uint8_t> bytes) {
    uint32_t a = 1;
    uint32_t b = 0;
    for (size_t start = 0; start < bytes.size(); start += ADLER_RUN) {
        for (uint8_t byte : bytes.subspan(start, std::min(ADLER_RUN, bytes.size() - start))) {
            a += byte;
            b += a;
        }
        // Reducing once per run instead of once per byte saves divisions. Empty input gives 1.
        a %= ADLER_MODULUS;
        b %= ADLER_MODULUS;
    }
    return (b << 16) | a;
}

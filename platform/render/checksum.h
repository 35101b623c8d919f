#pragma once

#include <cstdint>
#include <span>

// The CRC-32 of PNG chunks (and zip, gzip); `previous` continues a checksum over several pieces.
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t previous = 0);
// The Adler-32 that ends a zlib stream.
uint32_t Adler32(std::span<const uint8_t> bytes);

#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Compresses `bytes` into a zlib stream: one deflate block with the fixed Huffman codes, matches found
// greedily. Far from the best ratio, but quick, and frames of flat colour shrink a lot.
std::vector<uint8_t> ZlibCompress(std::span<const uint8_t> bytes);

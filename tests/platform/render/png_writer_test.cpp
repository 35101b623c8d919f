/*
 * Writes PNG files into a temporary folder, reads them back as raw bytes and checks their
 * structure, along with the checksums the format depends on. ReadChunks splits a file into
 * PngChunk records and recomputes each CRC with the same Crc32 that the first test pins to known
 * values. The pixel data is never unpacked; only its zlib header and size are checked.
 */
#include "platform/render/png_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/checksum.h"
#include "platform/render/null_render_device.h"
#include "tests/platform/render/render_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

uint32_t BigEndianAt(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        // The cast to an unsigned byte keeps values from 0x80 up from being sign-extended over the
        // higher bytes. The bytes 00 00 01 2C give 300.
        value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    }
    return value;
}

struct PngChunk {
    std::string type;
    std::string data;
    bool crcMatches;
};

std::vector<PngChunk> ReadChunks(const std::string& png) {
    std::vector<PngChunk> chunks;
    // Starts past the 8 byte signature. A chunk is at least 12 bytes: length, type and CRC of 4
    // each, around data that may be empty, as in IEND.
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = BigEndianAt(png, at);
        const std::string typeAndData = png.substr(at + 4, 4 + length);
        const auto* bytes = reinterpret_cast<const uint8_t*>(typeAndData.data());
        // The CRC covers the type and the data but not the length field.
        const bool crcMatches = Crc32({bytes, typeAndData.size()}) == BigEndianAt(png, at + 8 + length);
        chunks.push_back({typeAndData.substr(0, 4), typeAndData.substr(4), crcMatches});
        at += 12 + length;
    }
    return chunks;
}

TEST(Checksum, MatchesTheStandardCheckValues) {
    const std::string digits = "123456789";
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(digits.data()), digits.size());
    EXPECT_EQ(Crc32(bytes), 0xCBF43926u);
    // The second argument carries on from an earlier result, so a CRC taken in two parts must
    // equal the CRC of the whole.
    EXPECT_EQ(Crc32(bytes.subspan(4), Crc32(bytes.first(4))), 0xCBF43926u);
    EXPECT_EQ(Adler32(bytes), 0x091E01DEu);
    EXPECT_EQ(Adler32({}), 1u);
    // Long enough for the sums to wrap.
    const std::vector<uint8_t> ones(100000, 0xFF);
    // Both sums are taken modulo 65521. The low half is 1 + 100000 × 255 = 25500001, which leaves
    // 12332, or 0x302C.
    EXPECT_EQ(Adler32(ones), 0x149A302Cu);
}

TEST(PngWriter, WritesSignatureHeaderAndCheckedChunks) {
    TempDir folder;
    const std::string path = folder.File("shot.png");
    std::vector<uint32_t> pixels(300 * 200, 0x336699FF);
    pixels[12345] = 0xFF000080;
    ASSERT_EQ(WritePng(path, {300, 200}, pixels), std::nullopt);

    const std::string png = TempDir::Read(path);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    const std::vector<PngChunk> chunks = ReadChunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(BigEndianAt(chunks[0].data, 0), 300u);
    EXPECT_EQ(BigEndianAt(chunks[0].data, 4), 200u);
    // Bit depth 8, colour type 6 for RGBA, then zeros for compression, filter and interlace. The
    // explicit length is needed because the zero bytes would otherwise end the string.
    EXPECT_EQ(chunks[0].data.substr(8), std::string("\x08\x06\x00\x00\x00", 5));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    for (const PngChunk& chunk : chunks) {
        EXPECT_TRUE(chunk.crcMatches) << chunk.type;
    }
    const std::string& zlib = chunks[1].data;
    // A zlib header read as one 16 bit number must be a multiple of 31; 0x789C, for one, is 31 ×
    // 996.
    EXPECT_EQ((static_cast<uint8_t>(zlib[0]) * 256 + static_cast<uint8_t>(zlib[1])) % 31, 0);
    // A flat picture packs small.
    EXPECT_LT(zlib.size(), pixels.size() / 20);
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST(PngWriter, AFailedWriteLeavesNoFile) {
    TempDir folder;
    const std::string path = folder.File("missing/shot.png");
    const std::vector<uint32_t> pixels(4, 0xFFFFFFFF);

    const auto error = WritePng(path, {2, 2}, pixels);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("missing"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    // Four pixels cannot fill 3 by 3, so the call fails in a folder that does exist, and again
    // nothing may be left behind.
    EXPECT_TRUE(WritePng(folder.File("short.png"), {3, 3}, pixels).has_value());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(PngWriter, SavesWhatTheDeviceDrew) {
    TempDir folder;
    RenderFixture frame({64, 48});
    frame.Render();
    ASSERT_EQ(SaveScreenshot(*frame.device, folder.File("frame.png")), std::nullopt);
    const std::vector<PngChunk> chunks = ReadChunks(TempDir::Read(folder.File("frame.png")));
    ASSERT_FALSE(chunks.empty());
    EXPECT_EQ(BigEndianAt(chunks[0].data, 0), 64u);
    EXPECT_EQ(BigEndianAt(chunks[0].data, 4), 48u);

    NullRenderDevice headless;
    // A device that draws nothing has no pixels to save, which must come back as an error and not
    // as an empty picture.
    EXPECT_TRUE(SaveScreenshot(headless, folder.File("none.png")).has_value());
    EXPECT_FALSE(std::filesystem::exists(folder.File("none.png")));
}

}  // namespace

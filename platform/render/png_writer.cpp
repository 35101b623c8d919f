/*
 * Writes pixels as an RGBA PNG file, either given directly or read back from a render device.
 * SaveScreenshot fetches the pixels and WritePng checks them against the size; EncodePng then
 * builds the whole file in memory and WriteWhole puts it on disk. Failures come back as a message,
 * and an empty optional means success.
 */
#include "platform/render/png_writer.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/render/checksum.h"
#include "platform/render/deflate.h"

namespace {

constexpr std::array<uint8_t, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t BIT_DEPTH = 8;
constexpr uint8_t COLOR_TYPE_RGBA = 6;
// Each row stores its difference to the row above, which leaves flat areas as runs of zeros.
constexpr uint8_t FILTER_UP = 2;

// Most significant byte first, as PNG wants its numbers: 258 becomes 0, 0, 1, 2.
void BigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

void Chunk(std::vector<uint8_t>& out, std::string_view type, std::span<const uint8_t> data) {
    BigEndian(out, static_cast<uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so it starts after the length
    // just written.
    const size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    BigEndian(out, Crc32(std::span(out).subspan(typeStart)));
}

std::vector<uint8_t> FilteredRows(PixelSize size, std::span<const uint32_t> pixels) {
    const size_t rowBytes = static_cast<size_t>(size.width) * 4;
    std::vector<uint8_t> raw(rowBytes * static_cast<size_t>(size.height));
    // Relies on exactly width times height pixels, which WritePng has checked; more would write
    // past `raw`. Shifting puts red, the top byte, first on any machine.
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint32_t pixel = pixels[i];
        raw[i * 4] = static_cast<uint8_t>(pixel >> 24);
        raw[i * 4 + 1] = static_cast<uint8_t>(pixel >> 16);
        raw[i * 4 + 2] = static_cast<uint8_t>(pixel >> 8);
        raw[i * 4 + 3] = static_cast<uint8_t>(pixel);
    }
    std::vector<uint8_t> filtered;
    filtered.reserve(raw.size() + static_cast<size_t>(size.height));
    for (size_t row = 0; row < static_cast<size_t>(size.height); ++row) {
        filtered.push_back(FILTER_UP);
        for (size_t column = 0; column < rowBytes; ++column) {
            const size_t at = row * rowBytes + column;
            // The first row has nothing above it and counts as following a row of zeros.
            const uint8_t above = row == 0 ? 0 : raw[at - rowBytes];
            // The difference wraps at 256: 10 below 250 is stored as 16, and a reader gets 10 back
            // from 16 + 250. It is taken from the unfiltered bytes, hence the separate output.
            filtered.push_back(static_cast<uint8_t>(raw[at] - above));
        }
    }
    return filtered;
}

std::vector<uint8_t> EncodePng(PixelSize size, std::span<const uint32_t> pixels) {
    std::vector<uint8_t> png(SIGNATURE.begin(), SIGNATURE.end());
    std::vector<uint8_t> header;
    BigEndian(header, static_cast<uint32_t>(size.width));
    BigEndian(header, static_cast<uint32_t>(size.height));
    header.insert(header.end(), {BIT_DEPTH, COLOR_TYPE_RGBA, 0, 0, 0});
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", ZlibCompress(FilteredRows(size, pixels)));
    Chunk(png, "IEND", {});
    return png;
}

std::optional<std::string> WriteWhole(const std::filesystem::path& target, std::span<const uint8_t> bytes) {
    std::filesystem::path temporary = target;
    // The bytes go to a neighbouring file that is renamed once complete, so a failed write leaves
    // an existing picture at the target as it was.
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing before the check catches errors that show up only when the last buffered bytes
        // are flushed.
        out.close();
        if (!out) {
            // A failure to clean up is ignored so that the message reports the write itself.
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return "cannot write " + temporary.string();
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return "cannot move the picture into " + target.string() + ": " + error.message();
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WritePng(const std::string& path, PixelSize size,
                                    std::span<const uint32_t> pixels) {
    // The signs are tested first, because a negative side would turn into a huge number in the
    // product.
    if (size.width <= 0 || size.height <= 0 ||
        pixels.size() != static_cast<size_t>(size.width) * static_cast<size_t>(size.height)) {
        return "cannot write " + path + ": " + std::to_string(pixels.size()) + " pixels do not make a " +
               std::to_string(size.width) + "x" + std::to_string(size.height) + " picture";
    }
    return WriteWhole(path, EncodePng(size, pixels));
}

std::optional<std::string> SaveScreenshot(RenderDevice& device, const std::string& path) {
    const std::vector<uint32_t> pixels = device.ReadPixels();
    if (pixels.empty()) {
        return "cannot save " + path + ": the render device keeps no pixels";
    }
    return WritePng(path, device.OutputSize(), pixels);
}

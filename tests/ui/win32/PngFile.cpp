// SPDX-License-Identifier: MIT
#include "PngFile.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

namespace kestrane::test {

namespace {

using TBytes = std::vector<std::uint8_t>;

// Inverts the value on the way in and out, so the result for one piece can be passed as `crc` to
// go on with the next. Empty data gives back what was passed, 0 by default.
std::uint32_t Crc32(const std::uint8_t* data, size_t size, std::uint32_t crc = 0) {
  // Built at the first call and kept; one step then takes a whole byte instead of a bit.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// PNG numbers have their highest byte first: 320 becomes 00 00 01 40.
void PutBig(TBytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone, while the checksum covers type and data; `start` marks where
// the type begins.
void PutChunk(TBytes& out, const char* type, const TBytes& data) {
  PutBig(out, static_cast<std::uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBig(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored deflate blocks.
TBytes Stored(const TBytes& raw) {
  TBytes out{0x78, 0x01};
  size_t at = 0;
  // The body runs once even for empty input, as the stream needs a last block.
  do {
    // A stored block has a 16-bit length: 70000 bytes become blocks of 65535 and 4465. The length
    // goes out low byte first, followed by its complement.
    const size_t length = std::min<size_t>(raw.size() - at, 65535);
    const bool last = at + length == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<std::uint8_t>(length));
    out.push_back(static_cast<std::uint8_t>(length >> 8));
    out.push_back(static_cast<std::uint8_t>(~length));
    out.push_back(static_cast<std::uint8_t>(~length >> 8));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
               raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  } while (at < raw.size());
  // Adler-32 of the bytes before they were split into blocks; zlib wants it at the end, highest
  // byte first.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBig(out, (b << 16) | a);
  return out;
}

}  // namespace

void WritePng(const std::filesystem::path& path, int width, int height, const TBytes& bgrx) {
  TBytes raw;
  raw.reserve(static_cast<size_t>(height) * (1 + static_cast<size_t>(width) * 3));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* pixel = &bgrx[(static_cast<size_t>(y) * width + x) * 4];
      raw.insert(raw.end(), {pixel[2], pixel[1], pixel[0]});
    }
  }
  TBytes header;
  PutBig(header, static_cast<std::uint32_t>(width));
  PutBig(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, not interlaced
  TBytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", Stored(raw));
  PutChunk(file, "IEND", {});
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // Closed before the check, so that an error in writing out the last buffered bytes is seen too.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace kestrane::test

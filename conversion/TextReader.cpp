#include "TextReader.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrane {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr char kCtrlZ = 0x1A;

#if defined(__SSE2__)
// Bit i is set where byte i of the 64 bytes in the four chunks is what.
std::uint64_t BytesEqual(__m128i chunk0, __m128i chunk1, __m128i chunk2, __m128i chunk3,
                         char what) {
  const __m128i wanted = _mm_set1_epi8(what);
  const auto bits = [&](__m128i chunk) {
    return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, wanted)))};
  };
  return bits(chunk0) | bits(chunk1) << 16 | bits(chunk2) << 32 | bits(chunk3) << 48;
}
#endif

// A line that ends at a CR within the 64 bytes at begin, which may be read
// whatever the line's length, with the places of all its ';'. False when
// the line is longer or the processor cannot look at 64 bytes at once.
bool FindShortLine(const char* begin, const char* stop, TLineView& line) {
#if defined(__SSE2__)
  const auto load = [begin](int chunk) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin + 16 * chunk));
  };
  const __m128i chunk0 = load(0), chunk1 = load(1), chunk2 = load(2), chunk3 = load(3);
  const std::uint64_t crs = BytesEqual(chunk0, chunk1, chunk2, chunk3, '\r');
  if (crs == 0) return false;
  const int length = std::countr_zero(crs);
  const char* const end = begin + length;
  if (end >= stop) return false;
  const std::uint64_t before = (std::uint64_t{1} << length) - 1;
  line = TLineView(begin, end, begin,
                   BytesEqual(chunk0, chunk1, chunk2, chunk3, ';') & before);
  return true;
#else
  (void)begin;
  (void)stop;
  (void)line;
  return false;
#endif
}

}  // namespace

TTextReader::TTextReader(const std::string& path)
    : file_(TPosixFile::OpenForReading(path)),
      buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize + TLineView::kPadding)) {}

bool TTextReader::HasByte() {
  if (position_ < filled_) return true;
  if (ended_) return false;
  Refill();
  return filled_ > 0;
}

void TTextReader::Refill() {
  position_ = 0;
  filled_ = file_.Read(buffer_.get(), kBufferSize);
  // A Ctrl-Z ends the input: the buffer keeps what stands before it, and
  // the file is not read again. So the line search looks for CR alone.
  if (const void* ctrlZ = std::memchr(buffer_.get(), kCtrlZ, filled_)) {
    filled_ = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - buffer_.get());
    ended_ = true;
  }
  if (filled_ == 0) ended_ = true;
  std::memset(buffer_.get() + filled_, 0, TLineView::kPadding);
}

bool TTextReader::ReadLine(TLineView& line) {
  if (skipLf_) {
    skipLf_ = false;
    if (HasByte() && buffer_[position_] == '\n') ++position_;
  }
  // Nearly every line lies whole in the buffer: it is handed out in place.
  const char* const begin = buffer_.get() + position_;
  const char* const stop = buffer_.get() + filled_;
  if (!FindShortLine(begin, stop, line)) {
    const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', stop - begin));
    if (cr == nullptr) return ReadLongLine(line);
    line = TLineView(begin, cr);
  }
  position_ += line.size() + 1;
  if (position_ < filled_ && buffer_[position_] == '\n')
    ++position_;
  else
    skipLf_ = true;
  return true;
}

bool TTextReader::ReadLongLine(TLineView& line) {
  longLine_.clear();
  bool endedAtCr = false;
  while (!endedAtCr && HasByte()) {
    const char* begin = buffer_.get() + position_;
    const char* end = buffer_.get() + filled_;
    const char* stop = static_cast<const char*>(std::memchr(begin, '\r', end - begin));
    if (stop == nullptr) stop = end;
    longLine_.append(begin, stop);
    position_ = static_cast<std::size_t>(stop - buffer_.get());
    if (stop == end) continue;
    ++position_;
    skipLf_ = true;
    endedAtCr = true;
  }
  const std::size_t length = longLine_.size();
  longLine_.resize(length + TLineView::kPadding);
  line = TLineView(longLine_.data(), longLine_.data() + length);
  return endedAtCr || length > 0;
}

bool TTextReader::ReadLine(std::string& line) {
  TLineView text;
  const bool read = ReadLine(text);
  line.assign(text);
  return read;
}

bool TTextReader::SkipBlanks() {
  skipLf_ = false;
  while (HasByte()) {
    if (static_cast<unsigned char>(buffer_[position_]) > ' ') return true;
    ++position_;
  }
  return false;
}

}  // namespace kestrane

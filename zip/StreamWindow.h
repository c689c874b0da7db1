#pragma once
// A stream read through one window of its bytes. A caller that asks for
// records at rising positions (a search front to back, the headers it
// finds) reads each byte of the stream about once, in a few large reads,
// rather than one seek and one read per small record.
#include <cstdint>
#include <vector>

#include "zip/Streams.h"

namespace zip {

class TStreamWindow {
 public:
  // `size` is the stream's size, taken once by the caller: nothing at or
  // beyond it is read. The stream is not owned, and its position is left
  // wherever the last read ended.
  TStreamWindow(TStream& stream, std::int64_t size, std::size_t windowSize);

  // The `count` bytes (at least one) at `position`, valid until the next
  // call. When the window does not hold them it is read anew from
  // `position` on (larger than usual when `count` asks for it).
  // `available` receives how many bytes from `position` on the window
  // holds, at least `count`. Null when the stream has fewer than `count`
  // bytes there (beyond the size, or a stream that ends early).
  const std::uint8_t* Bytes(std::int64_t position, std::size_t count, std::size_t* available = nullptr);

  std::int64_t Size() const { return size_; }

 private:
  TStream& stream_;
  std::int64_t size_;
  std::size_t windowSize_;
  std::vector<std::uint8_t> buffer_;
  std::int64_t start_ = 0;  // stream position of buffer_[0]
  std::size_t fill_ = 0;    // bytes of buffer_ read from the stream
};

}  // namespace zip

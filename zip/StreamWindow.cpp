/*
 * Serves byte ranges of a stream from one reused buffer. A request that lies wholly inside the
 * bytes already read is answered from the buffer. Any other request refills it with one seek and
 * one read that starts at the requested position and never goes past the size given at
 * construction.
 */
#include "zip/StreamWindow.h"

#include <algorithm>

namespace zip {

TStreamWindow::TStreamWindow(TStream& stream, std::int64_t size, std::size_t windowSize)
    : stream_(stream), size_(std::max<std::int64_t>(size, 0)), windowSize_(std::max<std::size_t>(windowSize, 1)) {}

const std::uint8_t* TStreamWindow::Bytes(std::int64_t position, std::size_t count, std::size_t* available) {
  if (position < 0 || position > size_ || static_cast<std::uint64_t>(size_ - position) < count) return nullptr;
  const bool held = position >= start_ && static_cast<std::uint64_t>(position - start_) <= fill_ &&
                    fill_ - static_cast<std::size_t>(position - start_) >= count;
  if (!held) {
    // The read is the window size, or `count` if larger, clipped to what remains; e.g. window
    // 65536, size 100, position 90, count 4 gives 10 bytes.
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::int64_t>(std::max(windowSize_, count), size_ - position));
    if (buffer_.size() < want) buffer_.resize(want);
    // Cleared before the seek, so a seek or read that throws leaves nothing counted as held, and
    // the next call reads again.
    fill_ = 0;
    stream_.SetPosition(position);
    start_ = position;
    fill_ = stream_.Read(buffer_.data(), want);
    if (fill_ < count) return nullptr;
  }
  const std::size_t offset = static_cast<std::size_t>(position - start_);
  if (available) *available = fill_ - offset;
  return buffer_.data() + offset;
}

}  // namespace zip

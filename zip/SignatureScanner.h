#pragma once
// Finds a four-byte record signature in a stream, front to back, through a
// window of the stream. Searches that start where an earlier one started or
// further on never scan the same bytes again: a search that starts before
// the signature the last one found ends there at once, one that starts
// after it goes on from where it starts. So a pass over the stream that
// looks for one record per entry costs one reading of the stream, however
// far apart the records lie.
#include <cstdint>

#include "zip/StreamWindow.h"

namespace zip {

class TSignatureScanner {
 public:
  // The window is not owned; others may read through it as well.
  TSignatureScanner(TStreamWindow& window, std::uint32_t signature);

  // The position of the first signature at or after `from`, or -1 when
  // none lies between `from` and the end. A `from` before the last
  // search's start searches afresh.
  std::int64_t Next(std::int64_t from);

  // The stream's size, as the window counts it.
  std::int64_t Size() const { return window_.Size(); }

 private:
  std::int64_t Scan(std::int64_t from);

  TStreamWindow& window_;
  std::uint8_t signature_[4];
  // The last search: from `lastFrom_` on, the first signature is at
  // `lastHit_` (-1: none up to the end). Not yet searched: lastFrom_ < 0.
  std::int64_t lastFrom_ = -1;
  std::int64_t lastHit_ = -1;
};

}  // namespace zip

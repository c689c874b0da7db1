#include "zip/SignatureScanner.h"

#include <cstring>

#include "zip/crypto/ByteOrder.h"

namespace zip {

TSignatureScanner::TSignatureScanner(TStreamWindow& window, std::uint32_t signature) : window_(window) {
  StoreLE32(signature_, signature);
}

std::int64_t TSignatureScanner::Next(std::int64_t from) {
  if (from < 0) from = 0;
  const bool answered = lastFrom_ >= 0 && from >= lastFrom_ && (lastHit_ < 0 || from <= lastHit_);
  if (!answered) {
    lastHit_ = Scan(from);
    lastFrom_ = from;
  }
  return lastHit_;
}

std::int64_t TSignatureScanner::Scan(std::int64_t from) {
  const std::int64_t size = window_.Size();
  for (std::int64_t at = from; size - at >= 4;) {
    std::size_t available = 0;
    const std::uint8_t* bytes = window_.Bytes(at, 4, &available);
    if (!bytes) break;  // the stream ended before its size
    const std::uint8_t* const end = bytes + available - 3;  // a signature must fit whole
    for (const std::uint8_t* p = bytes; p < end; ++p) {
      p = static_cast<const std::uint8_t*>(std::memchr(p, signature_[0], static_cast<std::size_t>(end - p)));
      if (!p) break;
      if (std::memcmp(p, signature_, 4) == 0) return at + (p - bytes);
    }
    // The last three bytes are looked at again as the start of the next
    // window, so that a signature across the seam is found.
    at += static_cast<std::int64_t>(available) - 3;
  }
  return -1;
}

}  // namespace zip

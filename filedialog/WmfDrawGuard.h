#pragma once
// libwmf draws each record in one call that cannot be stopped, and its
// deadline is only looked at between records: a line drawn with a pen
// thousands of pixels wide, a text in glyphs as high or a bitmap stretched
// over an area many times the picture's kept the dialog busy for seconds
// to minutes on a file of a few hundred bytes. While a WmfDrawGuard lives
// it stands between the player and libwmf's drawing device: past the
// deadline nothing more is drawn, pens are narrowed to what can still show
// on the picture at a bounded cost, and bitmaps and texts far larger than
// the picture are left out. One play is guarded at a time in a thread.
#include <chrono>
#include <cstddef>
#include <memory>

struct _wmfAPI;

namespace filedialog {

struct WmfDrawBudget {
  std::chrono::steady_clock::time_point deadline;
  // The drawing's scale: device pixels per libwmf unit.
  double pixelsPerUnit = 1;
  // The picture's larger side in pixels, and its area in libwmf units.
  double pictureSidePixels = 0;
  double pictureArea = 0;
};

// The widest pen worth drawing an outline `lengthPixels` long with. A pen
// three times the picture's larger side covers all of the picture from
// anywhere on it, and a thick line costs about its width squared per pixel
// of its length, so that work is bounded too.
double BoundedPenPixels(double penPixels, double lengthPixels, double pictureSidePixels);

// The highest font a text of `characters` glyphs, each `widthRatio` times
// as wide as high, is drawn with: no higher than three times the picture,
// and the text's box, whose every pixel costs, is bounded too.
double MostFontPixels(double widthRatio, std::size_t characters, double pictureSidePixels);

// The most a bitmap may cover, in times the picture's area.
inline constexpr double kMostBitmapCover = 4;

struct GuardedCalls;

class WmfDrawGuard {
 public:
  // `api`'s drawing functions are libwmf's device's, set up by
  // wmf_api_create; they are restored when the guard ends.
  WmfDrawGuard(_wmfAPI* api, const WmfDrawBudget& budget);
  ~WmfDrawGuard();
  WmfDrawGuard(const WmfDrawGuard&) = delete;
  WmfDrawGuard& operator=(const WmfDrawGuard&) = delete;

  // Whether a drawing was left out, past the deadline or too large.
  bool LeftOut() const;

 private:
  _wmfAPI* api_;
  std::unique_ptr<GuardedCalls> calls_;
};

}  // namespace filedialog

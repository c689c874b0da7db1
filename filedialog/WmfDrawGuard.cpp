#include "filedialog/WmfDrawGuard.h"

#include <libwmf/api.h>
#include <libwmf/ipa.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace filedialog {

// libwmf's own drawing functions and what the guard allows them, for the
// play under way in this thread; the device functions carry no context of
// their own.
struct GuardedCalls {
  wmfFunctionReference original{};
  WmfDrawBudget budget;
  bool leftOut = false;
  GuardedCalls* outer = nullptr;
};

namespace {

thread_local GuardedCalls* active = nullptr;

// A thick line costs about its width squared per pixel of its length
// (libwmf's device stamps the pen along it), some 6 ns each: 2^26 of that
// is less than half a second, and the deadline is looked at after it.
constexpr double kMostPenWork = double(1u << 26);
// A text costs some 5 ns a pixel of its box, the font's height times the
// glyphs' widths: 2^26 of that is a third of a second. (Four glyphs 48000
// pixels high took 24 s, and once crashed the device.)
constexpr double kMostTextWork = double(1u << 26);

// The largest size in pixels, a pen's width or a font's height, whose
// square times `extent` stays within `work`, and no more than three times
// the picture's larger side: such a size covers all of the picture from
// anywhere on it. At least a pixel.
double MostSize(double work, double extent, double pictureSidePixels) {
  double most = 3 * pictureSidePixels;
  if (extent > 0) most = std::min(most, std::sqrt(work / extent));
  return std::max(most, 1.0);
}

double Distance(const wmfD_Coord& a, const wmfD_Coord& b) { return std::hypot(b.x - a.x, b.y - a.y); }

double PathLength(const wmfD_Coord* points, unsigned count) {
  double length = 0;
  for (unsigned i = 1; i < count; ++i) length += Distance(points[i - 1], points[i]);
  // Closing a polygon adds at most its path's length again.
  return 2 * length;
}

// The length of what a call outlines with the pen, in libwmf units; below
// zero where a call draws no outline.
template <typename Arg>
double OutlineUnits(const Arg&) {
  return -1;
}
double OutlineUnits(const wmfDrawLine_t& line) { return Distance(line.from, line.to); }
double OutlineUnits(const wmfPolyLine_t& line) { return line.pt ? PathLength(line.pt, line.count) : 0; }
double OutlineUnits(const wmfPolyPoly_t& poly) {
  double length = 0;
  for (unsigned i = 0; poly.pt && poly.count && i < poly.npoly; ++i)
    if (poly.pt[i]) length += PathLength(poly.pt[i], poly.count[i]);
  return length;
}
double OutlineUnits(const wmfDrawRectangle_t& r) { return 2 * (std::fabs(r.BR.x - r.TL.x) + std::fabs(r.BR.y - r.TL.y)); }
// An ellipse's circumference, with the two radii of a pie or chord.
double OutlineUnits(const wmfDrawArc_t& a) {
  const double across = std::fabs(a.BR.x - a.TL.x) + std::fabs(a.BR.y - a.TL.y);
  return (std::numbers::pi / 2 + 1) * across;
}

template <typename Arg>
bool CoversTooMuch(const Arg&, const WmfDrawBudget&) {
  return false;
}
bool CoversTooMuch(const wmfBMP_Draw_t& bitmap, const WmfDrawBudget& budget) {
  const double area = std::fabs(bitmap.crop.w * bitmap.pixel_width) * std::fabs(bitmap.crop.h * bitmap.pixel_height);
  return !(area <= kMostBitmapCover * budget.pictureArea);
}
// The device lays a text out over its whole box, glyphs and all, before
// anything is clipped to the picture; drawn any smaller, the text would
// not be what the file asks for, so one too high is left out.
bool CoversTooMuch(const wmfDrawText_t& text, const WmfDrawBudget& budget) {
  const std::size_t characters = text.str ? std::strlen(text.str) : 0;
  const double height = std::fabs(text.font_height) * budget.pixelsPerUnit;
  return !(height <= MostFontPixels(text.font_ratio, characters, budget.pictureSidePixels));
}

// Draws with the call's pen narrowed for this call alone: the pen belongs
// to the device context and outlives it.
template <typename Arg, typename Draw>
void DrawOutlined(Arg* arg, const WmfDrawBudget& budget, const Draw& draw) {
  wmfPen* pen = arg->dc ? arg->dc->pen : nullptr;
  const double outline = OutlineUnits(*arg);
  if (!pen || outline < 0) {
    draw();
    return;
  }
  const double width = pen->width, height = pen->height;
  const double scale = budget.pixelsPerUnit, outlinePixels = outline * scale;
  // A pen within the bound is handed on as it is, its sign and all.
  const auto narrow = [&](double& units) {
    const double pixels = std::fabs(units) * scale;
    const double bounded = BoundedPenPixels(pixels, outlinePixels, budget.pictureSidePixels);
    if (!(pixels <= bounded)) units = bounded / scale;
  };
  narrow(pen->width);
  narrow(pen->height);
  draw();
  pen->width = width;
  pen->height = height;
}

template <typename Member>
struct ArgumentOf;
template <typename Arg>
struct ArgumentOf<void (*wmfFunctionReference::*)(wmfAPI*, Arg*)> {
  using type = Arg;
};

// Stands in for one of the device's drawing functions.
template <auto Member>
void Guarded(wmfAPI* api, typename ArgumentOf<decltype(Member)>::type* arg) {
  GuardedCalls* calls = active;
  if (!calls || !arg) return;
  const auto original = calls->original.*Member;
  if (!original) return;
  const WmfDrawBudget& budget = calls->budget;
  if (std::chrono::steady_clock::now() > budget.deadline || CoversTooMuch(*arg, budget)) {
    calls->leftOut = true;
    return;
  }
  DrawOutlined(arg, budget, [&] { original(api, arg); });
}

wmfFunctionReference* Table(wmfAPI* api) { return static_cast<wmfFunctionReference*>(api->function_reference); }

}  // namespace

double BoundedPenPixels(double penPixels, double lengthPixels, double pictureSidePixels) {
  const double most = MostSize(kMostPenWork, lengthPixels, pictureSidePixels);
  return penPixels <= most ? penPixels : most;
}

double MostFontPixels(double widthRatio, std::size_t characters, double pictureSidePixels) {
  const double wide = std::isfinite(widthRatio) ? std::max(1.0, std::fabs(widthRatio)) : 1.0;
  return MostSize(kMostTextWork, wide * double(std::max<std::size_t>(characters, 1)), pictureSidePixels);
}

WmfDrawGuard::WmfDrawGuard(_wmfAPI* api, const WmfDrawBudget& budget) : api_(api) {
  wmfFunctionReference* table = Table(api_);
  if (!table) return;
  calls_ = std::make_unique<GuardedCalls>();
  calls_->original = *table;
  calls_->budget = budget;
  calls_->outer = active;
  active = calls_.get();
  table->flood_interior = &Guarded<&wmfFunctionReference::flood_interior>;
  table->flood_exterior = &Guarded<&wmfFunctionReference::flood_exterior>;
  table->draw_pixel = &Guarded<&wmfFunctionReference::draw_pixel>;
  table->draw_pie = &Guarded<&wmfFunctionReference::draw_pie>;
  table->draw_chord = &Guarded<&wmfFunctionReference::draw_chord>;
  table->draw_arc = &Guarded<&wmfFunctionReference::draw_arc>;
  table->draw_ellipse = &Guarded<&wmfFunctionReference::draw_ellipse>;
  table->draw_line = &Guarded<&wmfFunctionReference::draw_line>;
  table->poly_line = &Guarded<&wmfFunctionReference::poly_line>;
  table->draw_polygon = &Guarded<&wmfFunctionReference::draw_polygon>;
  table->draw_polypolygon = &Guarded<&wmfFunctionReference::draw_polypolygon>;
  table->draw_rectangle = &Guarded<&wmfFunctionReference::draw_rectangle>;
  table->rop_draw = &Guarded<&wmfFunctionReference::rop_draw>;
  table->bmp_draw = &Guarded<&wmfFunctionReference::bmp_draw>;
  table->draw_text = &Guarded<&wmfFunctionReference::draw_text>;
  table->region_frame = &Guarded<&wmfFunctionReference::region_frame>;
  table->region_paint = &Guarded<&wmfFunctionReference::region_paint>;
}

WmfDrawGuard::~WmfDrawGuard() {
  if (!calls_) return;
  *Table(api_) = calls_->original;
  active = calls_->outer;
}

bool WmfDrawGuard::LeftOut() const { return calls_ && calls_->leftOut; }

}  // namespace filedialog

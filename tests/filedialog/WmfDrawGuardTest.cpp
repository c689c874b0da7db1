/*
 * Checks filedialog's limits on drawing WMF files. BoundedPenPixels and MostFontPixels are checked
 * against tables of expected widths. WmfDrawGuard is checked by building a libwmf function table
 * whose draw_line counts calls and records the pen width it sees. While the guard lives, lines
 * drawn through the table get a narrowed pen for that call only, calls past the deadline do not
 * reach the device and set LeftOut, and the device's function is back once the guard is gone.
 */
#include <gtest/gtest.h>

#include <libwmf/api.h>
#include <libwmf/ipa.h>

#include <chrono>
#include <limits>

#include "filedialog/WmfDrawGuard.h"

using filedialog::BoundedPenPixels;
using filedialog::WmfDrawBudget;
using filedialog::WmfDrawGuard;

TEST(WmfDrawGuard, PensAreNarrowedOnlyWhereTheirWorkPassesTheBound) {
  struct Case {
    const char* name;
    double pen, length, side, expected;
  };
  // The expected values show three bounds: a cap of three picture sides (5000 becomes 3 * 100 =
  // 300), a work bound of pen² * length = 2^26, and a floor of one pixel. A zero-length line is
  // held only by the side cap, and 1000 stays under 3 * 2000.
  const Case cases[] = {
      {"an ordinary pen", 10, 1000, 1000, 10},
      {"a point", 1000, 0, 2000, 1000},
      {"wider than three times the picture", 5000, 100, 100, 300},
      {"too wide for its long line", 1000, 4096, 2000, 128},  // 128 * 128 * 4096 = 2^26
      {"a line too long for any width", 50, 1e12, 1000, 1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(BoundedPenPixels(c.pen, c.length, c.side), c.expected) << c.name;
}

TEST(WmfDrawGuard, TextsAreBoundedByThePictureAndByTheirBox) {
  struct Case {
    const char* name;
    double widthRatio;
    std::size_t characters;
    double side, expected;
  };
  // The expected values show a cap of three picture sides (300 for side 100), a bound from
  // characters times width ratio (4 * 256 acts like 1024 characters, giving 256), and 8192 as the
  // most for an empty text. An infinite ratio still ends at the side cap.
  const Case cases[] = {
      {"a short text on a small picture", 0.5, 4, 100, 300},
      {"a long text", 1, 1024, 2000, 256},  // 256 * 256 * 1024 = 2^26
      {"glyphs four times as wide", 4, 256, 2000, 256},
      {"an empty text", 1, 0, 10000, 8192},
      {"a width without bound", std::numeric_limits<double>::infinity(), 1, 100, 300},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(filedialog::MostFontPixels(c.widthRatio, c.characters, c.side), c.expected) << c.name;
}

namespace {

// Shared counters set by CountLine; drawn is reset before use and keeps counting across both guard
// scopes.
int drawn = 0;
double penSeen = 0;
// Stands in for the device's draw_line and records the pen width the call arrives with, which is
// the narrowed width while a guard is active.
void CountLine(wmfAPI*, wmfDrawLine_t* line) {
  ++drawn;
  penSeen = line->dc->pen->width;
}

}  // namespace

TEST(WmfDrawGuard, NothingIsDrawnPastTheDeadlineAndPensAreNarrowedForTheCallAlone) {
  // The table is zero-initialised with only draw_line set. The guard reaches it through
  // api.function_reference.
  wmfFunctionReference table{};
  table.draw_line = &CountLine;
  wmfAPI api{};
  api.function_reference = &table;
  wmfPen pen{};
  pen.width = pen.height = 10000;
  wmfDC dc{};
  dc.pen = &pen;
  wmfDrawLine_t line{};
  line.dc = &dc;
  line.to.x = 100;
  WmfDrawBudget budget;
  budget.pixelsPerUnit = 0.5;  // a line of 50 pixels with a pen of 5000
  budget.pictureSidePixels = 100;
  budget.pictureArea = 200 * 200;
  drawn = 0;
  {
    budget.deadline = std::chrono::steady_clock::now() + std::chrono::hours(1);
    const WmfDrawGuard guard(&api, budget);
    // A 10000-unit pen is 5000 pixels at 0.5 pixels per unit. It is capped at three picture sides,
    // 300 pixels, which the device sees as 600 units; afterwards the pen itself must read 10000
    // again.
    table.draw_line(&api, &line);
    EXPECT_EQ(drawn, 1);
    EXPECT_DOUBLE_EQ(penSeen, 600);  // 300 pixels
    EXPECT_EQ(pen.width, 10000);
    // A pen within the bound reaches the device untouched, sign and all.
    pen.width = -4.25;
    table.draw_line(&api, &line);
    EXPECT_EQ(penSeen, -4.25);
    pen.width = 10000;
    EXPECT_FALSE(guard.LeftOut());
  }
  {
    // A deadline already past: the call must not reach CountLine, so drawn stays at the 2 from the
    // two calls above.
    budget.deadline = std::chrono::steady_clock::now() - std::chrono::milliseconds(1);
    const WmfDrawGuard guard(&api, budget);
    table.draw_line(&api, &line);
    EXPECT_EQ(drawn, 2);
    EXPECT_TRUE(guard.LeftOut());
  }
  // The device's own function is back.
  EXPECT_EQ(table.draw_line, &CountLine);
}

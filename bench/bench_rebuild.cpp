// Opens files that hold nothing but small local headers and no central
// directory, so that the archive's directory is rebuilt from the headers:
// one file whose headers carry the data-descriptor flag (bit 3) with no
// descriptor anywhere, so that every entry's descriptor is searched for
// and not found, beside one whose headers carry no flag, of the same size.
// A search for each descriptor that ran on to the end of the file made the
// flagged file cost the square of its size; read once front to back, it
// costs what the plain one does. Printed: the median time of each, taken in
// turns, and the ratio flagged/plain per size; and each kind's time at
// 4 MiB over its time at 1 MiB (4 for a cost that grows with the size, 16
// for one that grows with its square).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/Measure.h"
#include "platform/ByteOrder.h"
#include "zip/ZipArchiver.h"

namespace fs = std::filesystem;

namespace {

// 31-byte local headers named "a" with no data, back to back.
std::string Headers(std::uint16_t flags, std::size_t size) {
  std::string one;
  platform::AppendLE32(one, zip::kLocalHeaderSig);
  platform::AppendLE16(one, 20);
  platform::AppendLE16(one, flags);
  platform::AppendLE16(one, 0);
  platform::AppendLE16(one, 0);
  platform::AppendLE16(one, 0x21);
  platform::AppendLE32(one, 0);
  platform::AppendLE32(one, 0);
  platform::AppendLE32(one, 0);
  platform::AppendLE16(one, 1);
  platform::AppendLE16(one, 0);
  one += 'a';
  std::string all;
  all.reserve(size);
  while (all.size() + one.size() <= size) all += one;
  return all;
}

int OpenAndCount(const fs::path& file) {
  zip::TZipArchiver z("ZipArchiver");
  z.FileName = file.string();
  z.OpenArchive(zip::fmOpenRead);
  const int entries = z.DirManager()->CurrentDirectory.GetCount();
  if (!z.DirectoryRebuilt()) std::printf("    (%s: not rebuilt)\n", file.filename().c_str());
  z.CloseArchive();
  return entries;
}

}  // namespace

int main() {
  const fs::path root = fs::temp_directory_path() / ("bench_rebuild." + std::to_string(::getpid()));
  fs::create_directories(root);
  struct Size {
    const char* name;
    std::size_t bytes;
    int turns;
  } sizes[] = {{"1 MiB", 1u << 20, 6}, {"4 MiB", 4u << 20, 4}};

  std::printf("Rebuilding an archive's directory from its local headers: opening a file of\n");
  std::printf("31-byte local headers without a central directory (the archive component,\n");
  std::printf("FileName and OpenArchive), one with the data-descriptor flag and no descriptor,\n");
  std::printf("one without the flag; medians, both taken in turns, each turn in the other order\n");
  std::printf("(%s at the start).\n\n", bench::MachineLoad().c_str());
  double flaggedTime[2] = {0, 0}, plainTime[2] = {0, 0};
  for (int s = 0; s < 2; ++s) {
    const Size& size = sizes[s];
    const fs::path flagged = root / "flagged.b23", plain = root / "plain.b23";
    std::ofstream(flagged, std::ios::binary | std::ios::trunc) << Headers(0x0008, size.bytes);
    std::ofstream(plain, std::ios::binary | std::ios::trunc) << Headers(0, size.bytes);
    int flaggedEntries = 0, plainEntries = 0;
    // The first open of a turn meets the memory the last one gave back and
    // pays some percent more for it, so the order changes every turn.
    std::vector<double> flaggedTurns, plainTurns;
    for (int turn = 0; turn < size.turns; ++turn) {
      auto openFlagged = [&] {
        flaggedTurns.push_back(bench::Seconds([&] { flaggedEntries = OpenAndCount(flagged); }));
      };
      auto openPlain = [&] { plainTurns.push_back(bench::Seconds([&] { plainEntries = OpenAndCount(plain); })); };
      if (turn % 2) {
        openPlain();
        openFlagged();
      } else {
        openFlagged();
        openPlain();
      }
    }
    const double t[2] = {bench::Median(flaggedTurns), bench::Median(plainTurns)};
    flaggedTime[s] = t[0];
    plainTime[s] = t[1];
    std::printf("  %s, median of %d turns\n", size.name, size.turns);
    std::printf("    %-44s %8.3f s  %7d entries, %lld bytes\n", "with the flag, no descriptor", t[0], flaggedEntries,
                static_cast<long long>(fs::file_size(flagged)));
    std::printf("    %-44s %8.3f s  %7d entries, %lld bytes\n", "without the flag", t[1], plainEntries,
                static_cast<long long>(fs::file_size(plain)));
    std::printf("    flagged/plain: %.2f\n\n", t[0] / t[1]);
  }
  std::printf("  time at 4 MiB / time at 1 MiB: flagged %.2f, plain %.2f\n", flaggedTime[1] / flaggedTime[0],
              plainTime[1] / plainTime[0]);
  std::printf("\n(%s at the end)\n", bench::MachineLoad().c_str());
  fs::remove_all(root);
  return 0;
}

// Volume counts, disk numbers and offsets in a hand-made archive's records.
// End records opened the way the program opens an archive (FileName, then
// OpenArchive), alone, beside a first volume, as a self-extracting file and
// on a removable disk whose operator answers OK: each is refused with the
// library's own error, costs no memory the file does not justify, and
// leaves the archiver able to open the next archive. Entries of a set read
// only from where their own records place them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "ArchiveHelpers.h"
#include "DiskDrive.h"
#include "DiskOperator.h"
#include "ZipTestUtil.h"
#include "platform/ByteOrder.h"
#include "support/AddressSpace.h"
#include "support/TempDir.h"
#include "zip/CodePages.h"
#include "zip/ZipArchiver.h"
#include "zip/crypto/Crc32.h"

using namespace zip;
using namespace ziptest;
namespace fs = std::filesystem;

namespace {

void AppendLE64(std::string& out, std::uint64_t v) {
  platform::AppendLE32(out, static_cast<std::uint32_t>(v));
  platform::AppendLE32(out, static_cast<std::uint32_t>(v >> 32));
}

std::string Locator(std::uint32_t recordDisk, std::uint64_t recordOffset, std::uint32_t totalDisks) {
  std::string r;
  platform::AppendLE32(r, 0x07064b50);
  platform::AppendLE32(r, recordDisk);
  AppendLE64(r, recordOffset);
  platform::AppendLE32(r, totalDisks);
  return r;
}

std::string EndRecord(std::uint16_t disk, std::uint16_t startDisk, std::uint16_t entries, std::uint32_t size,
                      std::uint32_t offset) {
  std::string r;
  platform::AppendLE32(r, 0x06054b50);
  for (std::uint16_t v : {disk, startDisk, entries, entries}) platform::AppendLE16(r, v);
  platform::AppendLE32(r, size);
  platform::AppendLE32(r, offset);
  platform::AppendLE16(r, 0);
  return r;
}

// A Zip64 end record of an empty directory on disk `disk`, its locator and
// the 32-bit record that sends the reader to them (or names the disk
// itself): everything agrees, the numbers are as large as the file likes.
std::string Zip64Tail(std::uint32_t disk, std::uint32_t startDisk, std::uint64_t directoryOffset,
                      std::uint16_t endRecordDisk = 0xFFFF) {
  std::string r;
  platform::AppendLE32(r, 0x06064b50);
  AppendLE64(r, 44);
  platform::AppendLE16(r, 45);
  platform::AppendLE16(r, 45);
  platform::AppendLE32(r, disk);
  platform::AppendLE32(r, startDisk);
  for (std::uint64_t v : {0ull, 0ull, 0ull, static_cast<unsigned long long>(directoryOffset)}) AppendLE64(r, v);
  return r + Locator(disk, 0, disk + 1) + EndRecord(endRecordDisk, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF);
}

// Where the file lies; wherever it is, the operator answers OK to every
// request for a disk.
enum class Place {
  Alone,        // x.b23 in a folder
  BesideFirst,  // x.b23 with an x.z01 beside it
  Exe,          // x.exe in a folder
  Removable,    // x.b23 on a removable disk
};

struct Hostile {
  const char* name;
  std::string bytes;
  Place place;
  int native;  // the refusal expected
};

// Opens the hostile file, then a sound archive with the same archiver;
// returns what went wrong, "" when nothing did.
std::string Attempt(const Hostile& c, const std::string& folder, const std::string& sound) {
  TZipArchiver z("ZipArchiver");
  DiskDrive drive(folder + "/media", 1 << 20);
  DiskOperator op(drive);
  op.lastDisk = 1;
  z.Dialogs = &op;
  std::string file = folder + (c.place == Place::Exe ? "/x.exe" : "/x.b23");
  if (c.place == Place::Removable) {
    file = drive.Path("x.b23");
    z.Medium = &drive;
  }
  WriteFile(file, c.bytes);
  if (c.place == Place::BesideFirst) WriteFile(folder + "/x.z01", std::string(100, 'z'));
  z.FileName = file;
  std::string problems;
  try {
    z.OpenArchive();
    problems += "opened; ";
  } catch (const EZipException& e) {
    if (e.NativeCode != c.native) problems += "refused with " + std::to_string(e.NativeCode) + ": " + e.what() + "; ";
  } catch (const std::exception& e) {
    problems += std::string("failed outside the library: ") + e.what() + "; ";
  }
  if (z.GetActive()) problems += "left open; ";
  if (z.GetSpanningMode() != smNone) problems += "a spanning mode stayed; ";
  // A disk or two may be asked for; never the volumes of an absurd set.
  if (op.messages.size() > 2) problems += "asked " + std::to_string(op.messages.size()) + " times; ";
  try {
    z.FileName = sound;
    z.OpenArchive();
    ByteString text;
    z.ExtractToString(u"a.txt", text);
    if (text != "alpha") problems += "the sound archive read wrong; ";
    z.CloseArchive();
  } catch (const std::exception& e) {
    problems += std::string("the sound archive failed: ") + e.what();
  }
  return problems;
}

}  // namespace

TEST(VolumeNumbers, HostileNumbersAreRefusedWithinTheFilesCostAndTheArchiverStaysUsable) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string noCount = Locator(0, 0, 0x7FFFFFFF) + EndRecord(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF);
  const std::string noDisk = std::string(1, '\0') + Locator(0xFFFFFFFF, 0, 0xFFFFFFFF) + EndRecord(0xFFFF, 0, 0, 0, 0);
  const Hostile cases[] = {
      // A locator's count without the Zip64 end record it belongs to.
      {"count without its record", noCount, Place::Alone, 35},
      {"count without its record, removable", noCount, Place::Removable, 35},
      // A locator naming a disk that no set has.
      {"disk 0xFFFFFFFF, alone", noDisk, Place::Alone, 40},
      {"disk 0xFFFFFFFF, exe", noDisk, Place::Exe, 40},
      {"disk 0xFFFFFFFF, beside a first volume", noDisk, Place::BesideFirst, 40},
      {"disk 0xFFFFFFFF, removable", noDisk, Place::Removable, 40},
      // Counts that their records agree with, beyond any set.
      {"2^31 disks", Zip64Tail(0x7FFFFFFF, 0, 0), Place::Alone, 57},
      {"2^32 - 1 disks, removable", Zip64Tail(0xFFFFFFFE, 0, 0), Place::Removable, 57},
      {"65535 disks in the 32-bit record, removable", EndRecord(0xFFFE, 0, 0, 0, 0), Place::Removable, 57},
      // A set of two whose directory lies on no disk or far beyond its own.
      {"start disk 0xFFFFFFFF", Zip64Tail(1, 0xFFFFFFFF, 0, 1), Place::BesideFirst, 44},
      {"directory offset 2^63 - 1", Zip64Tail(1, 1, 0x7FFFFFFFFFFFFFFF), Place::BesideFirst, 44},
      {"directory offset 2^64 - 100", Zip64Tail(1, 1, 0xFFFFFFFFFFFFFF9C), Place::BesideFirst, 44},
  };
  testsupport::TempDir dir;
  WriteFile(dir / "sound.zip", BuildZip({{"a.txt", "alpha"}}));
  int n = 0;
  for (const Hostile& c : cases) {
    const std::string folder = dir / ("case" + std::to_string(n++));
    fs::create_directories(folder);
    if (!testsupport::kAddressSpaceCapWorks) {
      EXPECT_EQ(Attempt(c, folder, dir / "sound.zip"), "") << c.name;
      continue;
    }
    // An allocation sized by a number from the file fails under the cap.
    EXPECT_EXIT(
        {
          testsupport::CapAddressSpaceGrowth(256u << 20);
          const std::string problems = Attempt(c, folder, dir / "sound.zip");
          std::fputs(problems.c_str(), stderr);
          std::_Exit(problems.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << c.name;
  }
}

namespace {

std::string LocalHeader(const std::string& name, const std::string& data) {
  std::string r;
  platform::AppendLE32(r, 0x04034b50);
  for (std::uint16_t v : {10, 0, 0, 0, 0}) platform::AppendLE16(r, v);  // version, flags, stored, time, date
  platform::AppendLE32(r, Crc32Of(data));
  platform::AppendLE32(r, static_cast<std::uint32_t>(data.size()));
  platform::AppendLE32(r, static_cast<std::uint32_t>(data.size()));
  platform::AppendLE16(r, static_cast<std::uint16_t>(name.size()));
  platform::AppendLE16(r, 0);
  return r + name + data;
}

// A stored entry's central header placing its local header at `offset` on
// disk `disk` (in a Zip64 field from 0xFFFFFFFF on).
std::string CentralHeader(const std::string& name, const std::string& data, std::uint16_t disk,
                          std::uint64_t offset) {
  std::string extra;
  if (offset >= 0xFFFFFFFF) {
    platform::AppendLE16(extra, 0x0001);
    platform::AppendLE16(extra, 8);
    AppendLE64(extra, offset);
  }
  std::string r;
  platform::AppendLE32(r, 0x02014b50);
  for (std::uint16_t v : {45, 45, 0, 0, 0, 0}) platform::AppendLE16(r, v);
  platform::AppendLE32(r, Crc32Of(data));
  platform::AppendLE32(r, static_cast<std::uint32_t>(data.size()));
  platform::AppendLE32(r, static_cast<std::uint32_t>(data.size()));
  platform::AppendLE16(r, static_cast<std::uint16_t>(name.size()));
  platform::AppendLE16(r, static_cast<std::uint16_t>(extra.size()));
  platform::AppendLE16(r, 0);
  platform::AppendLE16(r, disk);
  platform::AppendLE16(r, 0);
  platform::AppendLE32(r, 0x20);
  platform::AppendLE32(r, static_cast<std::uint32_t>(std::min<std::uint64_t>(offset, 0xFFFFFFFF)));
  return r + name + extra;
}

}  // namespace

TEST(VolumeNumbers, EntriesAreReadOnlyWhereTheirOwnRecordsPlaceThem) {
  // Two volumes: "a.txt" at the start of the first, "b.txt" at the start of
  // the second and the directory behind it.
  const std::string first = LocalHeader("a.txt", "alpha");
  const std::string second = LocalHeader("b.txt", "bravo");
  struct Case {
    const char* name;
    std::uint16_t disk;
    std::uint64_t offset;
  } cases[] = {
      {"end of the first volume.txt", 0, first.size()},  // the header would lie in the next one
      {"offset 2^63 - 1.txt", 1, 0x7FFFFFFFFFFFFFFF},
      {"offset 2^64 - 1.txt", 1, 0xFFFFFFFFFFFFFFFF},
      {"disk 7.txt", 7, 0},
  };
  std::string directory = CentralHeader("a.txt", "alpha", 0, 0);
  for (const Case& c : cases) directory += CentralHeader(c.name, "bravo", c.disk, c.offset);
  const auto count = static_cast<std::uint16_t>(1 + std::size(cases));
  testsupport::TempDir dir;
  WriteFile(dir / "x.z01", first);
  WriteFile(dir / "x.b23", second + directory +
                               EndRecord(1, 1, count, static_cast<std::uint32_t>(directory.size()),
                                         static_cast<std::uint32_t>(second.size())));
  TZipArchiver z("ZipArchiver");
  z.FileName = dir / "x.b23";
  z.OpenArchive();
  ASSERT_EQ(z.GetSpanningMode(), smSplitting);
  for (const Case& c : cases) {
    ByteString text;
    EXPECT_EQ(NativeOf([&] { z.ExtractToString(Utf8ToWide(c.name), text); }), 8) << c.name;
    EXPECT_EQ(text, "") << c.name;
  }
  ByteString text;
  z.ExtractToString(u"a.txt", text);
  EXPECT_EQ(text, "alpha");
}

// Rebuilding the directory of an archive without a usable central
// directory from its local headers: which headers become entries, which
// data descriptor each one takes, and what the rebuild costs.
#include <gtest/gtest.h>

#include <cstdio>

#include "ArchiveHelpers.h"
#include "ZipTestUtil.h"
#include "support/TempDir.h"
#include "platform/ByteOrder.h"
#include "zip/CodePages.h"
#include "zip/ZipArchiver.h"

using namespace zip;
using namespace ziptest;

namespace {

constexpr std::uint16_t kDescriptorFlag = 0x0008;

std::string LocalHeader(const std::string& name, std::uint16_t flags, std::uint32_t crc, std::uint32_t compressed,
                        std::uint32_t uncompressed, const std::string& extra = std::string(),
                        std::uint32_t signature = kLocalHeaderSig) {
  std::string h;
  platform::AppendLE32(h, signature);
  platform::AppendLE16(h, 20);
  platform::AppendLE16(h, flags);
  platform::AppendLE16(h, 0);
  platform::AppendLE16(h, 0);
  platform::AppendLE16(h, 0x5A21);
  platform::AppendLE32(h, crc);
  platform::AppendLE32(h, compressed);
  platform::AppendLE32(h, uncompressed);
  platform::AppendLE16(h, static_cast<std::uint16_t>(name.size()));
  platform::AppendLE16(h, static_cast<std::uint16_t>(extra.size()));
  return h + name + extra;
}

std::string Descriptor(std::uint32_t crc, std::uint32_t compressed, std::uint32_t uncompressed) {
  std::string d;
  platform::AppendLE32(d, kDataDescriptorSig);
  platform::AppendLE32(d, crc);
  platform::AppendLE32(d, compressed);
  platform::AppendLE32(d, uncompressed);
  return d;
}

// Bytes without any signature, to push records apart.
std::string Filler(std::size_t size) { return std::string(size, 'x'); }

// Names as they print: control characters as dots.
std::string Printable(std::string name) {
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20) c = '.';
  return name;
}

// One rebuilt entry as a line: offset, name, CRC, sizes, attributes.
std::string Describe(const TDirItem& item) {
  char values[80];
  std::snprintf(values, sizeof values, " %08X %u %u %02X", item.Header.Crc32, item.Header.CompressedSize,
                item.Header.UncompressedSize, item.Header.ExternalAttributes);
  return std::to_string(item.LocalHeaderOffset()) + " " + Printable(U8(item.StoredName)) + values;
}

std::vector<std::string> Rebuild(const std::string& bytes, bool standardFamily) {
  TMemoryStream stream(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  std::unique_ptr<TZipBaseArchiver> z =
      standardFamily ? std::make_unique<TZipArchiver>("ZipArchiver") : std::make_unique<TZipBaseArchiver>("Zip");
  z->OpenArchive(stream, false);
  EXPECT_TRUE(z->DirectoryRebuilt());
  std::vector<std::string> lines;
  const TZipDirArray& entries = z->DirManager()->CurrentDirectory;
  for (int i = 0; i < entries.GetCount(); ++i) lines.push_back(Describe(*entries.GetItemPtr(i)));
  z->CloseArchive();
  return lines;
}

}  // namespace

TEST(Rebuild, EntriesAndTheirDataDescriptors) {
  struct Case {
    std::string what;
    std::string bytes;
    std::vector<std::string> entries;
    bool standardFamily = true;
  };
  std::vector<Case> cases;
  cases.push_back({"descriptor after the data",
                   LocalHeader("a.txt", kDescriptorFlag, 0, 0, 0) + "hello" + Descriptor(0x11111111, 5, 5),
                   {"0 a.txt 11111111 5 5 20"}});
  cases.push_back({"no descriptor: the header's values",
                   LocalHeader("b.txt", kDescriptorFlag, 0x22, 3, 3) + "abc",
                   {"0 b.txt 00000022 3 3 20"}});
  cases.push_back({"descriptor cut off by the end",
                   LocalHeader("c.txt", kDescriptorFlag, 0x33, 2, 2) + "xy" + Descriptor(0x99, 9, 9).substr(0, 15),
                   {"0 c.txt 00000033 2 2 20"}});
  cases.push_back({"descriptor ending with the stream",
                   LocalHeader("c.txt", kDescriptorFlag, 0x33, 2, 2) + "xy" + Descriptor(0x99, 9, 9),
                   {"0 c.txt 00000099 9 9 20"}});
  cases.push_back({"descriptor far behind its header",
                   LocalHeader("d.bin", kDescriptorFlag, 0, 0, 0) + Filler(200000) +
                       Descriptor(0x44, 200000, 200000),
                   {"0 d.bin 00000044 200000 200000 20"}});
  // The search reads 64 KiB windows from the first header on: signatures
  // that straddle the first seam.
  for (std::size_t before = 1; before <= 3; ++before) {
    std::string head = LocalHeader("e.bin", kDescriptorFlag, 0, 0, 0);
    cases.push_back({"descriptor across a seam, " + std::to_string(before) + " bytes before it",
                     head + Filler(0xFFFF - before - head.size()) + Descriptor(0x55, 7, 8) + Filler(100),
                     {"0 e.bin 00000055 7 8 20"}});
    const std::string second = LocalHeader("f.txt", 0, 0x56, 0, 0);
    cases.push_back({"header across a seam, " + std::to_string(before) + " bytes before it",
                     head + Filler(0xFFFF - before - head.size()) + second,
                     {"0 e.bin 00000000 0 0 20", std::to_string(0xFFFF - before) + " f.txt 00000056 0 0 20"}});
  }
  {
    const std::string first = LocalHeader("g1", kDescriptorFlag, 0, 0, 0) + "11";
    cases.push_back({"an entry without a descriptor of its own takes the next one",
                     first + LocalHeader("g2", kDescriptorFlag, 0, 0, 0) + "22" + Descriptor(0x66, 2, 2),
                     {"0 g1 00000066 2 2 20", std::to_string(first.size()) + " g2 00000066 2 2 20"}});
  }
  // The search for the descriptor starts at the header itself.
  cases.push_back({"descriptor signature in the header's own CRC field",
                   LocalHeader("h", kDescriptorFlag, kDataDescriptorSig, 0x12, 0x34) + Filler(20),
                   {"0 h 00000012 52 1 20"}});
  {
    const std::string kept = LocalHeader("i.txt", 0, 0x77, 0, 0);
    cases.push_back({"a header cut off by the end ends the rebuild",
                     kept + LocalHeader("j.txt", 0, 0, 0, 0).substr(0, 29), {"0 i.txt 00000077 0 0 20"}});
  }
  {
    // Headers that are not taken are searched for further headers four
    // bytes on: here one with a size beyond the stream, one with an extra
    // field longer than 260 bytes holding another header.
    const std::string tooLarge = LocalHeader("k.txt", 0, 0, 0xFFFFFF00, 0);
    const std::string inner = LocalHeader("l.txt", 0, 0x78, 0, 0);
    const std::string longExtra = LocalHeader("m.txt", 0, 0, 0, 0, Filler(10) + inner + Filler(300));
    const std::size_t innerAt = tooLarge.size() + 30 + 5 + 10;
    cases.push_back({"headers passed over", tooLarge + longExtra,
                     {std::to_string(innerAt) + " l.txt 00000078 0 0 20"}});
  }
  {
    const std::string nameField = LocalHeader("o", 0, 0, 0, 0, std::string("NU\x0E\0NUCX\x03\0\0\0n\0e\0w\0", 18));
    const std::string folder = LocalHeader("dir/", 0, 0, 0, 0);
    cases.push_back({"names, extra fields and folders", nameField + folder + LocalHeader("empty", 0, 0, 0, 0),
                     {"0 new 00000000 0 0 20", std::to_string(nameField.size()) + " dir/ 00000000 0 0 10",
                      std::to_string(nameField.size() + folder.size()) + " empty 00000000 0 0 20"}});
  }
  {
    // A header's name holds no further header; a name that runs past the
    // end is no name, and what it would have held is searched.
    const std::string hidden = LocalHeader("p.txt", 0, 0x79, 0, 0);
    const std::string outer = LocalHeader("q" + hidden, 0, 0x7A, 0, 0);
    std::string cut = LocalHeader("r" + hidden + Filler(100), 0, 0x7B, 0, 0);
    cut.resize(cut.size() - 100);
    cases.push_back({"headers inside a name", outer + cut,
                     {"0 q" + Printable(hidden) + " 0000007A 0 0 20", std::to_string(outer.size()) + "  0000007B 0 0 20",
                      std::to_string(outer.size() + 31) + " p.txt 00000079 0 0 20"}});
  }
  cases.push_back({"the alternative family",
                   LocalHeader("s.txt", 0, 0x7C, 0, 0) +
                       LocalHeader("t.txt", kDescriptorFlag, 0, 0, 0, "", kAltLocalHeaderSig) + "zz" +
                       Descriptor(0x7D, 2, 2),
                   {"35 t.txt 0000007D 2 2 20"}, false});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> entries = Rebuild(c.bytes, c.standardFamily);
    EXPECT_EQ(entries, c.entries);
  }
}

// Info-ZIP writing into a pipe puts each entry's sizes into a data
// descriptor behind its data; with the directory cut off, the rebuilt
// entries take them from there and extract whole.
TEST(Rebuild, StreamedArchiveOfInfoZipWithoutItsDirectory) {
  ASSERT_TRUE(HavePeer("zip")) << "zip is missing: run scripts/install-deps.sh";
  testsupport::TempDir dir;
  const std::map<std::string, std::string> files = {
      {"a.txt", MixedBytes(100000, 1)}, {"b.bin", MixedBytes(300, 2)}, {"c.txt", std::string()}};
  for (const auto& [name, content] : files) WriteFile(dir / ("in/" + name), content);
  ASSERT_EQ(ziptest::Run("cd " + Quote(dir / "in") + " && zip -q - a.txt b.bin c.txt | cat > ../streamed.zip").exitCode, 0);
  std::string bytes = ReadFile(dir / "streamed.zip");
  ASSERT_EQ(ParseZip(bytes).size(), 3u);
  for (const ParsedEntry& e : ParseZip(bytes)) ASSERT_TRUE(e.localFlags & kDescriptorFlag) << e.name;
  bytes.resize(bytes.find(std::string("PK\x01\x02", 4)));
  WriteFile(dir / "cut.zip", bytes);
  TZipArchiver z("ZipArchiver");
  z.FileName = dir / "cut.zip";
  z.OpenArchive(fmOpenRead);
  ASSERT_TRUE(z.DirectoryRebuilt());
  z.BaseDir = dir / "out";
  z.ExtractFiles(u"*.*");
  EXPECT_EQ(z.SkippedEntries(), 0);
  z.CloseArchive();
  ExpectSameTree(ReadTree(dir / "out"), files);
}

TEST(Rebuild, FindLocalFileHeaderLeavesTheStreamWhereItWas) {
  const std::string first = LocalHeader("a", 0, 0, 0, 0);
  const std::string bytes = Filler(10) + first + Filler(0xFFFF) + LocalHeader("b", 0, 0, 0, 0) + Filler(10) +
                            LocalHeader("c", 0, 0, 0, 0).substr(0, 20);
  TMemoryStream stream(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  TZipArchiver z("ZipArchiver");
  z.OpenArchive(stream, false);
  TZipDirManager& manager = *z.DirManager();
  const std::int64_t second = static_cast<std::int64_t>(10 + first.size() + 0xFFFF);
  const std::int64_t cut = static_cast<std::int64_t>(bytes.size() - 20);
  struct {
    std::int64_t from, found;
  } cases[] = {{0, 10}, {10, 10}, {11, second}, {second, second}, {second + 1, -1}, {cut, -1}};
  for (const auto& c : cases) {
    stream.SetPosition(7);
    EXPECT_EQ(manager.FindLocalFileHeader(c.from), c.found) << c.from;
    EXPECT_EQ(stream.Position(), 7);
  }
  z.CloseArchive();
}

// However the local headers lie, the rebuild reads the archive about once,
// and no byte of it becomes the name of two entries.
TEST(Rebuild, ReadsTheArchiveAboutOnce) {
  auto headers = [](std::uint16_t flags, std::size_t size) {
    std::string one = LocalHeader("a", flags, 0, 0, 0x21);
    std::string all;
    while (all.size() + one.size() <= size) all += one;
    return all;
  };
  // Headers 32 bytes apart whose 16 KiB names each hold the next 500.
  std::string overlapping;
  {
    std::string one = LocalHeader(std::string(), 0, 0, 0, 0);
    StoreLE16(reinterpret_cast<std::uint8_t*>(one.data()) + 26, 0x4000);
    one += "..";
    while (overlapping.size() < 96 * 1024) overlapping += one;
  }
  struct {
    const char* what;
    std::string bytes;
    std::size_t lastHeaderSize;
  } cases[] = {
      {"headers with the descriptor flag", headers(kDescriptorFlag, 200 * 1024), 31},
      {"headers without it", headers(0, 200 * 1024), 31},
      {"long names that overlap", overlapping, 32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CountingStream stream(std::vector<std::uint8_t>(c.bytes.begin(), c.bytes.end()));
    TZipArchiver z("ZipArchiver");
    z.OpenArchive(stream, false);
    ASSERT_TRUE(z.DirectoryRebuilt());
    const TZipDirArray& entries = z.DirManager()->CurrentDirectory;
    // Every header up to the last one is seen.
    ASSERT_GT(entries.GetCount(), 0);
    EXPECT_EQ(entries.GetItemPtr(entries.GetCount() - 1)->LocalHeaderOffset(), c.bytes.size() - c.lastHeaderSize);
    // The end-record search reads the last 64 KiB; the headers and the
    // descriptors are each read once more.
    EXPECT_LE(stream.bytesRead, 3 * c.bytes.size() + 128 * 1024);
    std::uint64_t names = 0;
    for (int i = 0; i < entries.GetCount(); ++i) names += entries.GetItemPtr(i)->StoredName.size();
    EXPECT_LE(names, c.bytes.size());
    z.CloseArchive();
  }
}

// The directory in memory: end-record search, prefixes, Zip64 end records,
// extra fields and the name index.
#include <gtest/gtest.h>

#include "ArchiveHelpers.h"
#include "ZipTestUtil.h"
#include "support/TempDir.h"
#include "zip/CodePages.h"
#include "zip/ZipArchiver.h"

using namespace zip;
using namespace ziptest;

namespace {

// Builds a central-directory entry for a folder: only the signature, both versions, the directory
// attribute and the name are set, and every other header field keeps TDirItem's default.
TDirItem Folder(const WideString& name) {
  TDirItem item;
  item.Header.Signature = kCentralHeaderSig;
  item.Header.VersionMadeBy = item.Header.VersionNeeded = 20;
  item.Header.ExternalAttributes = faDirectory;
  item.StoredName = name;
  return item;
}

// A stub of `size` bytes holding a local header signature that starts no
// header of the archive.
std::string FalseHeaderStub(std::size_t size) {
  std::string stub(size, 'S');
  // `size` must be at least 100, since std::string::replace throws out_of_range for a position
  // past the end. The eight bytes are a local header signature followed by version 20 and zero
  // flags.
  stub.replace(100, 8, std::string("PK\x03\x04\x14\0\0\0", 8));
  return stub;
}

}  // namespace

TEST(Directory, EndRecordSearchAndPrefixes) {
  testsupport::TempDir dir;
  // The comment holds an end-record signature, so the search must go by the record's layout and
  // not take the first signature it meets from the back.
  const std::string comment = std::string("xx PK\x05\x06 looks like an end record ") + std::string(30, 'c');
  struct Case {
    const char* name;
    std::string bytes;
    std::int64_t prefix;
    ByteString comment;
  } cases[] = {
      {"comment with signature", BuildZip({{"a.txt", "alpha", 8}}, comment), 0, comment},
      {"stub before the archive", BuildZip({{"a.txt", "alpha", 8}, {"d/", "", 0, 0, 0x10}}, "", std::string(1000, 'S')),
       1000, ""},
      // The search reads 64 KiB windows from the first entry's offset on.
      {"stub with a false header, archive across a window seam",
       BuildZip({{"a.txt", "alpha", 8}}, "", FalseHeaderStub(0xFFFF - 2)), 0xFFFF - 2, ""},
  };
  // Each case reuses a.zip. The third places the archive at 0xFFFF - 2 = 65533, so its first
  // header's signature straddles the 64 KiB window seam.
  for (const auto& c : cases) {
    WriteFile(dir / "a.zip", c.bytes);
    TZipArchiver z("ZipArchiver");
    z.FileName = dir / "a.zip";
    z.OpenArchive(fmOpenRead);
    EXPECT_EQ(z.DirManager()->PrefixSize, c.prefix) << c.name;
    EXPECT_EQ(z.GetFileComment(), c.comment) << c.name;
    ByteString text;
    z.ExtractToString(u"a.txt", text);
    EXPECT_EQ(text, "alpha") << c.name;
    // Only the case with the folder has a second entry. Its expected offset comes from the same
    // archive built without a stub, so stored offsets count from the archive's start, and
    // PrefixSize is kept apart.
    if (z.DirManager()->CurrentDirectory.GetCount() > 1) {
      // Folder entries keep their offsets.
      EXPECT_EQ(z.DirManager()->CurrentDirectory.GetItemPtr(1)->Header.LocalHeaderOffset,
                ParseZip(BuildZip({{"a.txt", "alpha", 8}, {"d/", "", 0, 0, 0x10}}))[1].localOffset);
    }
    z.CloseArchive();
  }
  // An archive with no entries consists of the end record alone.
  WriteFile(dir / "e.zip", BuildZip({}));
  TZipArchiver z("ZipArchiver");
  z.FileName = dir / "e.zip";
  z.OpenArchive(fmOpenRead);
  EXPECT_EQ(z.DirManager()->CurrentDirectory.GetCount(), 0);
  EXPECT_EQ(z.DirManager()->PrefixSize, 0);
  z.CloseArchive();
  // 22 bytes is the end record with an empty comment, so opening and closing for reading leaves
  // the file at that size.
  EXPECT_EQ(ReadFile(dir / "e.zip").size(), 22u);
}

// The search for a stub in front of an archive reads the file about once,
// however many signatures it passes over that are not the first entry's
// header.
TEST(Directory, StubSearchReadsTheArchiveAboutOnce) {
  // Every further signature is a false first-entry header, about 51,200 of them in 200 KiB.
  std::string falseHeaders = "S";  // a signature at 0 would be taken for the archive's start
  while (falseHeaders.size() < 200 * 1024) falseHeaders += std::string("PK\x03\x04", 4);
  const std::string bytes = BuildZip({{"a.txt", "alpha", 8}}, "", falseHeaders);
  CountingStream stream(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  TZipArchiver z("ZipArchiver");
  z.OpenArchive(stream, false);
  EXPECT_EQ(z.DirManager()->PrefixSize, static_cast<std::int64_t>(falseHeaders.size()));
  // A search that reread a window for each false signature would far exceed twice the file plus
  // 128 KiB.
  EXPECT_LE(stream.bytesRead, 2 * bytes.size() + 128 * 1024);
  ByteString text;
  z.ExtractToString(u"a.txt", text);
  EXPECT_EQ(text, "alpha");
  z.CloseArchive();
}

// 65535 does not fit the 16-bit entry counts of the end record, because 0xFFFF is their escape
// value, while 65534 still fits.
TEST(Directory, Zip64EndRecordsFrom65535Entries) {
  for (int count : {65534, 65535}) {
    TMemoryStream stream;
    TZipArchiver z("ZipArchiver");
    z.OpenArchive(stream, true);
    TZipDirArray& entries = z.DirManager()->CurrentDirectory;
    entries.SetCount(count);
    for (int i = 0; i < count; ++i) entries.SetItem(i, Folder(W("d" + std::to_string(i) + "/")));
    // Writes the directory straight into the memory stream, without adding any file.
    z.DirManager()->SaveDir(false);
    const std::string bytes(stream.Data().begin(), stream.Data().end());
    const std::string end = bytes.substr(bytes.size() - 22);
    // Bytes 8 to 11 of the end record are its two 16-bit entry counts, little-endian: 65534
    // appears as FE FF, and for 65535 both counts hold the 0xFFFF escape.
    EXPECT_EQ(Hex(end.substr(8, 4)), count == 65535 ? "FF FF FF FF" : "FE FF FE FF");
    // These are the Zip64 end record and Zip64 end locator signatures; both must appear together.
    bool zip64 = bytes.find(std::string("PK\x06\x06", 4)) != std::string::npos &&
                 bytes.find(std::string("PK\x06\x07", 4)) != std::string::npos;
    EXPECT_EQ(zip64, count == 65535);
    // And back: the Zip64 records carry the count.
    z.DirManager()->LoadDir();
    EXPECT_EQ(z.DirManager()->CurrentDirectory.GetCount(), count);
    EXPECT_EQ(z.DirManager()->HasZip64, count == 65535);
  }
}

// The entry's 32-bit size holds the 0xFFFFFFFF escape, and its real size lives in Zip64Values. A
// stale Zip64 block and a foreign 0x7777 block come with it.
TEST(Directory, ExtraFieldsAreCutToTheirAreaAndZip64IsNotDuplicated) {
  TMemoryStream stream;
  TZipArchiver z("ZipArchiver");
  z.OpenArchive(stream, true);
  TDirItem item = Folder(u"big");
  item.Header.ExternalAttributes = faArchive;
  item.Header.UncompressedSize = 0xFFFFFFFF;
  item.Zip64Values.UncompressedSize = 0x123456789ull;
  TZipExtraFieldDataBlock old;
  old.HeaderId = kExtraZip64;
  old.Data = {1, 2, 3, 4, 5, 6, 7, 8};
  old.DataSize = 8;
  TZipExtraFieldDataBlock other;
  other.HeaderId = 0x7777;
  other.Data = {9, 9};
  other.DataSize = 2;
  item.ExtraBlocks = {old, other};
  z.DirManager()->CurrentDirectory.SetCount(1);
  z.DirManager()->CurrentDirectory.SetItem(0, item);
  z.DirManager()->SaveDir(false);
  z.DirManager()->LoadDir();
  const TDirItem& back = *z.DirManager()->CurrentDirectory.GetItemPtr(0);
  EXPECT_EQ(back.UncompressedSize(), 0x123456789ull);
  int zip64Blocks = 0;
  // One Zip64 block and two blocks in all: on saving, the stale Zip64 block is replaced rather
  // than written beside a new one.
  for (const auto& b : back.ExtraBlocks) zip64Blocks += b.HeaderId == kExtraZip64;
  EXPECT_EQ(zip64Blocks, 1);
  EXPECT_EQ(back.ExtraBlocks.size(), 2u);

  // A field that claims more data than its area holds is cut to the area.
  std::vector<std::uint8_t>& bytes = stream.Data();
  std::string s(bytes.begin(), bytes.end());
  // Finds the 0x7777 block's header: its id followed by its 16-bit size of 2, both little-endian.
  std::size_t at = s.find(std::string("\x77\x77\x02\x00", 4));
  ASSERT_NE(at, std::string::npos);
  // The size's low byte becomes 0x40, so the block claims 64 bytes while only its 2 bytes remain
  // in the extra area.
  bytes[at + 2] = 0x40;
  z.DirManager()->LoadDir();
  const TDirItem& cut = *z.DirManager()->CurrentDirectory.GetItemPtr(0);
  EXPECT_EQ(cut.ExtraBlocks.back().DataSize, 2);
}

TEST(Directory, NameIndexAfterDeletesAndWithDuplicates) {
  TZipDirArray entries;
  entries.SetCount(4);
  const char16_t* names[] = {u"A.txt", u"b/C.txt", u"same", u"SAME"};
  for (int i = 0; i < 4; ++i) entries.SetItem(i, Folder(names[i]));
  // Four items still leave the array at its capacity of 1000.
  EXPECT_EQ(entries.GetCapacity(), 1000);
  int index = -1;
  // Deleting item 0 shifts the rest down, to b/C.txt at 0, same at 1 and SAME at 2, and the name
  // index must follow.
  entries.DeleteItem(0);
  // Names are matched without regard to case.
  EXPECT_TRUE(entries.FileExists(u"B/c.TXT", index));
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(entries.FileExists(u"a.txt", index));
  EXPECT_TRUE(entries.FileExists(u"same", index));
  EXPECT_EQ(index, 2);  // the later of two equal names
  try {
    // Index 1 holds the earlier of the two names that match each other; renaming it is refused
    // with code 59, while the later one at index 2 can be renamed below.
    entries.SetItemName(1, u"renamed");
    FAIL();
  } catch (const EZipException& e) {
    EXPECT_EQ(e.NativeCode, 59);
  }
  entries.SetItemName(2, u"renamed");
  EXPECT_TRUE(entries.FileExists(u"RENAMED", index));
  EXPECT_EQ(index, 2);
  try {
    // After the delete only three items remain. The message pads the native code to five digits.
    entries.GetItemPtr(3);
    FAIL();
  } catch (const EZipException& e) {
    EXPECT_EQ(e.NativeCode, 3);
    EXPECT_EQ(std::string(e.what()), "Index out of bounds - Native error: 00003");
  }
}

TEST(Directory, RebuildFromLocalHeadersWhenTheEndIsMissing) {
  testsupport::TempDir dir;
  std::string bytes = BuildZip({{"a.txt", "alpha", 8}, {"empty.txt", "", 0}, {"f/", "", 0, 0, 0x10}});
  // Cutting at the last central header drops that header and the end record, so no directory is
  // found from the end.
  bytes.resize(bytes.rfind(std::string("PK\x01\x02", 4)));  // only the local entries remain
  WriteFile(dir / "cut.zip", bytes);
  TZipArchiver z("ZipArchiver");
  z.FileName = dir / "cut.zip";
  z.OpenArchive(fmOpenRead);
  // The rebuild stays available, and says that it happened.
  EXPECT_TRUE(z.DirectoryRebuilt());
  TZipDirArray& entries = z.DirManager()->CurrentDirectory;
  ASSERT_EQ(entries.GetCount(), 3);
  // The zero-length entry gets faArchive, while the folder entry gets faDirectory.
  EXPECT_EQ(entries.GetItemPtr(1)->Header.ExternalAttributes, faArchive);  // an empty file stays a file
  EXPECT_EQ(entries.GetItemPtr(2)->Header.ExternalAttributes, faDirectory);
  z.BaseDir = dir / "out";
  z.ExtractFiles(u"*.*");
  z.CloseArchive();
  EXPECT_EQ(ReadFile(dir / "out/a.txt"), "alpha");
  EXPECT_TRUE(Exists(dir / "out/empty.txt"));
  // Closing clears the flag.
  EXPECT_FALSE(z.DirectoryRebuilt());  // closed

  WriteFile(dir / "whole.zip", BuildZip({{"a.txt", "alpha", 8}}));
  z.FileName = dir / "whole.zip";
  z.OpenArchive(fmOpenRead);
  // An archive whose end record is found is not rebuilt.
  EXPECT_FALSE(z.DirectoryRebuilt());
  z.CloseArchive();
}

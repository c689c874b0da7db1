/*
 * Checks the shell-style delete and copy helpers against a small tree that is built anew in a
 * temporary folder for each test. Both return 1 on success, 0 when the source is absent, -1 when
 * its parent folder is absent and -2 when the operation is refused. With the second argument true,
 * a wildcard reaches files only. Patterns ignore case and treat brackets as plain characters, and
 * copies keep each file's modification time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <utility>
#include <vector>

#include "app/ShellFileOps.h"
#include "platform/FileIO.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using app::ShellCopyPath;
using app::ShellDeletePath;

namespace {

// Each test gets its own TempDir, so the tree from SetUp always starts unchanged.
class ShellFileOps : public ::testing::Test {
 protected:
  void SetUp() override {
    // d/a.txt, d/b.TXT, d/.hidden, d/sub/c.txt
    fs::create_directories(Path("d/sub"));
    Write("d/a.txt", "A");
    Write("d/b.TXT", "B");
    Write("d/.hidden", "H");
    Write("d/sub/c.txt", "C");
  }
  std::string Path(const std::string& rel) const { return dir_.path() + "/" + rel; }
  void Write(const std::string& rel, const std::string& text) const {
    // ASSERT_TRUE returns only from Write, so a failed write marks the test failed while SetUp
    // goes on with the remaining files.
    ASSERT_TRUE(platform::WriteFileAtomic(Path(rel), text));
  }
  std::string Read(const std::string& rel) const {
    auto r = platform::ReadWholeFile(Path(rel));
    // An absent or unreadable file reads as "<missing>", so an expectation on content also fails
    // when the file is not there.
    return r ? *r : "<missing>";
  }
  bool Exists(const std::string& rel) const { return fs::exists(Path(rel)); }

  testsupport::TempDir dir_;
};

}  // namespace

// -1 when the parent folder does not exist, 0 when only the file is absent, 1 once it is removed;
// a folder path goes with its contents.
TEST_F(ShellFileOps, DeleteResults) {
  EXPECT_EQ(ShellDeletePath(Path("missing/x.txt"), false), -1);
  EXPECT_EQ(ShellDeletePath(Path("d/none.txt"), false), 0);
  EXPECT_EQ(ShellDeletePath(Path("d/a.txt"), false), 1);
  EXPECT_FALSE(Exists("d/a.txt"));
  EXPECT_EQ(ShellDeletePath(Path("d/sub/"), false), 1);  // trailing "/" ignored
  EXPECT_FALSE(Exists("d/sub"));
}

TEST_F(ShellFileOps, WildcardEmptiesTheFolderAndKeepsIt) {
  // "*.*" also matches ".hidden" and the dotless "sub", so d itself stays but is left empty.
  EXPECT_EQ(ShellDeletePath(Path("d/*.*"), false), 1);
  EXPECT_TRUE(fs::is_directory(Path("d")));
  EXPECT_TRUE(fs::is_empty(Path("d")));
  // An empty folder empties without complaint.
  EXPECT_EQ(ShellDeletePath(Path("d/*.*"), false), 1);
}

TEST_F(ShellFileOps, WildcardFilesOnlyAndPatterns) {
  // First pass: "*.txt" takes a.txt and b.TXT but not .hidden, and nothing inside sub.
  EXPECT_EQ(ShellDeletePath(Path("d/*.txt"), true), 1);
  EXPECT_FALSE(Exists("d/a.txt"));
  EXPECT_FALSE(Exists("d/b.TXT"));  // names compare without case
  EXPECT_TRUE(Exists("d/.hidden"));
  EXPECT_TRUE(Exists("d/sub/c.txt"));
  // Second pass: "*.*" now removes .hidden, but files only leaves the folder sub in place.
  EXPECT_EQ(ShellDeletePath(Path("d/*.*"), true), 1);
  EXPECT_FALSE(Exists("d/.hidden"));
  EXPECT_TRUE(Exists("d/sub"));
}

TEST_F(ShellFileOps, DeleteNeverReachesKeptFolders) {
  const std::vector<std::string> keep = {Path("d/sub/"), Path("d")};
  // Refusal is all or nothing: even the unprotected a.txt stays.
  EXPECT_EQ(ShellDeletePath(Path("d/*.*"), false, keep), -2);
  EXPECT_EQ(ShellDeletePath(Path("d"), false, {Path("d/sub/")}), -2);
  // A kept folder two levels below the target, written without a trailing slash, still refuses the
  // delete.
  EXPECT_EQ(ShellDeletePath(dir_.path(), false, {Path("d/sub")}), -2);
  EXPECT_EQ(Read("d/a.txt"), "A");
  EXPECT_EQ(Read("d/sub/c.txt"), "C");
  // What lies below a kept folder may go.
  EXPECT_EQ(ShellDeletePath(Path("d/sub/c.txt"), false, keep), 1);
}

TEST_F(ShellFileOps, CopyResults) {
  EXPECT_EQ(ShellCopyPath(Path("d/"), Path("d"), false), 1);  // the same place
  EXPECT_EQ(ShellCopyPath(Path("missing/x"), Path("t"), false), -1);
  // A missing source returns 0 before any target is made, so no "t" appears.
  EXPECT_EQ(ShellCopyPath(Path("d/none.txt"), Path("t"), false), 0);
  EXPECT_FALSE(Exists("t"));
}

TEST_F(ShellFileOps, CopyFileIntoAFolderOrToANewName) {
  fs::create_directories(Path("t"));
  // Into an existing folder the file keeps its own name.
  EXPECT_EQ(ShellCopyPath(Path("d/a.txt"), Path("t"), false), 1);
  EXPECT_EQ(Read("t/a.txt"), "A");
  Write("d/a.txt", "A2");
  EXPECT_EQ(ShellCopyPath(Path("d/a.txt"), Path("t/"), false), 1);  // replaced
  EXPECT_EQ(Read("t/a.txt"), "A2");
  // A target that does not exist becomes the new file name, and its missing parent folder "new" is
  // created.
  EXPECT_EQ(ShellCopyPath(Path("d/a.txt"), Path("new/copy.zg23"), false), 1);
  EXPECT_EQ(Read("new/copy.zg23"), "A2");
}

TEST_F(ShellFileOps, CopyFolderArrivesUnderItsOwnNameInAnExistingFolder) {
  fs::create_directories(Path("staging"));
  EXPECT_EQ(ShellCopyPath(Path("d"), Path("staging"), false), 1);
  EXPECT_EQ(Read("staging/d/sub/c.txt"), "C");
  EXPECT_EQ(Read("staging/d/.hidden"), "H");
  // Without such a folder the copy takes the target's name.
  EXPECT_EQ(ShellCopyPath(Path("d/sub"), Path("renamed"), false), 1);
  EXPECT_EQ(Read("renamed/c.txt"), "C");
}

TEST_F(ShellFileOps, CopyWildcardIntoACreatedFolder) {
  // The trailing slash marks a folder: clip and COPY are both created, and the wildcard brings sub
  // along.
  EXPECT_EQ(ShellCopyPath(Path("d/*.*"), Path("clip/COPY/"), false), 1);
  EXPECT_EQ(Read("clip/COPY/a.txt"), "A");
  EXPECT_EQ(Read("clip/COPY/sub/c.txt"), "C");
  EXPECT_EQ(ShellCopyPath(Path("d/*.*"), Path("files"), true), 1);
  EXPECT_EQ(Read("files/b.TXT"), "B");
  EXPECT_FALSE(Exists("files/sub"));
}

TEST_F(ShellFileOps, CopiedFilesKeepTheirModificationTimes) {
  // Each source file last changed on a day of its own, long ago.
  int daysAgo = 400;
  // daysAgo counts up, so a.txt goes back 400 days, b.TXT 401, .hidden 402 and sub/c.txt 403; a
  // copy stamped from the wrong original would show.
  for (const char* f : {"d/a.txt", "d/b.TXT", "d/.hidden", "d/sub/c.txt"})
    fs::last_write_time(Path(f), fs::file_time_type::clock::now() - std::chrono::hours(24 * daysAgo++));
  fs::create_directories(Path("into"));
  struct Case {
    const char* source;
    const char* target;
    std::vector<std::pair<const char*, const char*>> copies;  // copy, original
  } cases[] = {
      {"d/a.txt", "into", {{"into/a.txt", "d/a.txt"}}},
      {"d/sub/c.txt", "renamed/c.zg23", {{"renamed/c.zg23", "d/sub/c.txt"}}},
      {"d/*.*", "clip/COPY/", {{"clip/COPY/b.TXT", "d/b.TXT"}, {"clip/COPY/sub/c.txt", "d/sub/c.txt"}}},
      {"d", "into", {{"into/d/.hidden", "d/.hidden"}, {"into/d/sub/c.txt", "d/sub/c.txt"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    ASSERT_EQ(ShellCopyPath(Path(c.source), Path(c.target), false), 1);
    // Raw clock ticks are compared, so a time rounded to whole seconds would also fail.
    for (const auto& [copy, original] : c.copies)
      EXPECT_EQ(fs::last_write_time(Path(copy)).time_since_epoch().count(),
                fs::last_write_time(Path(original)).time_since_epoch().count())
          << copy;
  }
}

TEST_F(ShellFileOps, CopyOfAFolderIntoItselfIsRefused) {
  // d/sub lies inside d, so the copy returns -2 and no d/sub/d appears.
  EXPECT_EQ(ShellCopyPath(Path("d"), Path("d/sub"), false), -2);
  EXPECT_FALSE(Exists("d/sub/d"));
}

TEST_F(ShellFileOps, BracketsInPatternsAreOrdinaryCharacters) {
  Write("d/x[1].txt", "X");
  Write("d/x1.txt", "Y");
  // "[1]" matches only those literal characters, so x1.txt, which a bracket class would match,
  // stays.
  EXPECT_EQ(ShellDeletePath(Path("d/x[1].*"), true), 1);
  EXPECT_FALSE(Exists("d/x[1].txt"));
  EXPECT_TRUE(Exists("d/x1.txt"));
}

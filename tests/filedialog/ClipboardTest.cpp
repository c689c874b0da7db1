/*
 * Tests the clipboard index and the single-item operations (cut or copy, paste, rename, new
 * folder, delete) on a temporary tree. CutOrCopyItem puts an item into the clipboard folder and
 * its name at the front of the index, which is kept in "~INDEX.LST" newest first with CRLF line
 * ends. PasteItem copies an item out of that folder under a free name and leaves the clipboard
 * item in place. Each operation returns an OpOutcome whose ok(), error, name and detail are
 * checked alongside the files left on disk.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "TreeFixture.h"
#include "filedialog/ClipboardIndex.h"
#include "filedialog/ItemOperations.h"

using namespace filedialog;

namespace {

class Clipboard : public fdtest::TreeFixture {
 protected:
  // The folders are made before Load, so every test starts with index_ bound to an existing, empty
  // clipboard folder.
  Clipboard() {
    Folder("clip");
    Folder("work");
    index_.Load(Path("clip"));
  }
  ClipboardIndex index_;
};

}  // namespace

TEST_F(Clipboard, ElevenCopiesKeepTheTenNewest) {
  // The index keeps ten lines, so the eleventh copy pushes out f1, the oldest; this drops both its
  // line and its file in the clipboard folder, and leaves the newest (f11) at the front.
  for (int i = 1; i <= 11; ++i) {
    const std::string name = "f" + std::to_string(i) + ".zg23";
    Write("work/" + name, name);
    ASSERT_TRUE(CutOrCopyItem(index_, Path("work"), name, false).ok()) << name;
  }
  ASSERT_EQ(index_.Lines().size(), 10u);
  EXPECT_EQ(index_.Lines().front(), "f11.zg23");
  EXPECT_EQ(index_.Lines().back(), "f2.zg23");
  EXPECT_FALSE(Exists("clip/f1.zg23"));  // pushed out with its line
  EXPECT_TRUE(Exists("clip/f2.zg23"));
  EXPECT_TRUE(Exists("work/f1.zg23"));   // a copy leaves the original
  // Twenty characters are exactly the first two lines: each name has 8 characters plus CRLF, so 10
  // + 10.
  EXPECT_EQ(Read("clip/~INDEX.LST").substr(0, 20), "f11.zg23\r\nf10.zg23\r\n");

  // A second index loading the same folder, given here with a trailing slash, reads back the same
  // lines, so the index file on disk carries the whole state.
  ClipboardIndex again;
  EXPECT_TRUE(again.Load(Path("clip") + "/"));
  EXPECT_EQ(again.Lines(), index_.Lines());
}

TEST_F(Clipboard, CopyingANameAgainReplacesTheOlderCopy) {
  Write("work/plan.zg23", "old");
  Write("work/other.zg23", "o");
  ASSERT_TRUE(CutOrCopyItem(index_, Path("work"), "plan.zg23", false).ok());
  ASSERT_TRUE(CutOrCopyItem(index_, Path("work"), "other.zg23", false).ok());
  Write("work/plan.zg23", "new");
  // Cutting a name that is already listed replaces the clipboard's copy ("old" becomes "new") and
  // moves its line to the front instead of adding a second line.
  ASSERT_TRUE(CutOrCopyItem(index_, Path("work"), "plan.zg23", true).ok());
  EXPECT_EQ(index_.Lines(), (std::vector<std::string>{"plan.zg23", "other.zg23"}));
  EXPECT_EQ(Read("clip/plan.zg23"), "new");
  EXPECT_FALSE(Exists("work/plan.zg23"));  // cut
}

TEST_F(Clipboard, IndexLinesOutsideTheFolderAreNeverUsed) {
  Write("outside.txt", "keep me");
  Folder("clip/sub");
  Write("clip/sub/inner.txt", "keep me too");
  Write("clip/good.txt", "g");
  Folder("clip/GoodFolder");
  // The index lists a relative escape, an absolute path, a nested path, dot names, an empty line,
  // a missing file, the index itself and a duplicate; only existing single names in the folder are
  // kept, once each.
  Write("clip/~INDEX.LST",
        "../outside.txt\r\n" + Path("outside.txt") + "\r\nsub/inner.txt\r\n..\r\n.\r\n\r\nmissing.txt\r\n"
        "~INDEX.LST\r\ngood.txt\r\ngood.txt\r\nGoodFolder\r\n");
  ASSERT_TRUE(index_.Load(Path("clip")));
  EXPECT_EQ(index_.Lines(), (std::vector<std::string>{"good.txt", "GoodFolder"}));
  // Folders are shown in brackets in the menu, files by their bare name.
  EXPECT_EQ(index_.MenuText("GoodFolder"), "[GoodFolder]");
  EXPECT_EQ(index_.MenuText("good.txt"), "good.txt");
  // Clear removes only the listed items and leaves the index file empty; the unlisted subfolder
  // and the file outside survive.
  ASSERT_TRUE(index_.Clear());
  EXPECT_EQ(Read("outside.txt"), "keep me");
  EXPECT_EQ(Read("clip/sub/inner.txt"), "keep me too");
  EXPECT_FALSE(Exists("clip/good.txt"));
  EXPECT_FALSE(Exists("clip/GoodFolder"));
  EXPECT_EQ(Read("clip/~INDEX.LST"), "");
  // Removing a name that is not a single name touches nothing.
  EXPECT_TRUE(index_.Remove("../outside.txt"));
  EXPECT_EQ(Read("outside.txt"), "keep me");
  EXPECT_FALSE(index_.Add("../x"));
}

TEST_F(Clipboard, CutOrCopyInsideTheClipboardFolderKeepsTheItem) {
  Write("clip/plan.zg23", "precious");
  Write("clip/older.zg23", "o");
  ASSERT_TRUE(index_.Add("plan.zg23"));
  ASSERT_TRUE(index_.Add("older.zg23"));
  for (bool cut : {false, true}) {
    // Cutting or copying an item from the clipboard folder onto itself keeps its content and only
    // moves its line to the front, so the line count stays at two.
    const OpOutcome o = CutOrCopyItem(index_, Path("clip") + "/", "plan.zg23", cut);
    EXPECT_TRUE(o.ok()) << o.detail;
    EXPECT_EQ(Read("clip/plan.zg23"), "precious") << cut;
    EXPECT_EQ(index_.Lines().front(), "plan.zg23");
    EXPECT_EQ(index_.Lines().size(), 2u);
  }
  // A folder that holds the clipboard folder is refused, and so is an item
  // inside the clipboard item it would replace.
  EXPECT_EQ(CutOrCopyItem(index_, temp_.path(), "clip", true).error, OpError::Refused);
  // Copying clip/box/box would replace clip/box, which holds the source, so it is refused and both
  // are kept.
  Folder("clip/box/box");
  ASSERT_TRUE(index_.Add("box"));
  EXPECT_EQ(CutOrCopyItem(index_, Path("clip/box"), "box", false).error, OpError::Refused);
  EXPECT_TRUE(Exists("clip/box/box"));
  EXPECT_TRUE(Exists("clip/plan.zg23"));
}

TEST_F(Clipboard, PastesUnderFreeNames) {
  Write("work/plan.zg23", "p");
  Folder("work/Ordner/inner");
  ASSERT_TRUE(CutOrCopyItem(index_, Path("work"), "plan.zg23", false).ok());
  ASSERT_TRUE(CutOrCopyItem(index_, Path("work"), "Ordner", false).ok());
  struct Step {
    const char* name;
    const char* pastedAs;
  };
  // A copy leaves work/plan.zg23 in place, so the first paste already needs a free name: "(n)"
  // goes before a file's extension and at the end of a folder's name, counting up from 1.
  const Step steps[] = {{"plan.zg23", "plan(1).zg23"}, {"plan.zg23", "plan(2).zg23"}, {"Ordner", "Ordner(1)"},
                        {"Ordner", "Ordner(2)"}};
  for (const Step& s : steps) {
    const OpOutcome o = PasteItem(index_, Path("work"), s.name);
    ASSERT_TRUE(o.ok()) << o.detail;
    EXPECT_EQ(o.name, s.pastedAs);
  }
  EXPECT_EQ(Read("work/plan(2).zg23"), "p");
  EXPECT_TRUE(Exists("work/Ordner(2)/inner"));
  EXPECT_TRUE(Exists("clip/plan.zg23"));  // the clipboard item stays
  // Pasting into a fresh folder keeps the name; pasting a folder into
  // itself is refused.
  Folder("empty");
  EXPECT_EQ(PasteItem(index_, Path("empty"), "plan.zg23").name, "plan.zg23");
  // The target lies inside the folder being pasted, so the paste is refused.
  EXPECT_EQ(PasteItem(index_, Path("clip/Ordner/inner"), "Ordner").error, OpError::Refused);
}

TEST_F(Clipboard, LongPathsNeedNoBuffer) {
  std::string deep = "work";
  while (deep.size() < 400) deep += "/a-rather-long-folder-name";
  Write(deep + "/plan.zg23", "deep");
  ASSERT_GT(Path(deep).size(), 400u);
  ASSERT_TRUE(CutOrCopyItem(index_, Path(deep), "plan.zg23", false).ok());
  const OpOutcome pasted = PasteItem(index_, Path(deep), "plan.zg23");
  ASSERT_TRUE(pasted.ok()) << pasted.detail;
  EXPECT_EQ(Read(deep + "/plan(1).zg23"), "deep");
  // The new base "neu" takes the extension of plan(1).zg23, giving neu.zg23.
  ASSERT_TRUE(RenameItem(Path(deep), "plan(1).zg23", "neu").ok());
  EXPECT_TRUE(Exists(deep + "/neu.zg23"));
}

TEST_F(Clipboard, RenameKeepsTheExtensionAndNeverReplaces) {
  Write("work/plan.zg23", "plan");
  Write("work/neu.zg23", "neu");
  Write("work/Foto.JPG", "jpg");
  // "neu.txt" is read as base "neu" with the item's own extension, which names the existing
  // neu.zg23, so the rename is refused and neither file changes.
  const OpOutcome taken = RenameItem(Path("work"), "plan.zg23", "neu.txt");
  EXPECT_EQ(taken.error, OpError::Exists);
  EXPECT_EQ(Read("work/neu.zg23"), "neu");
  EXPECT_EQ(Read("work/plan.zg23"), "plan");

  OpOutcome o = RenameItem(Path("work"), "plan.zg23", "anders.txt");
  ASSERT_TRUE(o.ok()) << o.detail;
  EXPECT_EQ(o.name, "anders.zg23");
  EXPECT_EQ(Read("work/anders.zg23"), "plan");
  o = RenameItem(Path("work"), "anders.zg23", "anders");
  EXPECT_TRUE(o.ok());
  EXPECT_EQ(o.name, "anders.zg23");  // the same base: nothing changes
  o = RenameItem(Path("work"), "Foto.JPG", "Bild");
  EXPECT_EQ(o.name, "Bild.JPG");  // the real extension, not the caption's
  EXPECT_EQ(Read("work/Bild.JPG"), "jpg");

  // Each of these is refused both as a new name and as a folder name: separators, dot names, empty
  // or blank text, and a trailing slash.
  for (const char* bad : {"a/b", "../x", "..", ".", "", "   ", "x/"}) {
    EXPECT_EQ(RenameItem(Path("work"), "neu.zg23", bad).error, OpError::InvalidName) << "'" << bad << "'";
    EXPECT_EQ(MakeNewFolder(Path("work"), bad).error, OpError::InvalidName) << "'" << bad << "'";
  }
  EXPECT_EQ(Read("work/neu.zg23"), "neu");
}

TEST_F(Clipboard, NewFolderIsOneFolderInsideTheCurrentOne) {
  OpOutcome o = MakeNewFolder(Path("work"), "Neuer Ordner");
  ASSERT_TRUE(o.ok()) << o.detail;
  EXPECT_TRUE(std::filesystem::is_directory(Path("work/Neuer Ordner")));
  EXPECT_TRUE(MakeNewFolder(Path("work"), "Neuer Ordner").ok());  // there already
  Write("work/datei", "x");
  // An existing folder of that name counts as success; an existing file of that name is an Exists
  // error.
  EXPECT_EQ(MakeNewFolder(Path("work"), "datei").error, OpError::Exists);
  EXPECT_FALSE(Exists("work/a"));
}

TEST_F(Clipboard, DeleteGoesToTheTrash) {
  Write("home/plan.zg23", "p");
  const OpOutcome o = DeleteItem(Path("home"), "plan.zg23", env_);
  ASSERT_TRUE(o.ok()) << o.detail;
  EXPECT_FALSE(Exists("home/plan.zg23"));
  // The trash follows the freedesktop layout under the home folder from env_: the data goes to
  // files/, and a .trashinfo file in info/ records the original path and the deletion date.
  EXPECT_EQ(Read("home/.local/share/Trash/files/plan.zg23"), "p");
  const std::string info = Read("home/.local/share/Trash/info/plan.zg23.trashinfo");
  EXPECT_EQ(info.rfind("[Trash Info]\nPath=", 0), 0u) << info;
  EXPECT_NE(info.find("/home/plan.zg23\nDeletionDate="), std::string::npos) << info;
  // A second item of the same name gets a name of its own in the trash.
  Write("home/plan.zg23", "q");
  ASSERT_TRUE(DeleteItem(Path("home"), "plan.zg23", env_).ok());
  // A second item of the same name goes into the trash as "plan.zg23.2", so the first stays there.
  EXPECT_EQ(Read("home/.local/share/Trash/files/plan.zg23.2"), "q");
  EXPECT_EQ(DeleteItem(Path("home"), "../x", env_).error, OpError::InvalidName);
}

TEST_F(Clipboard, CopiesKeepTheFilesModificationTimesBothWays) {
  // The system's file copy keeps a file's time; copying into the clipboard
  // and pasting out of it are such copies, of a file and of a folder.
  namespace fs = std::filesystem;
  Write("work/plan.zg23", "p");
  Write("work/Ordner/sub/bild.bmp", "b");
  Folder("out");
  // The times are set 400 days, and for the nested file 401 days, in the past, so a copy stamped
  // with the current time would not match.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  fs::last_write_time(Path("work/plan.zg23"), old);
  fs::last_write_time(Path("work/Ordner/sub/bild.bmp"), old - std::chrono::hours(24));
  for (const char* name : {"plan.zg23", "Ordner"}) {
    ASSERT_TRUE(CutOrCopyItem(index_, Path("work"), name, false).ok()) << name;
    ASSERT_TRUE(PasteItem(index_, Path("out"), name).ok()) << name;
  }
  const std::pair<const char*, const char*> copies[] = {{"clip/plan.zg23", "work/plan.zg23"},
                                                        {"out/plan.zg23", "work/plan.zg23"},
                                                        {"clip/Ordner/sub/bild.bmp", "work/Ordner/sub/bild.bmp"},
                                                        {"out/Ordner/sub/bild.bmp", "work/Ordner/sub/bild.bmp"}};
  // Both the clipboard copy and the pasted copy are compared against the original, once for a
  // plain file and once for a file nested in a folder.
  for (const auto& [copy, original] : copies)
    EXPECT_EQ(fs::last_write_time(Path(copy)), fs::last_write_time(Path(original))) << copy;
}

// Backup and restore of the program's data and settings: the files, the PC
// menu's two buttons and the choice of parts.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>

#include "DataSetAppFixture.h"
#include "PrinterEmulator.h"
#include "app/links/ArchiveServiceTools.h"
#include "app/pc/ProgramBackup.h"
#include "app/pc/TFormBedienungsmodus.h"
#include "app/pc/TFormHerstellen.h"
#include "app/TFormMessage.h"
#include "app/TForm_Main.h"
#include "app/archive/TForm_ZipUnzip.h"
#include "app/pc/TFrameMenuPC.h"
#include "filedialog/ui/TForm_FileDialog.h"
#include "platform/FileIO.h"
#include "platform/PortRegistry.h"
#include "platform/SingleInstance.h"
#include "printdata/SlotStore.h"
#include "printdata/ui/TFrameDaten.h"
#include "support/ChildTempDirs.h"
#include "support/Command.h"
#include "support/ThreadsAtExit.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;
using Content = std::map<std::string, std::string>;

// The archive service with one step that fails.
class FailingTools : public app::ArchiveServiceTools {
 public:
  // Names the step that fails: "zip" makes ZipToArchive fail, "unzip" makes UnzipArchive fail, and
  // any other value passes every call on to the real archive tools.
  std::string failing;
  int ZipToArchive(const std::string& s, const std::string& z, const std::string& e, const std::string& p,
                   int f) override {
    // The failing step returns a nonzero code without doing any work, so a test sees only how the
    // backup code reacts to that code.
    return failing == "zip" ? -21 : ArchiveServiceTools::ZipToArchive(s, z, e, p, f);
  }
  int UnzipArchive(const std::string& z, const std::string& f, const std::string& p) override {
    return failing == "unzip" ? -21 : ArchiveServiceTools::UnzipArchive(z, f, p);
  }
};

// Each test starts from a tree that has one file in each of DATA, DATAEASY, CONFIG, SERVICE, BMP
// and HELP, so a backup has something in every program folder and a restore can be compared
// against it.
class Backup : public DataSetApp {
 protected:
  void SetUp() override {
    DataSetApp::SetUp();
    // Every WriteBackup, UnpackBackup and RestoreBackup call in the tests uses this one set of
    // folders, taken from the main window.
    folders_ = app::BackupFolders::Of(*Form_Main);
    Put("DATA/Kunde/Eier.zg23", "data set");
    Put("DATAEASY/003/Huhn.zg23", "slot 3");
    // The restore tests compare the restored settings file with exactly these bytes.
    Put("CONFIG/Tarvik23.ini", "[Sprache]\r\n0\r\n");
    Put("SERVICE/KONFIG.sys23", "config copy");
    Put("BMP/Logo.bmp", "BM");
    Put("HELP/Benutzerhandbuch Tarvik23.pdf", "guide");
  }
  void Put(const std::string& relative, const std::string& bytes) {
    // The parent folders are made first because only the file path reaches WriteFileAtomic. Put on
    // an existing file replaces it, which the tests use to change files after a backup. A failing
    // ASSERT here ends only Put, not the calling test.
    fs::create_directories(fs::path(Tree(relative)).parent_path());
    ASSERT_TRUE(platform::WriteFileAtomic(Tree(relative), bytes));
  }
  // Files and folders below a program folder (empty folders show as "x/").
  Content Below(const std::string& relative) const {
    Content out;
    const std::string root = Tree(relative);
    // A missing folder gives an empty map, as an existing empty one does, since the root itself is
    // never listed.
    if (!fs::is_directory(root)) return out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      const std::string rel = fs::relative(e.path(), root).string();
      // Folders get a key ending in "/" and no content, so an empty slot folder still counts when
      // two listings are compared. Files map to their whole content.
      if (e.is_directory()) out[rel + "/"] = "";
      else out[rel] = *platform::ReadWholeFile(e.path().string());
    }
    return out;
  }
  // Hidden work folders left in the tree's root.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> names;
    // Only names beginning with a dot count in the tree's root.
    for (const auto& e : fs::directory_iterator(Tree())) {
      const std::string n = e.path().filename().string();
      if (n[0] == '.') names.push_back(n);
    }
    // Only names beginning with "SICHERN" or "HERSTELLEN" count in TMP; rfind with position 0 is a
    // prefix test. TMP must exist, or the iterator throws.
    for (const auto& e : fs::directory_iterator(Tree("TMP"))) {
      const std::string n = e.path().filename().string();
      if (n.rfind("SICHERN", 0) == 0 || n.rfind("HERSTELLEN", 0) == 0) names.push_back(n);
    }
    return names;
  }
  // Mode 0 is the one the tests use for refusals to the user; modes 1 and 2 allow overwriting and
  // restoring.
  void SetMode(unsigned mode) { FormBedienungsmodus->CurrentMode = mode; }
  // Chooses in the file dialog: a file name in "Eigene Dateien".
  void ThenFile(const QString& name, bool save) {
    // Starts at the home entry. When saving it types the name; when opening it selects an existing
    // entry by name, and if none matches, the failed ASSERT leaves the dialog without its OK
    // click.
    Then(files_, [this, name, save] {
      files_->HomeItemClick(0);
      if (save) {
        files_->Edit_FileName->setText(name);
      } else {
        ASSERT_TRUE(files_->SelectItemByName(name.toStdString()));
      }
      files_->SpeedButton_OK->click();
    });
  }
  // Closes the given window with its cancel button as soon as the queued step runs.
  void ThenCancel(QWidget* window, platform::SpeedButton* cancel) {
    Then(window, [cancel] { cancel->click(); });
  }

  app::BackupFolders folders_;
  app::ArchiveServiceTools tools_;
};

// The same with the printer emulator connected on a USB serial port.
class BackupWithPrinter : public Backup {
 protected:
  // The emulator is registered as port 33 of USB kind only after the base SetUp, so the printer
  // thread's port search finds it through this registry.
  void SetUp() override {
    Backup::SetUp();
    auto started = printer_.Start();
    ASSERT_TRUE(started.ok()) << started.error();
    registry_ = platform::FixedPortRegistry({{33, printer_.DevicePath(), platform::kPortKindUsb}});
    platform::SetPortRegistry(&registry_);
  }
  void TearDown() override {
    // The base TearDown runs first so the printer thread is gone before the registry it searches
    // is removed and the emulator it talks to is stopped.
    Backup::TearDown();  // the printer thread ends with the main window
    platform::SetPortRegistry(nullptr);
    printer_.Stop();
  }

  printeremu::PrinterEmulator printer_;
  platform::FixedPortRegistry registry_;
};

}  // namespace

// The restore is made in two calls: the first flag alone brings back DATA and DATAEASY and must
// leave CONFIG and BMP as they were changed; the other two flags bring back the settings and
// pictures.
TEST_F(Backup, ARestoreOfTheDataPutsBackExactlyWhatTheBackupHeld) {
  const std::string target = Home("Documents/Sicherung.bak23");
  ASSERT_TRUE(app::WriteBackup(tools_, folders_, target));
  const Content data = Below("DATA"), easy = Below("DATAEASY"), pictures = Below("BMP");
  EXPECT_EQ(easy.count("003/Huhn.zg23"), 1u);
  // Afterwards: new files, changed files, a removed slot folder.
  Put("DATA/Neu.zg23", "after the backup");
  Put("DATAEASY/003/Huhn.zg23", "changed");
  // Slot folder 017 does not come from SetUp. It is removed after the backup, and the data restore
  // must make it again as a folder.
  fs::remove_all(Tree("DATAEASY/017"));
  Put("CONFIG/Tarvik23.ini", "changed config");
  Put("BMP/Neu.bmp", "new picture");

  {
    auto unpacked = app::UnpackBackup(tools_, folders_, target);
    ASSERT_TRUE(unpacked) << unpacked.error();
    ASSERT_TRUE(app::RestoreBackup(folders_, *unpacked, {true, false, false}));
    EXPECT_EQ(Below("DATA"), data);
    EXPECT_EQ(Below("DATAEASY"), easy);
    EXPECT_TRUE(fs::is_directory(Tree("DATAEASY/017")));
    EXPECT_EQ(*platform::ReadWholeFile(Tree("CONFIG/Tarvik23.ini")), "changed config");
    EXPECT_TRUE(fs::exists(Tree("BMP/Neu.bmp")));
    // Pictures and settings too.
    ASSERT_TRUE(app::RestoreBackup(folders_, *unpacked, {false, true, true}));
    EXPECT_EQ(*platform::ReadWholeFile(Tree("CONFIG/Tarvik23.ini")), "[Sprache]\r\n0\r\n");
    EXPECT_EQ(Below("BMP"), pictures);
    EXPECT_EQ(Below("HELP"), (Content{{"Benutzerhandbuch Tarvik23.pdf", "guide"}}));
  }
  // The braces end the unpacked backup's life before the work folders are checked, so what it
  // leaves behind is checked too.
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

// With BMP missing at backup time, restoring every part must not empty or remove the BMP folder
// that exists now.
TEST_F(Backup, AFolderTheBackupDoesNotHoldIsLeftAlone) {
  fs::remove_all(Tree("BMP"));
  const std::string target = Home("Documents/OhneBilder.bak23");
  ASSERT_TRUE(app::WriteBackup(tools_, folders_, target));
  Put("BMP/Neu.bmp", "kept");
  auto unpacked = app::UnpackBackup(tools_, folders_, target);
  ASSERT_TRUE(unpacked);
  ASSERT_TRUE(app::RestoreBackup(folders_, *unpacked, {true, true, true}));
  EXPECT_EQ(Below("BMP"), (Content{{"Neu.bmp", "kept"}}));
}

// A failed zip and two killed runs must all leave the old backup byte for byte. Only a complete
// run replaces it, and the last check also covers the work folders of the killed children.
TEST_F(Backup, TheOldBackupIsReplacedOnlyByACompleteNewOne) {
  const std::string target = Home("Documents/Sicherung.bak23");
  ASSERT_TRUE(app::WriteBackup(tools_, folders_, target));
  const std::string before = *platform::ReadWholeFile(target);
  Put("DATA/Neu.zg23", "after the backup");
  FailingTools failing;
  failing.failing = "zip";
  EXPECT_FALSE(app::WriteBackup(failing, folders_, target));
  EXPECT_EQ(*platform::ReadWholeFile(target), before);
  for (app::BackupStep stop : {app::BackupStep::Copied, app::BackupStep::Zipped}) {
    // Each child runs a backup and kills itself with SIGKILL at the chosen step, so no cleanup
    // runs. If that step is never reached the child exits normally and the WIFSIGNALED assertion
    // fails.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      app::ArchiveServiceTools tools;
      (void)app::WriteBackup(tools, folders_, target, [stop](app::BackupStep s) {
        if (s == stop) ::raise(SIGKILL);
      });
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(*platform::ReadWholeFile(target), before);
  }
  ASSERT_TRUE(app::WriteBackup(tools_, folders_, target));
  EXPECT_NE(*platform::ReadWholeFile(target), before);
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

// Refused are a good backup with one bit flipped, a short text file that is no backup, a backup
// whose unzip fails and a locked container that holds no program folder. None of them may leave a
// work folder.
TEST_F(Backup, ADamagedOrForeignBackupIsRefusedBeforeAnythingIsTouched) {
  const std::string target = Home("Documents/Sicherung.bak23");
  ASSERT_TRUE(app::WriteBackup(tools_, folders_, target));
  std::string bytes = *platform::ReadWholeFile(target);
  // The flipped bit sits in the middle of the file, away from any header.
  bytes[bytes.size() / 2] ^= 0x01;
  ASSERT_TRUE(platform::WriteFileAtomic(Home("Documents/Kaputt.bak23"), bytes));
  EXPECT_FALSE(app::UnpackBackup(tools_, folders_, Home("Documents/Kaputt.bak23")));
  ASSERT_TRUE(platform::WriteFileAtomic(Home("Documents/Fremd.bak23"), "LOCK_V0200 00000000"));
  EXPECT_FALSE(app::UnpackBackup(tools_, folders_, Home("Documents/Fremd.bak23")));
  FailingTools failing;
  failing.failing = "unzip";
  EXPECT_FALSE(app::UnpackBackup(failing, folders_, target));
  // A data set is a container too, but holds none of the program folders.
  Put("pack/GP.g23", "group");
  ASSERT_EQ(zip_->ZipToArchive(Tree("pack/*.*"), Tree("pack.zip"), "", "plivet", 0), 0);
  ASSERT_EQ(zip_->LockArchive(Tree("pack.zip"), Home("Documents/Daten.bak23")), 0);
  EXPECT_FALSE(app::UnpackBackup(tools_, folders_, Home("Documents/Daten.bak23")));
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

// With unsaved data the backup is refused before any dialog opens. In mode 0 a name that already
// exists is refused and the old file keeps its content; in mode 1 the same name is overwritten
// with a complete backup.
TEST_F(Backup, BackupIsRefusedWithUnsavedChangesAndNeverOverwritesInTheUserMode) {
  TFrameMenuPC* pc = Form_Main->FrameMenuPC;
  Form_Main->FrameDaten->SetModified(true);
  ThenNotice();
  pc->SpeedButtonSichern->click();
  EXPECT_EQ(notices_, std::vector<QString>{
                          QStringLiteral("Sichern: Bitte speichern oder schliessen Sie zuerst die geöffneten Daten.")});
  Form_Main->FrameDaten->SetModified(false);

  SetMode(0);
  ASSERT_TRUE(platform::WriteFileAtomic(Home("Documents/Alt.bak23"), "old backup"));
  ThenFile(QStringLiteral("Alt"), true);
  ThenNotice();
  Then(files_, [this] {
    EXPECT_EQ(Form_Main->FrameMenuPC->FileDialogActive, 1);
    // After the refusal the file dialog comes back for another name; cancelling it ends the click.
    files_->SpeedButton_Abbrechen->click();
  });
  pc->SpeedButtonSichern->click();
  // Every queued step has run, so the dialog really did show a second time.
  EXPECT_EQ(StepsLeft(), 0u);
  EXPECT_EQ(notices_.back(), QStringLiteral("Sichern: Sicherung kann von Benutzer nicht überschrieben werden!"));
  EXPECT_EQ(*platform::ReadWholeFile(Home("Documents/Alt.bak23")), "old backup");
  EXPECT_EQ(pc->FileDialogActive, 0);

  SetMode(1);
  ThenFile(QStringLiteral("Alt"), true);
  ThenNotice();
  pc->SpeedButtonSichern->click();
  EXPECT_EQ(notices_.back(), QStringLiteral("Sichern: Erfolgreich beendet."));
  auto unpacked = app::UnpackBackup(tools_, folders_, Home("Documents/Alt.bak23"));
  ASSERT_TRUE(unpacked);
  EXPECT_TRUE(fs::is_regular_file(unpacked->Content() + "DATAEASY/003/Huhn.zg23"));
  EXPECT_TRUE(fs::is_regular_file(unpacked->Content() + "CONFIG/Tarvik23.ini"));
}

// The open data, marked as changed, must survive a cancelled choice of parts and a damaged backup.
// Only a successful restore closes it.
TEST_F(Backup, ARestoreReadsTheBackupBeforeItClosesTheOpenData) {
  SetMode(1);
  TFrameMenuPC* pc = Form_Main->FrameMenuPC;
  TFrameDaten* d = Form_Main->FrameDaten;
  ASSERT_TRUE(app::WriteBackup(tools_, folders_, Home("Documents/Gut.bak23")));
  ASSERT_TRUE(platform::WriteFileAtomic(Home("Documents/Kaputt.bak23"), "LOCK_V0100 12345678 no backup"));
  d->Count = 1;
  d->PanelTitel->SetCaption(QStringLiteral("Offen"));
  d->SetModified(true);

  // "Abbrechen" in the choice of parts: nothing happens.
  ThenFile(QStringLiteral("Gut.bak23"), false);
  ThenCancel(FormHerstellen, FormHerstellen->SpeedButtonAbbrechen);
  pc->SpeedButtonHerstellenClick(pc->SpeedButtonHerstellen);
  EXPECT_EQ(d->Count, 1);
  EXPECT_TRUE(notices_.empty());

  // A damaged file: the red notice, the program tree and the open data stay.
  const Content data = Below("DATA");
  ThenFile(QStringLiteral("Kaputt.bak23"), false);
  Then(FormHerstellen, [] { FormHerstellen->SpeedButtonOK->click(); });
  ThenNotice();
  pc->SpeedButtonHerstellenClick(pc->SpeedButtonHerstellen);
  EXPECT_EQ(notices_.back(), QStringLiteral("Herstellen: Nicht erfolgreich beendet."));
  EXPECT_EQ(d->Count, 1);
  EXPECT_EQ(d->PanelTitel->Caption(), QStringLiteral("Offen"));
  EXPECT_EQ(Below("DATA"), data);

  // Only the data: the open data is closed and the data folders come back.
  Put("DATA/Neu.zg23", "after");
  ThenFile(QStringLiteral("Gut.bak23"), false);
  // All three parts start chosen, so clicking pictures and settings leaves only the data.
  Then(FormHerstellen, [] {
    FormHerstellen->SpeedButtonBilder->click();
    FormHerstellen->SpeedButtonEinstellungen->click();
    FormHerstellen->SpeedButtonOK->click();
  });
  ThenNotice();
  pc->SpeedButtonHerstellenClick(pc->SpeedButtonHerstellen);
  EXPECT_EQ(StepsLeft(), 0u);
  EXPECT_EQ(notices_.back(), QStringLiteral("Herstellen: Erfolgreich beendet."));
  EXPECT_EQ(Below("DATA"), data);
  EXPECT_EQ(d->Count, 0);
  EXPECT_FALSE(d->IsModified());
  EXPECT_EQ(pc->FileDialogActive, 0);
}

// File times are set, backed up, read from the zip by Python, changed and restored. Each must come
// back to the time it had, rounded down to the even second that a DOS time can hold.
TEST_F(Backup, BackupAndRestoreKeepTheFilesDates) {
  SetMode(1);
  TFrameMenuPC* pc = Form_Main->FrameMenuPC;
  // Local times as the operator saw them; a DOS time holds even seconds.
  struct Dated {
    const char* file;
    int hour, minute, second;
    const char* inBackup;
  } files[] = {{"BMP/Logo.bmp", 16, 55, 0, "2024-03-11 16:55:00"},
               {"DATA/Kunde/Eier.zg23", 16, 57, 31, "2024-03-11 16:57:30"},
               {"DATAEASY/003/Huhn.zg23", 9, 2, 4, "2024-03-11 09:02:04"}};
  const auto localTime = [](int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = 2024 - 1900;
    // tm counts months from zero; tm_isdst -1 lets mktime decide whether summer time applies.
    t.tm_mon = 2;
    t.tm_mday = 11;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::mktime(&t);
  };
  const auto modified = [](const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mtime;
  };
  for (const Dated& f : files) {
    const struct timespec times[2] = {{localTime(f.hour, f.minute, f.second), 0},
                                      {localTime(f.hour, f.minute, f.second), 0}};
    // Both access and modification time are set to the same local time.
    ASSERT_EQ(::utimensat(AT_FDCWD, Tree(f.file).c_str(), times, 0), 0) << f.file;
  }

  ThenFile(QStringLiteral("Datiert"), true);
  ThenNotice();
  pc->SpeedButtonSichern->click();
  ASSERT_EQ(notices_.back(), QStringLiteral("Sichern: Erfolgreich beendet."));
  // The entries' times as another program reads them.
  ASSERT_TRUE(testsupport::HavePeer("python3"));
  ASSERT_EQ(zip_->UnlockArchive(Home("Documents/Datiert.bak23"), Tree("datiert.zip")), 0);
  const testsupport::RunResult listed = testsupport::Run(
      "python3 -c 'import sys, zipfile\n"
      "for i in zipfile.ZipFile(sys.argv[1]).infolist(): "
      "print(\"%s|%04d-%02d-%02d %02d:%02d:%02d\" % ((i.filename,) + i.date_time))' " +
      testsupport::Quote(Tree("datiert.zip")));
  ASSERT_EQ(listed.exitCode, 0) << listed.output;
  // Each file must appear as its own line with its time rounded to even seconds; for example
  // 16:57:31 is expected as 16:57:30.
  for (const Dated& f : files)
    EXPECT_NE(listed.output.find(std::string(f.file) + "|" + f.inBackup + "\n"), std::string::npos)
        << f.file << " in\n" << listed.output;

  // Changed since, then restored: each file has its own time back.
  for (const Dated& f : files) Put(f.file, "changed");
  ThenFile(QStringLiteral("Datiert.bak23"), false);
  // Settings are deselected, so only data and pictures come back, which still includes all three
  // dated files.
  Then(FormHerstellen, [] {
    FormHerstellen->SpeedButtonEinstellungen->click();
    FormHerstellen->SpeedButtonOK->click();
  });
  ThenNotice();
  pc->SpeedButtonHerstellenClick(pc->SpeedButtonHerstellen);
  ASSERT_EQ(notices_.back(), QStringLiteral("Herstellen: Erfolgreich beendet."));
  for (const Dated& f : files)
    EXPECT_EQ(modified(Tree(f.file)), localTime(f.hour, f.minute, f.second / 2 * 2)) << f.file;
}

// Each part starts chosen with OK enabled. With none chosen, OK is disabled and Return keeps the
// window open; choosing pictures enables it again. The choice holds after closing, but in mode 0
// the next showing starts with all three again and OK stays disabled, its panel giving a notice.
TEST_F(Backup, TheChoiceOfPartsAndItsRefusalToTheUser) {
  SetMode(1);
  Then(FormHerstellen, [] {
    TFormHerstellen* h = FormHerstellen;
    for (platform::SpeedButton* b : {h->SpeedButtonDaten, h->SpeedButtonBilder, h->SpeedButtonEinstellungen}) {
      EXPECT_EQ(b->Tag, 1);
      EXPECT_TRUE(platform::OwnEnabled(h->SpeedButtonOK));
      b->click();
    }
    EXPECT_EQ(h->PanelDaten->Color(), platform::colours::kSilver);
    EXPECT_FALSE(platform::OwnEnabled(h->SpeedButtonOK));
    PressKey(h, Qt::Key_Return);
    EXPECT_TRUE(h->isVisible());
    h->SpeedButtonBilder->click();
    EXPECT_EQ(h->PanelBilder->Color(), platform::colours::kGrey);
    PressKey(h, Qt::Key_Return);
  });
  EXPECT_EQ(FormHerstellen->ShowModal(), 6);
  EXPECT_EQ(FormHerstellen->SpeedButtonBilder->Tag, 1);
  EXPECT_EQ(FormHerstellen->SpeedButtonDaten->Tag, 0);

  SetMode(0);
  Then(FormHerstellen, [this] {
    EXPECT_EQ(FormHerstellen->SpeedButtonDaten->Tag, 1);  // every showing starts with all three
    EXPECT_FALSE(platform::OwnEnabled(FormHerstellen->SpeedButtonOK));
    ThenNotice();
    FormHerstellen->PanelOKClick(FormHerstellen->PanelOK);
    PressKey(FormHerstellen, Qt::Key_Escape);
  });
  EXPECT_EQ(FormHerstellen->ShowModal(), 7);
  EXPECT_EQ(notices_, std::vector<QString>{QStringLiteral("OK: Kann von Benutzer nicht ausgeführt werden!")});
}

TEST_F(Backup, TheChoiceOfPartsShowsEverythingUncut) {
  SetMode(1);
  Then(FormHerstellen, [] {
    TFormHerstellen* h = FormHerstellen;
    // Every direct child must lie inside its panel and overlap no sibling, and every caption must
    // fit its button with 4 pixels to spare.
    EXPECT_EQ(h->size(), QSize(201, 257));
    for (QWidget* panel : {static_cast<QWidget*>(h->PanelMain), static_cast<QWidget*>(h->PanelUnten)}) {
      EXPECT_TRUE(h->rect().contains(panel->geometry()));
      for (QWidget* c : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(panel->rect().contains(c->geometry())) << c->objectName().toStdString();
        for (QWidget* o : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
          if (o != c) {
            EXPECT_FALSE(o->geometry().intersects(c->geometry())) << c->objectName().toStdString();
          }
      }
    }
    for (platform::SpeedButton* b : {h->SpeedButtonDaten, h->SpeedButtonBilder, h->SpeedButtonEinstellungen,
                                     h->SpeedButtonOK, h->SpeedButtonAbbrechen})
      EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->Caption()), b->width() - 4);
    // The screenshot shows pictures deselected, so a deselected button is on record too.
    h->SpeedButtonBilder->click();
    Screenshot(h, "FormHerstellen");
    h->SpeedButtonAbbrechen->click();
  });
  EXPECT_EQ(FormHerstellen->ShowModal(), 7);
}

TEST_F(Backup, ARestoreOfTheSettingsEndsTheProgram) {
  SetMode(1);
  ASSERT_TRUE(app::WriteBackup(tools_, folders_, Home("Documents/Alles.bak23")));
  // EXPECT_EXIT runs the block in a child process. A restore of the settings must end the program
  // with code 255; reaching std::exit(0) means the restore returned, which fails the test.
  EXPECT_EXIT(
      {
        ThenFile(QStringLiteral("Alles.bak23"), false);
        Then(FormHerstellen, [] { FormHerstellen->SpeedButtonOK->click(); });
        ThenNotice();
        ThenNotice();
        Form_Main->FrameMenuPC->SpeedButtonHerstellenClick(nullptr);
        std::exit(0);
      },
      ::testing::ExitedWithCode(255), "");
}

// The operator's way: PC > Herstellen with a printer connected, every part
// chosen, both notices confirmed. The program ends with -1 while the printer
// thread polls; it must end cleanly, leave no work folder and free its
// single-instance lock for the next start.
TEST_F(BackupWithPrinter, ARestoreOfTheSettingsEndsTheProgramCleanlyWhileThePrinterIsPolled) {
  // The settings are changed after the backup so that the ended child's tree shows whether the
  // restore reached CONFIG.
  SetMode(2);
  ASSERT_TRUE(app::WriteBackup(tools_, folders_, Home("Documents/Alles.bak23")));
  Put("CONFIG/Tarvik23.ini", "changed after the backup");
  // The program runs the test again from the start in a process of its own,
  // over a tree of its own, looked at once it has ended.
  testsupport::ChildTempDirs ended(temp_ / "ended");
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Form_Main->show();
        if (!PumpUntil([] { return Form_Main->LabelPrinter->text().isEmpty(); }, 60)) {
          std::fprintf(stderr, "no printer found");
          std::_Exit(3);
        }
        ThenFile(QStringLiteral("Alles.bak23"), false);
        Then(FormHerstellen, [] { FormHerstellen->SpeedButtonOK->click(); });
        ThenNotice();
        // The restart notice is confirmed only once the printer has been
        // asked something more since it showed: the thread is polling when
        // the program ends.
        Then(FormMessage, [this] {
          const std::size_t before = printer_.Commands().size();
          // More than two further commands show that the thread is still polling. The marker
          // printed here is what the death test's pattern needs, so a thread that had stopped
          // polling fails the test.
          if (PumpUntil([&] { return printer_.Commands().size() > before + 2; }, 60))
            std::fprintf(stderr, "[polled while ending]");
          FormMessage->SpeedButtonInformationOK->click();
        });
        // Whether the printer thread happens to crash in the teardown depends
        // on timing; whether it still runs there does not.
        testsupport::FailExitWhileRunning({"Printer", "Update", "Browser"});
        Click(Form_Main->SpeedButtonPC);
        Click(Form_Main->FrameMenuPC->SpeedButtonHerstellen);
        std::fprintf(stderr, "the restore returned");
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(255), "\\[polled while ending\\]");
  // The child must have made exactly one tree. Its TMP must hold no restore work folder, its
  // settings must be the backup's, and no window configuration may exist.
  const std::vector<std::string> trees = ended.Made();
  ASSERT_EQ(trees.size(), 1u);
  const fs::path tree = fs::path(trees[0]) / "Tarvik23";
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(tree / "TMP"))
    if (e.path().filename().string().rfind("HERSTELLEN", 0) == 0) left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{});
  EXPECT_EQ(*platform::ReadWholeFile((tree / "CONFIG" / "Tarvik23.ini").string()), "[Sprache]\r\n0\r\n");
  // The main window's closing steps did not run: no window configuration.
  EXPECT_FALSE(fs::exists(tree / "CONFIG" / "Window23.ini"));
  platform::SingleInstanceLock next;
  // The lock can only be acquired if the ended child has freed it.
  EXPECT_EQ(next.Acquire("Tarvik23", trees[0]), platform::InstanceLockResult::Acquired);
}

}  // namespace apptest

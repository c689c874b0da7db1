// The two storage-slot dialogs: what they show, what they choose, their keys
// and the slot clipboard's buttons.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "DataSetFixture.h"
#include "filedialog/ui/TForm_FileDialog.h"
#include "platform/FileIO.h"
#include "printdata/SlotStore.h"
#include "printdata/ui/TFormOeffnen.h"
#include "printdata/ui/TFormSpeichern.h"
#include "printdata/ui/ToggleLook.h"

namespace dataviewtest {
namespace {

namespace fs = std::filesystem;
using printdata::ui::SlotDialog;

// Adds helpers for the two slot dialogs to the DataSets fixture. Slot numbers are 1-based, and the
// dialogs' button and panel arrays are 0-based.
class SlotDialogs : public DataSets {
 protected:
  // ASSERT inside a void helper only returns from the helper, so the calling test continues after
  // a failed write.
  void Touch(const std::string& path) { ASSERT_TRUE(platform::WriteFileAtomic(path, "x")); }
  static bool Enabled(const QWidget* w) { return platform::OwnEnabled(w); }
  // A slot counts as marked only when its panel is navy and its button's font is bold.
  static bool Marked(const SlotDialog& d, int slot) {
    return d.PanelSpeicher[slot - 1]->Color() == platform::colours::kNavy &&
           d.SpeedButtonSpeicher[slot - 1]->font().bold();
  }
  // Prints a mode with a leading 0, so 0750 reads "0750" in failure messages.
  static std::string Octal(unsigned mode) {
    std::ostringstream text;
    text << "0" << std::oct << mode;
    return text.str();
  }
  // The modification time in nanoseconds.
  static auto Modified(const std::string& path) { return fs::last_write_time(path).time_since_epoch().count(); }
  static bool DotsMarked(const SlotDialog& d) { return d.PanelDateiManager->Color() == platform::colours::kNavy; }
  // Sends only a key press, synchronously; no release follows.
  static void Key(QWidget* to, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(to, &press);
  }
  // Shows `d` modally, runs `step` in it and returns what ShowModal gave.
  int Run(SlotDialog& d, const std::function<void()>& step) {
    // this->d is needed because the parameter `d` hides the fixture's member of the same name.
    d.Connect(this->d, &sets);
    WhenModalIs(&d, [&] {
      step();
      if (d.isVisible()) d.SpeedButtonAbbrechen->click();
    });
    return d.ShowModal();
  }
  // Opens the data set at `path` as the open data, not changed.
  void OpenAs(const std::string& path) {
    Open(1);
    // The path goes into the title panel's hint; an empty path stands for open data that has no
    // file.
    d->PanelTitel->SetHint(QString::fromStdString(path));
    d->SetModified(false);
  }
};

}  // namespace

TEST_F(SlotDialogs, SlotsShowTheNamesOfTheirDataSets) {
  // Slot 1 must show A rather than the group file B, slot 2 shows C and ignores C_001.j23, slot 19
  // matches the upper-case extension, and slot 20's dot file shows nothing.
  Touch(Slot(1) + "A.zg23");
  Touch(Slot(1) + "B.g23");
  Touch(Slot(2) + "C.g23");
  Touch(Slot(2) + "C_001.j23");
  Touch(Slot(19) + "Eier 5.ZG23");
  Touch(Slot(20) + ".hidden.zg23");
  open_->Connect(d, &sets);
  open_->FormShow();
  for (int slot = 1; slot <= printdata::kSlotCount; ++slot) {
    const char* expected = slot == 1 ? "A" : slot == 2 ? "C" : slot == 19 ? "Eier 5" : "";
    EXPECT_EQ(open_->SpeedButtonSpeicher[slot - 1]->Caption(), QString::fromUtf8(expected)) << slot;
  }
  EXPECT_EQ(open_->SpeedButtonDateiManager->Caption(), QStringLiteral("..."));
  // Index 16 is slot 17. Slots 17 and 19 share y 456 at x 8 and 368, the second 352 + 8 pixels to
  // the right.
  EXPECT_EQ(open_->SpeedButtonSpeicher[16]->objectName(), QStringLiteral("SpeedButtonSpeicher17"));
  EXPECT_EQ(open_->PanelSpeicher[16]->geometry(), QRect(8, 456, 352, 48));
  EXPECT_EQ(open_->PanelSpeicher[18]->geometry(), QRect(368, 456, 352, 48));

  struct Pick {
    int slot;
    const char* file;
    bool ok, manage;
  } picks[] = {{1, "A.zg23", true, true}, {2, "C.g23", true, true}, {19, "Eier 5.ZG23", true, true},
               {3, "", false, false}, {20, "", false, false}};
  for (const Pick& p : picks) {
    SCOPED_TRACE(p.slot);
    open_->SpeedButtonSpeicher[p.slot - 1]->click();
    EXPECT_TRUE(Marked(*open_, p.slot));
    EXPECT_EQ(open_->SelectedFolder, Slot(p.slot));
    EXPECT_EQ(open_->SelectedFile, p.file);
    EXPECT_EQ(Enabled(open_->SpeedButtonOK), p.ok);
    EXPECT_EQ(Enabled(open_->SpeedButtonDEL), p.manage);
    EXPECT_EQ(Enabled(open_->SpeedButtonCUT), p.manage);
    EXPECT_EQ(Enabled(open_->SpeedButtonCOPY), p.manage);
    EXPECT_FALSE(Enabled(open_->SpeedButtonPASTE));  // the clipboard is empty
  }
  // The comma expression clicks slot 2 and then presses Return, which ends the dialog with 6.
  EXPECT_EQ(Run(*open_, [&] { open_->SpeedButtonSpeicher[1]->click(), Key(open_, Qt::Key_Return); }), 6);
  EXPECT_EQ(open_->SelectedFolder + open_->SelectedFile, Slot(2) + "C.g23");
}

TEST_F(SlotDialogs, TheOpenDataSetsOwnSlotComesSelected) {
  Touch(Slot(7) + "X.zg23");
  Touch(Slot(8) + "Y.g23");
  // Slot 8 holds both a group file and an archive of the same name. Opening from the group file
  // must select the archive.
  Touch(Slot(8) + "Y.zg23");
  Touch(sets.data + "Fremd.zg23");

  OpenAs(Slot(7) + "X.zg23");
  open_->Connect(d, &sets);
  save_->Connect(d, &sets);
  open_->FormShow();
  EXPECT_TRUE(Marked(*open_, 7));
  EXPECT_TRUE(Enabled(open_->SpeedButtonOK));
  save_->FormShow();
  EXPECT_TRUE(Marked(*save_, 7));
  EXPECT_FALSE(save_->EditEingabe->isHidden());
  EXPECT_EQ(save_->EditEingabe->text(), QStringLiteral("X"));
  EXPECT_EQ(save_->EditEingabe->pos(), QPoint(8 + 8, 344 + 14));
  EXPECT_TRUE(Enabled(save_->SpeedButtonOK));
  // Enter saves at once under the same name.
  EXPECT_EQ(Run(*save_, [&] { Key(save_->EditEingabe, Qt::Key_Return); }), 6);
  EXPECT_EQ(save_->SelectedFolder, Slot(7));
  EXPECT_EQ(save_->SelectedFile, "X.zg23");
  // SlotChosen is true for a save into a slot and false for one through the file dialog.
  EXPECT_TRUE(save_->SlotChosen);
  // The slot keeps its content until the save itself has written the new one.
  EXPECT_TRUE(Exists(Slot(7) + "X.zg23"));

  // Data opened from a group file beside which an archive was saved.
  OpenAs(Slot(8) + "Y.g23");
  open_->FormShow();
  EXPECT_TRUE(Marked(*open_, 8));
  EXPECT_EQ(open_->SelectedFile, "Y.zg23");

  // Data outside every slot marks "..." in the save dialog, with no folder, OK off and the name
  // field hidden.
  OpenAs(sets.data + "Fremd.zg23");
  save_->FormShow();
  EXPECT_TRUE(DotsMarked(*save_));
  EXPECT_EQ(save_->SelectedFolder, "");
  EXPECT_FALSE(Enabled(save_->SpeedButtonOK));
  EXPECT_TRUE(save_->EditEingabe->isHidden());

  // Open data without a path marks neither "..." nor any slot.
  OpenAs("");
  open_->FormShow();
  EXPECT_FALSE(DotsMarked(*open_));
  for (int slot = 1; slot <= printdata::kSlotCount; ++slot) EXPECT_FALSE(Marked(*open_, slot));
  EXPECT_FALSE(Enabled(open_->SpeedButtonOK));
}

TEST_F(SlotDialogs, TheSaveDialogTakesOnlyNamesThatCanNameADataSet) {
  save_->Connect(d, &sets);
  save_->FormShow();
  save_->SpeedButtonSpeicher[4]->click();
  EXPECT_EQ(save_->EditEingabe->text(), QString());
  EXPECT_FALSE(Enabled(save_->SpeedButtonOK));
  struct Case {
    const char* typed;
    bool ok;
  } cases[] = {{"Eier 5", true},   {"   ", false},     {"", false},       {"a/b", false}, {"a\\b", false},
               {"..", false},      {".", false},      {" . ", false},    {"Ei*", false}, {"Ei:er", false},
               {"Ei?", false},     {"\"E\"", false},  {"<E>", false},    {"E|F", false}, {".Eier", false},
               {"Ökologisch", true}, {"  Eier 5 ", true}};
  for (const Case& c : cases) {
    save_->EditEingabe->setText(QString::fromUtf8(c.typed));
    EXPECT_EQ(Enabled(save_->SpeedButtonOK), c.ok) << c.typed;
    // Enter does nothing while OK is off.
    if (!c.ok) {
      Key(save_->EditEingabe, Qt::Key_Return);
      EXPECT_EQ(save_->SelectedFile, "") << c.typed;
    }
  }
  EXPECT_EQ(save_->EditEingabe->maxLength(), 33);
  EXPECT_EQ(Run(*save_, [&] {
              save_->SpeedButtonSpeicher[4]->click();
              save_->EditEingabe->setText(QStringLiteral("  Eier 5 "));
              save_->SpeedButtonOK->click();
            }),
            6);
  EXPECT_EQ(save_->SelectedFolder, Slot(5));
  EXPECT_EQ(save_->SelectedFile, "Eier 5.zg23");
  // A slot folder that is missing cannot be saved into.
  fs::remove_all(Slot(6));
  save_->FormShow();
  save_->SpeedButtonSpeicher[5]->click();
  save_->EditEingabe->setText(QStringLiteral("Eier"));
  EXPECT_FALSE(Enabled(save_->SpeedButtonOK));
  EXPECT_FALSE(Exists(Slot(6)));
}

TEST_F(SlotDialogs, KeysWorkWhicheverControlHasTheFocus) {
  Touch(Slot(1) + "A.zg23");
  EXPECT_EQ(Run(*save_, [&] {
              save_->SpeedButtonSpeicher[0]->click();
              // An ASSERT failure here only leaves the lambda; Run still cancels the dialog
              // afterwards.
              ASSERT_TRUE(save_->EditEingabe->hasFocus() || !QApplication::focusWidget());
              // Ctrl+P makes one hardcopy of the save dialog, F1 opens the user guide once,
              // Shift+F1 does nothing, and Escape cancels with 7.
              Key(save_->EditEingabe, Qt::Key_P, Qt::ControlModifier);
              Key(save_->EditEingabe, Qt::Key_F1);
              Key(save_->EditEingabe, Qt::Key_F1, Qt::ShiftModifier);  // no such key
              Key(save_->EditEingabe, Qt::Key_Escape);
            }),
            7);
  EXPECT_EQ(sets.hardcopies, 1);
  EXPECT_EQ(sets.hardcopyOf, save_);
  EXPECT_EQ(sets.userGuides, 1);
  EXPECT_EQ(Run(*open_, [&] { Key(open_, Qt::Key_Escape); }), 7);
  // Closing the window ends the dialog with 7, the same as Escape.
  EXPECT_EQ(Run(*open_, [&] { open_->close(); }), 7);
}

TEST_F(SlotDialogs, VerwaltenShowsTheClipboardPanelAtTheLeftAndTwiceRestoresTheWindow) {
  open_->Connect(d, &sets);
  WhenModalIs(open_, [&] {
    const QRect before = open_->geometry();
    EXPECT_TRUE(open_->PanelLinks->isHidden());
    EXPECT_EQ(before.size(), QSize(785, 634));
    // Showing the clipboard panel widens the window by 104 pixels (785 to 889) and moves it 104 to
    // the left so the slots stay put. A second click restores the old geometry exactly, and a
    // third shows the panel again before Cancel.
    open_->SpeedButtonVerwalten->click();
    EXPECT_FALSE(open_->PanelLinks->isHidden());
    EXPECT_EQ(open_->size(), QSize(889, 634));
    EXPECT_EQ(open_->geometry().x(), before.x() - 104);
    EXPECT_EQ(open_->PanelMain->x(), 104);
    // The slots keep their place on the screen.
    EXPECT_EQ(open_->PanelSpeicher[0]->mapToGlobal(QPoint()), QPoint(before.x() + 8, before.y() + 8));
    open_->SpeedButtonVerwalten->click();
    EXPECT_EQ(open_->geometry(), before);
    open_->SpeedButtonVerwalten->click();
    open_->SpeedButtonAbbrechen->click();
  });
  open_->ShowModal();
  // Every showing starts with the panel hidden.
  WhenModalIs(open_, [&] {
    EXPECT_TRUE(open_->PanelLinks->isHidden());
    EXPECT_EQ(open_->width(), 785);
    open_->SpeedButtonAbbrechen->click();
  });
  open_->ShowModal();
}

TEST_F(SlotDialogs, ClipboardButtonsMoveAndCopySlots) {
  Touch(Slot(3) + "Eier.zg23");
  Touch(Slot(5) + "Alt.zg23");
  save_->Connect(d, &sets);
  save_->FormShow();
  save_->SpeedButtonSpeicher[2]->click();
  EXPECT_FALSE(Enabled(save_->SpeedButtonPASTE));  // nothing in the clipboard yet
  // Cut empties slot 3's folder, caption, selection and name, yet the slot stays marked. Cut then
  // turns itself off and Paste on.
  save_->SpeedButtonCUT->click();
  EXPECT_EQ(FolderEntries(Slot(3)), std::vector<std::string>{});
  EXPECT_EQ(save_->SpeedButtonSpeicher[2]->Caption(), QString());
  EXPECT_EQ(save_->SelectedFile, "");
  EXPECT_EQ(save_->EditEingabe->text(), QString());
  EXPECT_TRUE(Marked(*save_, 3));
  EXPECT_FALSE(Enabled(save_->SpeedButtonCUT));
  EXPECT_TRUE(Enabled(save_->SpeedButtonPASTE));
  EXPECT_FALSE(Enabled(save_->SpeedButtonOK));

  save_->SpeedButtonSpeicher[4]->click();
  save_->SpeedButtonPASTE->click();
  // Pasting replaces slot 5's old Alt.zg23 instead of adding beside it.
  EXPECT_EQ(FolderEntries(Slot(5)), std::vector<std::string>{"Eier.zg23"});
  EXPECT_EQ(save_->SelectedFile, "Eier.zg23");
  EXPECT_EQ(save_->EditEingabe->text(), QStringLiteral("Eier"));
  EXPECT_EQ(save_->SpeedButtonSpeicher[4]->Caption(), QStringLiteral("Eier"));
  for (QWidget* b : {static_cast<QWidget*>(save_->SpeedButtonOK), static_cast<QWidget*>(save_->SpeedButtonDEL),
                     static_cast<QWidget*>(save_->SpeedButtonCUT), static_cast<QWidget*>(save_->SpeedButtonCOPY),
                     static_cast<QWidget*>(save_->SpeedButtonPASTE)})
    EXPECT_TRUE(Enabled(b)) << b->objectName().toStdString();

  save_->SpeedButtonSpeicher[5]->click();
  // The clipboard still holds the data set after a paste, so it can be pasted again into slot 6.
  save_->SpeedButtonPASTE->click();
  EXPECT_EQ(FolderEntries(Slot(6)), std::vector<std::string>{"Eier.zg23"});
  save_->SpeedButtonCOPY->click();
  save_->SpeedButtonDEL->click();
  EXPECT_EQ(FolderEntries(Slot(6)), std::vector<std::string>{});
  EXPECT_FALSE(Enabled(save_->SpeedButtonOK));
  save_->EditEingabe->setText(QStringLiteral("Neu"));
  EXPECT_TRUE(Enabled(save_->SpeedButtonOK));
  // The clipboard kept the data set.
  EXPECT_EQ(FolderEntries(printdata::SlotClipboardFolder(sets.easy)), std::vector<std::string>{"Eier.zg23"});
  // No beep means none of these moves reported a failure.
  EXPECT_TRUE(beeps_.empty());

  // "..." turns all four off.
  open_->Connect(d, &sets);
  open_->FormShow();
  open_->SpeedButtonSpeicher[4]->click();
  EXPECT_TRUE(Enabled(open_->SpeedButtonPASTE));
  // Paste is judged afresh on each slot click, so removing the clipboard folder turns it off at
  // the next click.
  fs::remove_all(printdata::SlotClipboardFolder(sets.easy));
  open_->SpeedButtonSpeicher[4]->click();
  EXPECT_FALSE(Enabled(open_->SpeedButtonPASTE));
}

TEST_F(SlotDialogs, APastedSlotIsOpenToTheGroupAndItsFilesKeepTheirDates) {
  const std::string files[] = {"Eier.zg23", "Bilder/Logo.bmp"};
  fs::create_directories(Slot(3) + "Bilder");
  for (const std::string& f : files) {
    Touch(Slot(3) + f);
    // Both files are dated 400 days back so a copy that reset their times would show.
    fs::last_write_time(Slot(3) + f, fs::file_time_type::clock::now() - std::chrono::hours(24 * 400));
  }
  // Sets the process umask for one scope and restores the old one when the scope ends, even on an
  // early exit.
  struct Umask {
    mode_t old;
    explicit Umask(mode_t mask) : old(::umask(mask)) {}
    ~Umask() { ::umask(old); }
  };
  for (const mode_t mask : {mode_t{022}, mode_t{027}}) {
    SCOPED_TRACE("umask " + Octal(mask));
    // The clipboard folder is removed each round so it is made again under the current mask.
    fs::remove_all(printdata::SlotClipboardFolder(sets.easy));
    {
      const Umask set(mask);
      Run(*open_, [&] {
        open_->SpeedButtonVerwalten->click();
        open_->SpeedButtonSpeicher[2]->click();
        open_->SpeedButtonCOPY->click();
        open_->SpeedButtonSpeicher[4]->click();
        open_->SpeedButtonPASTE->click();
      });
    }
    // Folders as any the operator makes; files as old as what they copy.
    for (const std::string& folder : {Slot(5), printdata::SlotClipboardFolder(sets.easy)}) {
      struct stat st {};
      ASSERT_EQ(::stat(folder.c_str(), &st), 0) << folder;
      // Folders must get 0777 minus the umask, for example 0750 under 027.
      EXPECT_EQ(Octal(st.st_mode & 07777), Octal(0777 & ~mask)) << folder;
      for (const std::string& f : files)
        EXPECT_EQ(Modified(folder + f), Modified(Slot(3) + f)) << folder + f;
    }
  }
  EXPECT_TRUE(beeps_.empty());
}

TEST_F(SlotDialogs, RemovingTheOpenDataSetsSlotLeavesTheDataOpenAsChangedWithoutAPath) {
  Touch(Slot(4) + "Eier.zg23");
  OpenAs(Slot(4) + "Eier.zg23");
  EXPECT_EQ(Run(*open_,
                [&] {
                  open_->SpeedButtonVerwalten->click();
                  open_->SpeedButtonDEL->click();
                  open_->SpeedButtonAbbrechen->click();
                }),
            7);
  // After deleting the open data set's slot, the data stays open, counts as changed and loses its
  // path.
  EXPECT_EQ(d->Count, 1);
  EXPECT_TRUE(d->IsModified());
  EXPECT_EQ(d->PanelTitel->Hint(), QString());
  // Data whose file is still there is left alone.
  Touch(Slot(4) + "Eier.zg23");
  OpenAs(Slot(4) + "Eier.zg23");
  // With the file present again, an empty step that only cancels leaves the data unchanged with
  // its path.
  EXPECT_EQ(Run(*open_, [] {}), 7);
  EXPECT_FALSE(d->IsModified());
  EXPECT_EQ(d->PanelTitel->Hint(), QString::fromStdString(Slot(4) + "Eier.zg23"));
}

TEST_F(SlotDialogs, TheDotsButtonHandsOverToTheFileDialogBelowData) {
  Touch(sets.data + "Fremd.zg23");
  Touch(sets.data + "Gruppe.g23");
  Touch(sets.data + "Notiz.txt");
  // Cancelled: back in the slot dialog with "..." marked and OK off.
  EXPECT_EQ(Run(*open_,
                [&] {
                  WhenModalIs(files_, [&] {
                    // The file dialog opens at sets.data without its trailing slash and lists only
                    // the archive and the group file, leaving out Notiz.txt.
                    EXPECT_EQ(files_->CurrentPath(), sets.data.substr(0, sets.data.size() - 1));
                    EXPECT_EQ(files_->windowTitle(), QStringLiteral(" Öffnen"));
                    EXPECT_EQ(files_->Listing.Count(), 2);  // the archive and the group file
                    files_->SpeedButton_Abbrechen->click();
                  });
                  open_->SpeedButtonDateiManager->click();
                  // After Cancel in the file dialog, the slot dialog stays open.
                  EXPECT_TRUE(open_->isVisible());
                  EXPECT_TRUE(DotsMarked(*open_));
                  EXPECT_FALSE(Enabled(open_->SpeedButtonOK));
                  EXPECT_EQ(open_->SelectedFolder, "");
                }),
            7);
  // Chosen: the slot dialog ends with 6 at once.
  EXPECT_EQ(Run(*open_,
                [&] {
                  WhenModalIs(files_, [&] { PickFile("Gruppe.g23"); });
                  open_->SpeedButtonDateiManager->click();
                }),
            6);
  EXPECT_EQ(open_->SelectedFolder, sets.data);
  EXPECT_EQ(open_->SelectedFile, "Gruppe.g23");
  // The save dialog's file dialog saves, always with the archive's extension.
  EXPECT_EQ(Run(*save_,
                [&] {
                  WhenModalIs(files_, [&] {
                    EXPECT_EQ(files_->windowTitle(), QStringLiteral(" Speichern unter..."));
                    files_->Edit_FileName->setText(QStringLiteral("Anderswo"));
                    files_->SpeedButton_OK->click();
                  });
                  save_->SpeedButtonDateiManager->click();
                }),
            6);
  // The typed name "Anderswo" gets the archive extension .zg23.
  EXPECT_EQ(save_->SelectedFolder + save_->SelectedFile, sets.data + "Anderswo.zg23");
  EXPECT_FALSE(save_->SlotChosen);
  EXPECT_TRUE(fs::is_directory(sets.tmp + "ZG12"));
}

}  // namespace dataviewtest

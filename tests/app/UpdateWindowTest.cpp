/*
 * Drives the update window, the news window and the main window's close and update button, with
 * launching replaced by a sink that records what would start and the state at that moment.
 * ReadyUpdate stops the update thread before it plants a ready update, so no thread can change the
 * flag under the test. The tests cover when the installer may start, which update descriptions are
 * refused, how the ready state follows a fetch from a loopback FTP server, and where the news
 * window reopens.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AppFixture.h"
#include "app/DesktopLauncher.h"
#include "app/pc/TFormInfo.h"
#include "app/pc/TFrameMenuHilfe.h"
#include "platform/qt/NamedColours.h"
#include "app/TFormMessage.h"
#include "app/fetch/ui/TForm_Browser.h"
#include "app/TForm_Main.h"
#include "app/fetch/ui/TForm_Update.h"
#include "app/pc/TFrameMenuPC.h"
#include "platform/FileIO.h"
#include "printdata/ui/TFrameDaten.h"
#include "support/AddressSpace.h"
#include "support/ChildTempDirs.h"
#include "support/LoopbackFtpServer.h"
#include "support/ThreadsAtExit.h"

using platform::OwnEnabled;

namespace {

// Four CRLF lines: the first must be 1 and the fourth names the installer; the refusal cases
// change exactly these.
const std::string kNewer = "1\r\n20250301\r\n0800\r\nTarvik23Setup.run\r\n";

class UpdateWindow : public apptest::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // Nothing is started: the sink only records each launch and returns true, as a successful
    // start would.
    app::SetLaunchSink([this](app::LaunchKind kind, const std::string& target, const std::string& dir) {
      Launched l{kind, target, dir};
      // What holds at the moment the installer starts.
      l.threadsStopped = Form_Update->UpdateThread->Finished() && Form_Browser->NewsThread->Finished();
      l.lockReleased = !Form_Main->InstanceMutex.Held();
      std::error_code ec;
      l.executable = (std::filesystem::status(target, ec).permissions() & std::filesystem::perms::owner_exec) !=
                     std::filesystem::perms::none;
      launches_.push_back(l);
      return true;
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it is removed before the fixture goes away.
    app::SetLaunchSink(nullptr);
    AppFixture::TearDown();
  }
  void Local(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(platform::WriteFileDirect(Form_Main->UpdateDir + name, bytes));
  }
  // A ready update in the UPDATE folder. The thread, which would decide the
  // ready state anew, has stopped.
  void ReadyUpdate() {
    Form_Update->StopThread();
    Local("INFO.UPD", kNewer);
    Local("Tarvik23Setup.run", "#!/bin/sh\n");
    Form_Update->ReadyFlag = 1;
  }

  // One recorded launch: its kind, target and folder, plus the three states read inside the sink.
  struct Launched {
    app::LaunchKind kind;
    std::string target, dir;
    bool threadsStopped = false, lockReleased = false, executable = false;
  };
  std::vector<Launched> launches_;
};

// Without room for another thread's stack the update thread cannot be
// created, and the program ends with exit code -1; the fixture's own fetch
// threads, still at work, are stopped before the process tears down.
TEST_F(UpdateWindow, ThreadThatCannotBeCreatedEndsTheProgram) {
  if (!testsupport::kAddressSpaceCapWorks) GTEST_SKIP() << "the sanitizers reserve memory beyond any cap";
  // "threadsafe" makes the child re-run the test binary for this test alone, so it does not fork a
  // process whose other threads are already running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto withoutRoom = [] {
    testsupport::FailExitWhileRunning({"Update", "Browser"});
    // 1u << 20 allows 1,048,576 further bytes of address space, which leaves no room for another
    // thread's stack.
    testsupport::CapAddressSpaceGrowth(1u << 20);
    new TForm_Update(nullptr, apptest::OfflineFetchSettings());
  };
  testsupport::ChildTempDirs child(temp_ / "child");
  // An exit with -1 reaches the parent as 255, the low eight bits of the status.
  EXPECT_EXIT(withoutRoom(), ::testing::ExitedWithCode(255), "");
}

TEST_F(UpdateWindow, ReadyStateFollowsTheUpdateThread) {
  testsupport::LoopbackFtpServer server;
  server.Put("Tarvik23/INFO.UPD", kNewer);
  server.Put("Tarvik23/Tarvik23Setup.run", std::string(50000, 'i'));
  // The fixture's window goes so a new one can be built against the local server; the new one then
  // serves as Form_Update.
  delete Form_Update;
  platform::SpeedButton* button = Form_Main->FrameMenuPC->SpeedButtonUpdate;
  // Enabled by hand first, so the disabled state seen next comes from the new window.
  button->setEnabled(true);
  app::FetchSettings s = apptest::OfflineFetchSettings();
  s.port = server.Port();
  s.updateUser = "update";
  new TForm_Update(nullptr, s);
  EXPECT_FALSE(OwnEnabled(button)) << "disabled before the first ready check";
  // Once ReadyFlag is 1, the thread's last step is Fetched and the installer lies in UpdateDir.
  ASSERT_TRUE(apptest::PumpUntil([] { return Form_Update->ReadyFlag == 1; }, 5));
  EXPECT_TRUE(OwnEnabled(button));
  EXPECT_EQ(Form_Update->UpdateThread->LastStep(), app::UpdateStep::Fetched);
  EXPECT_TRUE(std::filesystem::exists(Form_Main->UpdateDir + "Tarvik23Setup.run"));
}

TEST_F(UpdateWindow, QuestionSetsTheAcceptedFlagOnYesOnly) {
  bool asked = false;
  apptest::WhenModal([&asked] {
    asked = FormMessage->LabelText1->text() == QStringLiteral("Eine neue Version ist auf dem PC bereit.") &&
            FormMessage->windowTitle() == QStringLiteral(" Update");
    FormMessage->SpeedButtonNein->click();
  });
  Form_Update->AskUpdate();
  EXPECT_TRUE(asked);
  EXPECT_EQ(Form_Update->AcceptedFlag, 0);
  apptest::WhenModal([] { FormMessage->SpeedButtonJa->click(); });
  Form_Update->AskUpdate();
  EXPECT_EQ(Form_Update->AcceptedFlag, 1);
  Form_Update->AskUpdate();  // no question once accepted
  EXPECT_EQ(Form_Update->AcceptedFlag, 1);
}

TEST_F(UpdateWindow, InstallerStartsOnlyAfterBothThreadsHaveStopped) {
  Local("INFO.UPD", kNewer);
  Local("Tarvik23Setup.run", "#!/bin/sh\n");
  // Both threads still run at the call, so threadsStopped can be true only if StartInstaller stops
  // them before launching.
  ASSERT_FALSE(Form_Update->UpdateThread->Finished());
  ASSERT_FALSE(Form_Browser->NewsThread->Finished());
  Form_Update->StartInstaller();
  ASSERT_EQ(launches_.size(), 1u);
  EXPECT_EQ(launches_[0].kind, app::LaunchKind::Program);
  EXPECT_EQ(launches_[0].target, Form_Main->UpdateDir + "Tarvik23Setup.run");
  EXPECT_TRUE(launches_[0].threadsStopped);
  EXPECT_TRUE(launches_[0].executable);
  EXPECT_TRUE(beeps_.empty());
}

TEST_F(UpdateWindow, InstallerRefusals) {
  struct Case {
    const char* what;
    std::string info;  // "dir" = INFO.UPD is a folder
    bool installer;
    bool beep;
  };
  // An empty info writes no INFO.UPD at all. The four descriptions that are readable but refused
  // beep; a missing or unreadable one does not.
  const Case cases[] = {
      {"no installer", kNewer, false, true},
      {"three lines", "1\r\n20250301\r\n0800\r\n", true, true},
      {"line 1 not 1", "2\r\n20250301\r\n0800\r\nTarvik23Setup.run\r\n", true, true},
      {"hostile name", "1\r\n20250301\r\n0800\r\n../bin/tarvik23\r\n", true, true},
      {"unreadable description", "dir", true, false},
      {"no description", "", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty UPDATE folder, so no file from an earlier case is read.
    std::filesystem::remove_all(Form_Main->UpdateDir);
    std::filesystem::create_directories(Form_Main->UpdateDir);
    if (c.info == "dir")
      std::filesystem::create_directories(Form_Main->UpdateDir + "INFO.UPD");
    else if (!c.info.empty())
      Local("INFO.UPD", c.info);
    if (c.installer) Local("Tarvik23Setup.run", "x");
    beeps_.clear();
    Form_Update->StartInstaller();
    EXPECT_TRUE(launches_.empty());
    EXPECT_EQ(!beeps_.empty(), c.beep);
  }
}

TEST_F(UpdateWindow, CloseAsksForAReadyUpdateAndHandsItOverLast) {
  ReadyUpdate();
  Form_Main->show();
  apptest::WhenModal([] { FormMessage->SpeedButtonJa->click(); });
  // Yes during the close sets AcceptedFlag, and the close still goes through and starts the
  // installer.
  EXPECT_TRUE(Form_Main->close());
  EXPECT_EQ(Form_Update->AcceptedFlag, 1);
  ASSERT_EQ(launches_.size(), 1u);
  EXPECT_TRUE(launches_[0].lockReleased) << "a new copy may start while the installer runs";
  EXPECT_TRUE(launches_[0].threadsStopped);
}

TEST_F(UpdateWindow, CloseWithTheQuestionDeclinedStartsNothing) {
  ReadyUpdate();
  Form_Main->show();
  apptest::WhenModal([] { FormMessage->SpeedButtonNein->click(); });
  EXPECT_TRUE(Form_Main->close());
  EXPECT_TRUE(launches_.empty());
}

TEST_F(UpdateWindow, UpdateButtonAcceptsAndCloses) {
  ReadyUpdate();
  Form_Main->show();
  TFrameMenuPC* menu = Form_Main->FrameMenuPC;
  // Refused while the open data has unsaved changes.
  Form_Main->FrameDaten->SetModified(true);
  bool refused = false;
  apptest::WhenModal([&refused] {
    refused = FormMessage->PanelMain->Caption() == FormMessage->MsgSaveOrCloseFirst;
    FormMessage->SpeedButtonInformationOK->click();
  });
  // With unsaved data only the information box appears: AcceptedFlag stays 0 and the main window
  // stays open.
  menu->SpeedButtonUpdateClick(menu->SpeedButtonUpdate);
  EXPECT_TRUE(refused);
  EXPECT_EQ(Form_Update->AcceptedFlag, 0);
  EXPECT_TRUE(Form_Main->isVisible());

  Form_Main->FrameDaten->SetModified(false);
  apptest::WhenModal([] { FormMessage->SpeedButtonJa->click(); });
  menu->SpeedButtonUpdateClick(menu->SpeedButtonUpdate);
  EXPECT_EQ(Form_Update->AcceptedFlag, 1);
  // Accepting from the button closes the main window, and that close starts the installer.
  EXPECT_FALSE(Form_Main->isVisible());
  ASSERT_EQ(launches_.size(), 1u) << "accepted once, not asked again at the close";
}

TEST_F(UpdateWindow, NewsWindowKeepsItsPlaceAndColoursTheMailButtons) {
  Form_Browser->show();
  EXPECT_EQ(Form_Main->FrameMenuHilfe->PanelEmail->Color(), platform::colours::kLightGrey);
  Form_Browser->move(40, 50);
  const QPoint place = Form_Browser->pos();
  Form_Browser->close();
  // PlaceStored is 1 after the first close, and the next show puts the window back where it was
  // moved.
  EXPECT_EQ(Form_Browser->PlaceStored, 1);
  Form_Browser->show();
  EXPECT_EQ(Form_Browser->pos(), place);
  // Under a different title the window colours both mail panels when shown, and closing it sets
  // the info window's panel back to light grey.
  Form_Browser->setWindowTitle(QStringLiteral(" Pobrant - Osmek AG"));
  Form_Browser->hide();
  Form_Browser->show();
  EXPECT_EQ(Form_Main->FrameMenuHilfe->PanelEmail->Color(), 0xBBBB77u);
  EXPECT_EQ(FormInfo->PanelEmail->Color(), 0xBBBB77u);
  Form_Browser->close();
  EXPECT_EQ(FormInfo->PanelEmail->Color(), platform::colours::kLightGrey);
}

}  // namespace

/*
 * Builds and runs the program's main window: a side bar of page buttons with a clock, three pages
 * (data, editor, printer) stacked in the main panel, and twelve drop-down menus that at most one
 * of is shown at a time. The constructor sets things up in a fixed order: controls, platform
 * check, single-instance lock, program folders, pages and their link objects, then an
 * application-wide event filter that turns keys and wheel turns into shortcut actions, which Carry
 * runs through the menus' own click handlers. The printer thread starts on the first show.
 * FormClose decides whether the window may close and runs the shutdown, and the destructor stops
 * the printer thread before anything it uses is torn down. Other global forms are reached through
 * pointers that are checked for null before most uses.
 */
#include "app/TForm_Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWheelEvent>
#include <filesystem>

#include "app/links/DataSetLinks.h"
#include "app/links/DataViewLinks.h"
#include "app/links/EditorDataLink.h"
#include "app/DesktopLauncher.h"
#include "app/Konfig.h"
#include "app/links/PrinterThreadWindows.h"
#include "app/links/MainEditorHost.h"
#include "app/links/MainPrinterViewHost.h"
#include "app/links/PrintLinks.h"
#include "app/ProgramFolders.h"
#include "app/ShellFileOps.h"
#include "app/pc/TFormBedienungsmodus.h"
#include "app/pc/TFormEinstellenPC.h"
#include "app/pc/TFormInfo.h"
#include "app/TFormMessage.h"
#include "app/language/TFormSprache.h"
#include "app/fetch/ui/TForm_Browser.h"
#include "app/fetch/ui/TForm_Update.h"
#include "app/pc/TFrameMenuHilfe.h"
#include "app/pc/TFrameMenuPC.h"
#include "app/links/TransferDesk.h"
#include "editor/ui/TFrameBearbeiten.h"
#include "editor/ui/TFrameBearbeitenGrafik.h"
#include "editor/ui/TFrameMenuAnsichtBearbeiten.h"
#include "editor/ui/TFrameMenuRasterBearbeiten.h"
#include "editor/ui/TFrameMenuZoomBearbeiten.h"
#include "platform/qt/InputBlocker.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/DateTimeText.h"
#include "platform/PlatformCheck.h"
#include "platform/ProcessEnd.h"
#include "platform/sound/Sound.h"
#include "platform/qt/NamedColours.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Hardcopy.h"
#include "platform/qt/LanguageTexts.h"
#include "platform/qt/SystemMessageBox.h"
#include "platform/qt/TextCodec.h"
#include "platform/qt/UserGuide.h"
#include "printdata/ui/TFormEinfuegen.h"
#include "printdata/ui/TFormR12.h"
#include "printdata/ui/TFormRapport.h"
#include "printdata/ui/TFrameDaten.h"
#include "printdata/ui/TFrameMenuAnsicht.h"
#include "printdata/ui/TFrameMenuBearbeiten.h"
#include "printdata/ui/TFrameMenuOeffnen.h"
#include "printdata/ui/TFrameMenuSchliessen.h"
#include "printdata/ui/TFrameMenuSchutz.h"
#include "printdata/ui/TFrameMenuSpeichern.h"
#include "printersettings/ui/ServiceToolWindows.h"
#include "printersettings/ui/PrinterWindowHooks.h"
#include "printersettings/ui/TFormPrinterCLI.h"
#include "printersettings/ui/TFormPrinterFernsteuerung.h"
#include "printersettings/ui/TForm_Editor.h"
#include "printersettings/ui/TFormPrinterSteuerungDiagnose.h"
#include "printersettings/ui/TFrameMenuPrinter.h"
#include "printersettings/ui/TFramePrinter.h"
#include "printerlink/SyncFiles.h"
#include "printerlink/thread/DisplayRegistry.h"
#include "printerlink/thread/PrintDataTransfer.h"
#include "printerlink/thread/ServiceTools.h"
#include "printerlink/thread/Thread_Printer.h"
#include "printing/PageCaption.h"
#include "printing/ui/PrintService.h"

// The one main window, set at the start of the constructor and cleared by the destructor only
// while it still points at that window.
TForm_Main* Form_Main = nullptr;

namespace app {

// Only the start folder is filled in, from the process's working directory. When that lookup
// fails, current_path gives an empty path, so startDir is empty.
StartupEnvironment StartupEnvironment::OfProcess() {
  std::error_code ec;
  StartupEnvironment env;
  env.startDir = std::filesystem::current_path(ec).string();
  return env;
}

}  // namespace app

namespace {

using namespace platform::colours;
// The side bar's width: its buttons are 88 wide at x = 8, which leaves 8 pixels on each side (8 +
// 88 + 8 = 104).
constexpr int kSideBarWidth = 104;
// The starting client size; the two constants after the next one give the smallest size the window
// can be shrunk to.
constexpr int kClientWidth = 892;
constexpr int kClientHeight = 673;
constexpr int kMinClientWidth = 852;
constexpr int kMinClientHeight = 612;

// Shown in German and then English, because no language has been chosen this early in startup.
const QString kNotWindowsNt = QStringLiteral(
    "Microsoft Windows 95/98/Me wird nicht unterstützt...     \n\n"
    "Microsoft Windows 95/98/Me not supported...     \n\n");
const QString kAlreadyRunning = QStringLiteral(
    "Das Programm 'Tarvik23' wird bereits ausgeführt...     \n\n"
    "The program 'Tarvik23' is already running...     \n\n");

// The base of the support pages; OpenSupportContactPage and OpenProductSupportPage add their own
// paths to it.
const char* const kSupportSite = "https://support.osmek-ag.ch";
// OpenMakerHomePages opens every entry here, one after the other.
const char* const kHomePages[] = {"https://www.osmek-ag.ch", "https://www.osmek-ag.com"};

// Declared noreturn, so a constructor that calls it never goes on with startup. The process ends
// with -1 once the stop box is dismissed.
[[noreturn]] void RefuseToStart(const QString& text) {
  platform::SystemMessageBox(app::kProgramTitle, text, platform::SystemBoxIcon::Stop);
  platform::EndProcess(-1);
}

// Each folder goes on its own line, and the same list appears under both the German and the
// English heading. An empty list shows no box at all, so startup stays silent when every folder
// was made.
void ReportFoldersNotCreated(const std::vector<std::string>& folders) {
  if (folders.empty()) return;
  QString list;
  for (const std::string& f : folders) list += QStringLiteral("\n") + QString::fromStdString(f);
  platform::SystemMessageBox(app::kProgramTitle,
                             QStringLiteral("Diese Ordner konnten nicht erstellt werden:") + list +
                                 QStringLiteral("\n\nThese folders could not be created:") + list,
                             platform::SystemBoxIcon::Exclamation);
}

// A stop beep is the only sign given when no page could be opened.
void OpenPage(const QString& url) {
  if (!app::OpenWebPage(url)) platform::Beep(platform::BeepKind::Stop);
}

}  // namespace

TForm_Main::TForm_Main(QWidget* owner, const app::StartupEnvironment& env) : QWidget(owner) {
  // Set before anything else, so the global pointer is already valid while the window builds
  // itself.
  Form_Main = this;
  BuildControls();

  // Both refusals end the process before any folder is created or any leftover file is removed.
  if (!platform::IsSupportedPlatform()) RefuseToStart(kNotWindowsNt);
  // The lock is held from here until FormClose releases it. A second copy of the program is turned
  // away at this point.
  if (InstanceMutex.Acquire("Tarvik23", env.lockDir) == platform::InstanceLockResult::AlreadyRunning)
    RefuseToStart(kAlreadyRunning);

  setWindowTitle(QStringLiteral(" ") + app::kProgramTitle);

  // The folders are made relative to the start folder. Any that could not be made are reported,
  // but startup continues without them.
  const app::ProgramFolders folders = app::CreateProgramFolders(env.startDir);
  RootDir = folders.root;
  StartDir = folders.start;
  ConfigDir = folders.config;
  SoundDir = folders.sound;
  TmpDir = folders.tmp;
  DataDir = folders.data;
  DataEasyDir = folders.dataEasy;
  HelpDir = folders.help;
  LanguageDir = folders.language;
  TeamViewerDir = folders.teamViewer;
  ServiceDir = folders.service;
  HexDir = folders.hex;
  DriverDir = folders.driver;
  BmpDir = folders.bmp;
  UpdateDir = folders.update;
  BrowserDir = folders.browser;
  TarvikBmpDir = folders.tarvikBmp;
  Tarvik12BmpDir = folders.tarvik12Bmp;
  Tarvik20BmpDir = folders.tarvik20Bmp;
  Quandrix45BmpDir = folders.quandrix45Bmp;
  Tarvik50BmpDir = folders.tarvik50Bmp;
  FoldersNotCreated = folders.notCreated;
  ReportFoldersNotCreated(FoldersNotCreated);
  // Only now, with the program's lock held: no copy of this program is
  // writing into the tree.
  app::RemoveLeftoverTempFiles(folders);

  // The frames must exist before the print links and the print service, because those are built on
  // this window and its pages.
  CreateFrames();
  PrintLinks = std::make_unique<app::PrintLinks>(*this);
  Printing = std::make_unique<printing::ui::PrintService>(*PrintLinks);
  // These global actions let other windows request a hardcopy or a printout of the printer
  // settings. The destructor clears both so they never reach a destroyed window.
  platform::SetHardcopyAction([this](QWidget* form) { PrintFormHardcopy(form); });
  platform::SetPrinterSettingsAction([this] { PrintPrinterSettings(); });
  // The data rows are created and the editor is reset before CloseMenusAndRefresh, because its
  // data-page branch reads the row count to decide whether saving to the printer is allowed.
  FrameDaten->CreateRows();
  FrameBearbeiten->ResetEditor();
  CloseMenusAndRefresh();
  FrameDaten->ShowPage();

  // Key preview: the window sees every key of its pages first, but for
  // those a busy message holds.
  qApp->installEventFilter(this);
  platform::InstallInputGate();

  // The minimum size comes first, so the resize that follows can never go below it.
  setMinimumSize(kMinClientWidth, kMinClientHeight);
  resize(kClientWidth, kClientHeight);

  try {
    // SoundDir is joined by plain concatenation, so it must already end with a separator. The
    // sound is played only if the file is there.
    const std::string startSound = SoundDir + "00.wav";
    if (std::filesystem::exists(startSound)) platform::PlaySoundAsync(startSound);
  } catch (const std::exception&) {
    // A filesystem error while checking for the sound gives a beep instead of stopping startup.
    platform::Beep(platform::BeepKind::Stop);
  }

  // The clock is updated twice a second. The direct call fills the button at once rather than
  // leaving it blank for the first half second.
  TimerTimeDate->setInterval(500);
  TimerTimeDate->start();
  TimerTimeDateTimer();
}

TForm_Main::~TForm_Main() {
  // The printer thread works with the windows below: it goes first.
  delete PrinterThread;
  PrinterThread = nullptr;
  // The display registry loses the printer windows only after the thread that reports to them has
  // been deleted.
  if (printerWindows_) printerthread::PrinterDisplays().Remove(printerWindows_.get());
  TimerTimeDate->stop();
  // The filter is removed first, so no key or wheel event reaches the window while its frames are
  // being deleted.
  qApp->removeEventFilter(this);
  platform::SetHardcopyAction({});
  platform::SetPrinterSettingsAction({});
  // The three pages and all twelve menus are deleted here, in the destructor body, while the
  // window's other members still exist.
  delete FrameDaten;
  delete FrameBearbeiten;
  delete FramePrinter;
  for (QWidget* frame : MenuFrames()) delete frame;
  if (Form_Main == this) Form_Main = nullptr;
}

void TForm_Main::BuildControls() {
  setObjectName(QStringLiteral("Form_Main"));
  setFont(platform::VerdanaPx(11));
  platform::SetWindowColour(this, 13160660);

  PanelLinks = new platform::Panel(this);
  PanelLinks->SetColor(kSilver);
  PanelMain = new platform::Panel(this);
  PanelMain->SetColor(14013909);
  PanelMain->SetBevels(platform::BevelKind::Lowered, platform::BevelKind::Raised);

  // Each side button sits on its own panel at x = 8 in the side bar, 88 wide and 48 high. The tops
  // used below step by 56 (104, 160, 216, 272), so there is an 8-pixel gap between buttons.
  auto side = [this](int top, const QString& caption, std::uint32_t fontColour, platform::Panel*& panel,
                     platform::SpeedButton*& button) {
    platform::AddButtonPanel(PanelLinks, QRect(8, top, 88, 48), caption, panel, button);
    button->SetFontColor(fontColour);
  };
  side(104, QStringLiteral("Printer"), kPurple, PanelPrinter, SpeedButtonPrinter);
  // On the printer page its panel takes no clicks, but the button still
  // names the page shown.
  SpeedButtonPrinter->KeepLookOnLockedPanel(true);
  side(160, QStringLiteral("PC"), kNavy, PanelPC, SpeedButtonPC);
  side(216, QStringLiteral("Hilfe"), kTeal, PanelHilfe, SpeedButtonHilfe);
  // A dark caption on its light panel, as the other side buttons have.
  side(272, QString(), kNavy, PanelR12, SpeedButtonR12);
  PanelR12->SetFontColor(kNavy);
  PanelR12->hide();
  NAME_AFTER_MEMBER(SpeedButtonPrinter);
  NAME_AFTER_MEMBER(SpeedButtonPC);
  NAME_AFTER_MEMBER(SpeedButtonHilfe);
  // The connection state, under the printer button's caption.
  LabelPrinter = new QLabel(QStringLiteral("."), PanelPrinter);
  LabelPrinter->setGeometry(0, 28, 88, 16);
  LabelPrinter->setAlignment(Qt::AlignCenter);
  // Clicks go through the label to the printer button underneath it.
  LabelPrinter->setAttribute(Qt::WA_TransparentForMouseEvents);
  platform::SetTextColour(LabelPrinter, kPurple);

  // This is the bottom strip that holds the clock. resizeEvent keeps it 64 high at the foot of the
  // side bar.
  PanelLinks2 = new platform::Panel(PanelLinks);
  PanelLinks2->SetColor(kSilver);
  PanelTimeDate = new platform::Panel(PanelLinks2);
  PanelTimeDate->setGeometry(8, 8, 88, 48);
  PanelTimeDate->SetColor(kGrey);
  SpeedButtonTimeDate = new platform::SpeedButton(PanelTimeDate);
  SpeedButtonTimeDate->SetFontColor(kWhite);

  // The timer is only created here; the constructor starts it after the window has its size.
  TimerTimeDate = new QTimer(this);

  // Each handler is given its own button as the sender, just as a click on that button would give
  // it.
  connect(SpeedButtonPrinter, &QAbstractButton::clicked, this,
          [this] { SpeedButtonPrinterClick(SpeedButtonPrinter); });
  connect(SpeedButtonPC, &QAbstractButton::clicked, this, [this] { SpeedButtonPCClick(SpeedButtonPC); });
  connect(SpeedButtonHilfe, &QAbstractButton::clicked, this, [this] { SpeedButtonHilfeClick(SpeedButtonHilfe); });
  connect(SpeedButtonR12, &QAbstractButton::clicked, this, [this] { SpeedButtonR12Click(SpeedButtonR12); });
  connect(SpeedButtonTimeDate, &QAbstractButton::clicked, this,
          [this] { SpeedButtonTimeDateClick(SpeedButtonTimeDate); });
  connect(TimerTimeDate, &QTimer::timeout, this, [this] { TimerTimeDateTimer(); });
}

void TForm_Main::CreateFrames() {
  FrameDaten = new TFrameDaten(PanelMain);
  FrameBearbeiten = new TFrameBearbeiten(PanelMain);
  FramePrinter = new TFramePrinter(PanelMain);

  // A page menu opens 106 pixels right of and 84 pixels below the position of the page panel it
  // belongs to.
  auto under = [](QWidget* frame, const QWidget* panel) {
    frame->move(panel->x() + 106, panel->y() + 84);
    return frame;
  };
  // A side-bar menu opens at the panel's own height, 10 pixels past the panel's width.
  auto beside = [](QWidget* frame, const QWidget* panel) {
    frame->move(panel->width() + 10, panel->y());
    return frame;
  };
  FrameMenuAnsicht = new TFrameMenuAnsicht(this);
  under(FrameMenuAnsicht, FrameDaten->PanelAnsicht);
  FrameMenuOeffnen = new TFrameMenuOeffnen(this);
  under(FrameMenuOeffnen, FrameDaten->PanelOeffnen);
  FrameMenuSpeichern = new TFrameMenuSpeichern(this);
  under(FrameMenuSpeichern, FrameDaten->PanelSpeichern);
  FrameMenuSchliessen = new TFrameMenuSchliessen(this);
  under(FrameMenuSchliessen, FrameDaten->PanelSchliessen);
  FrameMenuBearbeiten = new TFrameMenuBearbeiten(this);
  under(FrameMenuBearbeiten, FrameDaten->PanelWerkzeug);
  FrameMenuSchutz = new TFrameMenuSchutz(this);
  under(FrameMenuSchutz, FrameDaten->PanelSchutz);
  FrameMenuAnsichtBearbeiten = new TFrameMenuAnsichtBearbeiten(this);
  under(FrameMenuAnsichtBearbeiten, FrameBearbeiten->PanelAnsicht);
  FrameMenuZoomBearbeiten = new TFrameMenuZoomBearbeiten(this);
  under(FrameMenuZoomBearbeiten, FrameBearbeiten->PanelZoom);
  FrameMenuRasterBearbeiten = new TFrameMenuRasterBearbeiten(this);
  under(FrameMenuRasterBearbeiten, FrameBearbeiten->PanelRaster);
  FrameMenuPrinter = new TFrameMenuPrinter(this);
  beside(FrameMenuPrinter, PanelPrinter);
  // These callbacks let the printer menu close the menus, ask about unsaved data, report a refusal
  // and show the settings page without holding the main window.
  FrameMenuPrinter->CloseMenusAndRefresh = [this] { CloseMenusAndRefresh(); };
  FrameMenuPrinter->DataModified = [this] { return FrameDaten->IsModified(); };
  // When opening is true, the notice asks the user to save or close first; otherwise it only asks
  // them to save. Nothing is shown while FormMessage does not exist.
  FrameMenuPrinter->ShowRefusal = [](const QString& title, bool opening) {
    if (FormMessage)
      FormMessage->ShowNotice(title, opening ? FormMessage->MsgSaveOrCloseFirst : FormMessage->MsgSaveFirst,
                              TFormMessage::kSilver, true);
  };
  FrameMenuPrinter->ShowSettingsView = [this] { FramePrinter->ShowView(); };
  FrameMenuPC = new TFrameMenuPC(this);
  beside(FrameMenuPC, PanelPC);
  FrameMenuHilfe = new TFrameMenuHilfe(this);
  beside(FrameMenuHilfe, PanelHilfe);

  // The link objects are built only now, because they connect pages and menus that all have to
  // exist already.
  DataViewLinks = std::make_unique<app::DataViewLinks>(*this);
  EditorDataLink = std::make_unique<app::EditorDataLink>(*FrameDaten, *FrameBearbeiten);
  FrameDaten->Connect(DataViewLinks.get(), EditorDataLink.get(),
                      {FrameMenuAnsicht, FrameMenuOeffnen, FrameMenuSpeichern, FrameMenuSchliessen,
                       FrameMenuBearbeiten, FrameMenuSchutz});
  editorHost_ = std::make_unique<app::MainEditorHost>(*this);
  printerViewHost_ = std::make_unique<app::MainPrinterViewHost>(*this);
  FramePrinter->SetHost(printerViewHost_.get());
  FrameBearbeiten->SetHost(editorHost_.get());
  FrameBearbeiten->SetMenus(FrameMenuAnsichtBearbeiten, FrameMenuZoomBearbeiten, FrameMenuRasterBearbeiten);
  FrameBearbeiten->SetDataView(EditorDataLink.get());
  DataSetLinks = std::make_unique<app::DataSetLinks>(*this);
  FrameMenuOeffnen->SetHost(DataSetLinks.get());
  FrameMenuSpeichern->SetHost(DataSetLinks.get());
  // The graphic pane is made inside the editor's host area and is handed the picture and temp
  // folders before the editor takes it.
  auto* grafik = new TFrameBearbeitenGrafik(&FrameBearbeiten->GraphicPaneHost());
  grafik->Folders = GraphicFolders();
  FrameBearbeiten->SetGraphicPane(grafik);
}

editor::ui::GraphicFolders TForm_Main::GraphicFolders() const {
  // The pane receives the folders in this order; TmpDir comes last.
  return {BmpDir, TarvikBmpDir, Tarvik12BmpDir, Tarvik20BmpDir, Tarvik50BmpDir, Quandrix45BmpDir, TmpDir};
}

// The side bar fills the full height. The pages fill the main panel less 2 pixels on each side, so
// a 892 × 673 window gives a 788 × 673 main panel and 784 × 669 pages at (2, 2). A page that is
// still null is skipped.
void TForm_Main::resizeEvent(QResizeEvent*) {
  PanelLinks->setGeometry(0, 0, kSideBarWidth, height());
  PanelLinks2->setGeometry(0, height() - 64, kSideBarWidth, 64);
  PanelMain->setGeometry(kSideBarWidth, 0, width() - kSideBarWidth, height());
  const QRect inner = PanelMain->rect().adjusted(2, 2, -2, -2);
  for (QWidget* page : std::initializer_list<QWidget*>{FrameDaten, FrameBearbeiten, FramePrinter})
    if (page) page->setGeometry(inner);
}

// Every drop-down menu, both for the pages and for the side bar. HideMenuFrames and the destructor
// go through this list.
std::array<QWidget*, 12> TForm_Main::MenuFrames() const {
  return {FrameMenuAnsicht,    FrameMenuOeffnen, FrameMenuSpeichern,         FrameMenuSchliessen,
          FrameMenuBearbeiten, FrameMenuSchutz,  FrameMenuAnsichtBearbeiten, FrameMenuZoomBearbeiten,
          FrameMenuRasterBearbeiten, FrameMenuPrinter, FrameMenuPC, FrameMenuHilfe};
}

// Returns how many menus were visible before all of them were hidden, so the caller knows whether
// anything was open.
int TForm_Main::HideMenuFrames() {
  int visible = 0;
  for (QWidget* frame : MenuFrames()) {
    if (!frame->isHidden()) ++visible;
    frame->hide();
  }
  return visible;
}

// The first page that is not hidden wins, checked in the order data, editor, printer. None means
// all three are hidden.
app::Page TForm_Main::ShownPage() const {
  if (!FrameDaten->isHidden()) return app::Page::Data;
  if (!FrameBearbeiten->isHidden()) return app::Page::Editor;
  if (!FramePrinter->isHidden()) return app::Page::Printer;
  return app::Page::None;
}

// Closes every menu, then sets which side-bar controls take input to match the page that is shown.
void TForm_Main::CloseMenusAndRefresh() {
  const int wasOpen = HideMenuFrames();
  // On the editor page, the whole side bar except the clock panel stops taking input.
  if (!FrameBearbeiten->isHidden()) {
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButtonPrinter, LabelPrinter, SpeedButtonPC,
                                                       SpeedButtonHilfe, PanelPrinter, PanelPC, PanelHilfe})
      w->setEnabled(false);
    PanelTimeDate->setEnabled(true);
  } else if (!FramePrinter->isHidden()) {
    // The printer button keeps its look, but its panel takes no clicks.
    SpeedButtonPrinter->setEnabled(true);
    LabelPrinter->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButtonPC, SpeedButtonHilfe, PanelPrinter, PanelPC,
                                                       PanelHilfe})
      w->setEnabled(false);
    PanelTimeDate->setEnabled(true);
  } else {
    for (QWidget* w : std::initializer_list<QWidget*>{PanelPrinter, PanelPC, PanelHilfe, PanelTimeDate})
      w->setEnabled(true);
    const bool data = FrameDaten->Count >= 1;
    // The top bar, the protection marks and the edit menu.
    FrameDaten->ApplyIdleState();
    SpeedButtonPrinter->setEnabled(true);
    LabelPrinter->setEnabled(true);
    FrameMenuPrinter->SpeedButtonSpeichernAufDrucker->setEnabled(data);
    SpeedButtonPC->setEnabled(true);
    SpeedButtonHilfe->setEnabled(true);
  }
  // After the repaint, there is a short pause only when a menu was actually closed.
  repaint();
  if (wasOpen > 0) platform::SleepMs(50);
}

// Closes every menu first. A click on a menu that was already open just leaves it closed and
// returns false. Otherwise mayOpen decides, and only a shown menu returns true.
bool TForm_Main::ToggleMenu(platform::SpeedButton* button, QWidget* menu, const std::function<bool()>& mayOpen) {
  button->repaint();
  const bool wasOpen = !menu->isHidden();
  CloseMenusAndRefresh();
  if (wasOpen || !mayOpen()) return false;
  menu->show();
  menu->raise();
  return true;
}

void TForm_Main::SpeedButtonPrinterClick(QObject*) {
  bool refused = false;
  // mayOpen is not called when the menu was already open, so in that case refused stays false and
  // no notice appears.
  ToggleMenu(SpeedButtonPrinter, FrameMenuPrinter, [&] {
    const bool simulating = FormEinstellenPC && FormEinstellenPC->GetSimulation() == 1;
    refused = !LabelPrinter->text().isEmpty() && !simulating;
    return !refused;
  });
  // The notice comes after ToggleMenu, so every menu is already closed when it is shown.
  if (refused && FormMessage)
    FormMessage->ShowNotice(SpeedButtonPrinter->Caption(), FormMessage->MsgNoPrinter, TFormMessage::kSilver, true);
}

void TForm_Main::SpeedButtonPCClick(QObject*) {
  ToggleMenu(SpeedButtonPC, FrameMenuPC, [] { return true; });
}

void TForm_Main::SpeedButtonHilfeClick(QObject*) {
  ToggleMenu(SpeedButtonHilfe, FrameMenuHilfe, [] { return true; });
}

// Shows or hides the window behind the R12 button without touching the open menus, and does
// nothing while that window does not exist.
void TForm_Main::SpeedButtonR12Click(QObject*) {
  // The menus stay as they are.
  if (!FormR12) return;
  if (FormR12->isVisible()) {
    FormR12->hide();
    return;
  }
  FormR12->show();
  FormR12->raise();
  FormR12->activateWindow();
}

void TForm_Main::SpeedButtonTimeDateClick(QObject*) {
  SpeedButtonTimeDate->repaint();
  HideMenuFrames();
  // Tag switches between 0 and 1, and the caption is updated right away rather than at the next
  // timer tick.
  SpeedButtonTimeDate->Tag = SpeedButtonTimeDate->Tag == 0 ? 1 : 0;
  TimerTimeDateTimer();
}

void TForm_Main::TimerTimeDateTimer() {
  const std::tm now = platform::LocalNow();
  const QString date = QString::fromStdString(platform::ShortDateText(now));
  const QString time = QString::fromStdString(platform::LongTimeText(now));
  // With Tag 0 the button shows the date and its tooltip shows the time; with Tag 1 the two are
  // swapped.
  const bool dateOnButton = SpeedButtonTimeDate->Tag == 0;
  SpeedButtonTimeDate->SetCaption(dateOnButton ? date : time);
  SpeedButtonTimeDate->setToolTip(dateOnButton ? time : date);
}

// Collects into one value the states that the shortcut choosers need: which controls take input,
// the row count and the selected row.
app::DataViewState TForm_Main::DataViewSnapshot() const {
  using platform::OwnEnabled;
  app::DataViewState s;
  s.pasteDialogVisible = DataViewLinks->PasteDialogVisible();
  s.pasteOkEnabled = FormEinfuegen && OwnEnabled(FormEinfuegen->SpeedButtonOK);
  s.topBarUsable = OwnEnabled(FrameDaten->PanelTop);
  s.ansicht = OwnEnabled(FrameDaten->SpeedButtonAnsichtDown);
  s.oeffnen = OwnEnabled(FrameDaten->SpeedButtonOeffnen);
  s.speichern = OwnEnabled(FrameDaten->SpeedButtonSpeichern);
  s.werkzeug = OwnEnabled(FrameDaten->SpeedButtonWerkzeug);
  s.rapport = OwnEnabled(FrameDaten->SpeedButtonRapport);
  s.menuOeffnen = OwnEnabled(FrameMenuOeffnen->SpeedButtonOeffnen);
  s.menuSpeichern = OwnEnabled(FrameMenuSpeichern->SpeedButtonSpeichern);
  const TFrameMenuBearbeiten* m = FrameMenuBearbeiten;
  s.neu = OwnEnabled(m->SpeedButtonNeu);
  s.entfernen = OwnEnabled(m->SpeedButtonEntfernen);
  s.bearbeiten = OwnEnabled(m->SpeedButtonBearbeiten);
  s.kopieren = OwnEnabled(m->SpeedButtonKopieren);
  s.ausschneiden = OwnEnabled(m->SpeedButtonAusschneiden);
  s.einfuegen = OwnEnabled(m->SpeedButtonEinfuegen);
  s.count = FrameDaten->Count;
  s.selected = FrameDaten->Selected;
  return s;
}

// Chooses the action from the page that is shown and the current snapshot, then runs it.
void TForm_Main::FormKeyDown(int key, app::Shift shift) {
  Carry(app::ChooseKeyShortcut(ShownPage(), DataViewSnapshot(), key, shift));
}

// Passes true for a downward turn. handled reports whether the chosen shortcut used up the turn.
void TForm_Main::FormMouseWheelDown(app::Shift shift, bool& handled) {
  const app::Shortcut s = app::ChooseWheelShortcut(ShownPage(), DataViewSnapshot(), true, shift);
  Carry(s);
  handled = s.handled;
}

void TForm_Main::FormMouseWheelUp(app::Shift shift, bool& handled) {
  const app::Shortcut s = app::ChooseWheelShortcut(ShownPage(), DataViewSnapshot(), false, shift);
  Carry(s);
  handled = s.handled;
}

// A row outside the current row images is ignored.
void TForm_Main::SelectDataRow(int row) {
  if (row >= 0 && row < static_cast<int>(FrameDaten->RowImages.size()))
    FrameDaten->SelectRow(FrameDaten->RowImages[static_cast<std::size_t>(row)]);
}

// Runs an action by calling the same click handler its button uses, so keyboard and mouse go
// through one path. The button is passed as the sender, or nullptr where the handler is called
// without one.
void TForm_Main::Carry(const app::Shortcut& s) {
  using A = app::ShortcutAction;
  TFrameMenuAnsicht* view = FrameMenuAnsicht;
  TFrameMenuBearbeiten* edit = FrameMenuBearbeiten;
  TFrameMenuAnsichtBearbeiten* editorView = FrameMenuAnsichtBearbeiten;
  switch (s.action) {
    case A::SelectRow: SelectDataRow(s.argument); break;
    case A::DataZoomDown: view->SpeedButtonZoomDownClick(view->SpeedButtonZoomDown); break;
    case A::DataZoomUp: view->SpeedButtonZoomUpClick(view->SpeedButtonZoomUp); break;
    case A::New: edit->SpeedButtonNeuClick(edit->SpeedButtonNeu); break;
    case A::Remove: edit->SpeedButtonEntfernenClick(edit->SpeedButtonEntfernen); break;
    case A::Edit: edit->SpeedButtonBearbeitenClick(edit->SpeedButtonBearbeiten); break;
    case A::Copy: edit->SpeedButtonKopierenClick(edit->SpeedButtonKopieren); break;
    case A::Cut: edit->SpeedButtonAusschneidenClick(edit->SpeedButtonAusschneiden); break;
    case A::Paste: edit->SpeedButtonEinfuegenClick(edit->SpeedButtonEinfuegen); break;
    case A::ToggleLayers: view->SpeedButtonEbenenClick(view->SpeedButtonEbenen); break;
    case A::ToggleParameters: view->SpeedButtonParameterClick(view->SpeedButtonParameter); break;
    case A::ToggleNotes: view->SpeedButtonNotizenClick(view->SpeedButtonNotizen); break;
    case A::Open: FrameMenuOeffnen->SpeedButtonOeffnenClick(FrameMenuOeffnen->SpeedButtonOeffnen); break;
    case A::Save: FrameMenuSpeichern->SpeedButtonSpeichernClick(FrameMenuSpeichern->SpeedButtonSpeichern); break;
    case A::EditorView:
      // Arguments 0 to 4 choose layers 1 to 5, 5 chooses the parameters, and any other value
      // chooses the notes.
      switch (s.argument) {
        case 0: editorView->SpeedButtonEbene1Click(nullptr); break;
        case 1: editorView->SpeedButtonEbene2Click(nullptr); break;
        case 2: editorView->SpeedButtonEbene3Click(nullptr); break;
        case 3: editorView->SpeedButtonEbene4Click(nullptr); break;
        case 4: editorView->SpeedButtonEbene5Click(nullptr); break;
        case 5: editorView->SpeedButtonParameterClick(nullptr); break;
        default: editorView->SpeedButtonNotizClick(nullptr); break;
      }
      break;
    case A::EditorViewStep:
      // The step is added to the editor view's Tag, and then the view is applied again for the new
      // value.
      FrameBearbeiten->LabelAnsicht->Tag += s.argument;
      editorView->ApplyView();
      break;
    case A::EditorZoomDown: FrameMenuZoomBearbeiten->SpeedButtonZoomDownClick(nullptr); break;
    case A::EditorZoomUp: FrameMenuZoomBearbeiten->SpeedButtonZoomUpClick(nullptr); break;
    case A::UserGuide: platform::OpenUserGuide(); break;
    // The first argument asks for the options dialog, whose choices then replace the other four
    // flags.
    case A::Report: DataViewLinks->PrintReport(true, true, true, true, true); break;
    case A::Hardcopy: PrintFormHardcopy(this); break;
    case A::PrinterSettingsHardcopy: PrintPrinterSettings(); break;
    case A::PasteOk: FormEinfuegen->SpeedButtonOKClick(FormEinfuegen->SpeedButtonOK); break;
    case A::PasteCancel: FormEinfuegen->SpeedButtonAbbrechenClick(FormEinfuegen->SpeedButtonAbbrechen); break;
    case A::None: break;
  }
}

bool TForm_Main::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Only key presses and wheel turns are looked at; every other event passes untouched.
  if (type != QEvent::KeyPress && type != QEvent::Wheel) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Events for widgets in other top-level windows are left alone.
  if (!widget || widget->window() != this) return false;
  // Qt offers an unhandled event to each parent in turn; the window looks at
  // it once, when it first arrives.
  const auto* input = static_cast<const QInputEvent*>(event);
  // When a child ignores a key, Qt sends the same event object, with the same timestamp, to each
  // parent in turn. For example, after a field passes a key on to the frame that holds it, the
  // frame is an ancestor of the field, so the event counts as offered again and is skipped.
  const bool offeredAgain = event == lastPreviewed_ && input->timestamp() == lastPreviewedStamp_ &&
                            lastReceiver_ && widget != lastReceiver_ && widget->isAncestorOf(lastReceiver_);
  lastPreviewed_ = event;
  lastPreviewedStamp_ = input->timestamp();
  lastReceiver_ = widget;
  if (offeredAgain) return false;
  const app::Shift shift = app::ShiftOf(input->modifiers(), QApplication::mouseButtons());
  if (type == QEvent::KeyPress) {
    FormKeyDown(static_cast<const QKeyEvent*>(event)->key(), shift);
    // Keys are never consumed, so the focused widget still receives them after the shortcut has
    // run.
    return false;
  }
  const int delta = static_cast<const QWheelEvent*>(event)->angleDelta().y();
  // A turn with no vertical part, such as a purely horizontal scroll, is left to the widget.
  if (delta == 0) return false;
  bool handled = false;
  if (delta < 0)
    FormMouseWheelDown(shift, handled);
  else
    FormMouseWheelUp(shift, handled);
  // A wheel turn that a shortcut used is consumed, so it does not scroll the widget underneath as
  // well.
  return handled;
}

void TForm_Main::PrintFormHardcopy(QWidget* form) { Printing->PrintFormHardcopy(form); }

// With askOptions set, the dialog's choices replace the four flags passed in. Cancelling the
// dialog, or having no dialog, prints nothing.
void TForm_Main::PrintReport(bool askOptions, bool layers, bool parameters, bool notes, bool info) {
  if (askOptions) {
    // Only OK (6) goes on; the blocks are then the dialog's.
    if (!FormRapport || FormRapport->ShowModal() != 6) return;
    layers = FormRapport->IncludeLayers == 1;
    parameters = FormRapport->IncludeParameters == 1;
    notes = FormRapport->IncludeNotes == 1;
    info = FormRapport->IncludeInfo == 1;
  }
  // The info block is included by passing the info form, or left out by passing nullptr.
  Printing->PrintReport(*FrameDaten, {layers, parameters, notes}, info ? FormInfo : nullptr);
}

void TForm_Main::PrintPrinterSettings() { Printing->PrintPrinterSettings(this, FormInfo); }

// The caption is built in the language of the print links.
QString TForm_Main::PageCaption(int page, int pages) const {
  return platform::ToQt(printing::PageCaption(page, pages, PrintLinks->LanguageId()));
}

void TForm_Main::OpenSupportContactPage() { OpenPage(QString::fromLatin1(kSupportSite) + "/support/en/contact/"); }

void TForm_Main::OpenProductSupportPage() {
  OpenPage(QString::fromLatin1(kSupportSite) + "/support/en/printer/tarvik23/");
}

void TForm_Main::OpenMakerHomePages() {
  for (const char* page : kHomePages) OpenPage(QString::fromLatin1(page));
}

// An update that is still unanswered is offered first. Once it has been accepted, the window is
// closed, and FormClose then starts the installer at the end of shutdown.
void TForm_Main::RunPendingUpdate() {
  if (!Form_Update) return;
  if (Form_Update->AcceptedFlag == 0) Form_Update->AskUpdate();
  if (Form_Update->AcceptedFlag == 1) close();
}

int TForm_Main::ShellDeletePath(const std::string& path, bool filesOnly) {
  // The root and start folders are passed as the ones to keep, so no deletion here can remove or
  // empty them or any folder that contains them.
  return app::ShellDeletePath(path, filesOnly, {RootDir, StartDir});
}

int TForm_Main::ShellCopyPath(const std::string& source, const std::string& target, bool filesOnly) {
  return app::ShellCopyPath(source, target, filesOnly);
}

int TForm_Main::SyncToPrinter(const std::string& localPath, const std::string& printerName, bool force) {
  return printerlink::SyncToPrinter(localPath, printerName, force);
}

int TForm_Main::SyncFromPrinter(const std::string& localPath, const std::string& printerName, bool force) {
  return printerlink::SyncFromPrinter(localPath, printerName, force);
}

// Returns true only when the window may close, after the whole shutdown below has run.
bool TForm_Main::FormClose() {
  CloseMenusAndRefresh();
  // The configuration editor and the firmware installer keep the program
  // open while they are shown, without a word: they say what they do.
  if (Form_Editor && Form_Editor->isVisible()) return false;
  if (QWidget* installer = printersettings::ui::OtherPrinterWindows().FirmwareInstaller;
      installer && installer->isVisible())
    return false;
  // Closing is refused while the editor page, the paste dialog or the printer page is shown, or
  // while the data has unsaved changes.
  const bool busyPage = !FrameBearbeiten->isHidden() || DataViewLinks->PasteDialogVisible() ||
                        !FramePrinter->isHidden() || FrameDaten->IsModified();
  if (busyPage) {
    // Pending events are processed first so the window is up to date before the notice appears.
    QCoreApplication::processEvents();
    if (FormMessage)
      FormMessage->ShowNotice(app::kProgramTitle, FormMessage->MsgSaveOrCloseFirst, TFormMessage::kSilver, true);
    return false;
  }
  (void)app::WriteWindowConfig();
  QCoreApplication::processEvents();
  if (FormMessage) FormMessage->ShowBusy(app::kProgramTitle, FormMessage->MsgClosing, TFormMessage::kYellow, false);
  // The closing message stays up for one second before anything else is shut down.
  platform::SleepMs(1000);
  // An update that is ready but not yet answered is offered one last time here.
  if (Form_Update && Form_Update->ReadyFlag == 1 && Form_Update->AcceptedFlag == 0) Form_Update->AskUpdate();
  if (Form_Browser) Form_Browser->close();
  // Their visibility went into the window configuration above.
  if (FormPrinterFernsteuerung) FormPrinterFernsteuerung->close();
  if (FormPrinterSteuerungDiagnose) FormPrinterSteuerungDiagnose->close();
  if (FormPrinterCLI) FormPrinterCLI->close();
  if (FormR12) FormR12->close();
  // The main window is hidden before the closing message and the close sound, so nothing remains
  // on screen while the sound plays.
  hide();
  if (FormMessage) FormMessage->close();
  try {
    const std::string closeSound = SoundDir + "01.wav";
    // Played synchronously, so the sound finishes before the lock is released and the program
    // ends.
    if (std::filesystem::exists(closeSound)) platform::PlaySoundSync(closeSound);
  } catch (const std::exception&) {
    platform::Beep(platform::BeepKind::Stop);
  }
  InstanceMutex.Release();
  // Last: the accepted update's installer, once this program no longer
  // holds its lock and its fetch threads have stopped.
  if (Form_Update && Form_Update->AcceptedFlag == 1) Form_Update->StartInstaller();
  return true;
}

// The printer thread is started only while none exists, so showing the window again does not start
// a second thread.
void TForm_Main::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!PrinterThread) FormShow();
}

void TForm_Main::FormShow() {
  try {
    printerWindows_ = std::make_unique<app::PrinterThreadWindows>(LabelPrinter);
    printerthread::PrinterDisplays().Add(printerWindows_.get());
    printerthread::ThreadEnvironment env;
    // These callbacks read the settings window each time they are called. Without that window,
    // RS-232/USB is on and Bluetooth and simulation are off.
    env.useRs232Usb = [] { return !FormEinstellenPC || FormEinstellenPC->GetUseRS232USB() == 1; };
    env.useBluetooth = [] { return FormEinstellenPC && FormEinstellenPC->GetUseBluetooth() == 1; };
    env.simulation = [] { return FormEinstellenPC && FormEinstellenPC->GetSimulation() == 1; };
    env.tmpDir = TmpDir;
    env.messenger = printerWindows_.get();
    // The transfer desk, the print-data transfer, the service windows and the service tools all
    // belong to the window. The destructor deletes the thread before any of them are destroyed.
    transferDesk_ = std::make_unique<app::TransferDesk>(*this);
    printDataTransfer_ = std::make_unique<printerthread::PrintDataTransfer>(*transferDesk_, TmpDir);
    env.groupTransfer = printDataTransfer_.get();
    serviceWindows_ = std::make_unique<printersettings::ui::ServiceToolWindows>();
    serviceTools_ = std::make_unique<printerthread::ServiceTools>(*serviceWindows_, printerthread::PrinterRequests(),
                                                                  TmpDir);
    env.services = serviceTools_.get();
    PrinterThread = new Thread_Printer(env);
    PrinterThread->Start();
  } catch (const std::exception&) {
    // Any failure while building these objects or starting the thread ends the process with -1.
    platform::EndProcess(-1);  // no printer thread, no program
  }
}

void TForm_Main::closeEvent(QCloseEvent* event) {
  // The application quits only when FormClose agrees. Otherwise the close is ignored and the
  // window stays open.
  if (FormClose()) {
    event->accept();
    QCoreApplication::quit();
  } else {
    event->ignore();
  }
}

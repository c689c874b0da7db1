/*
 * The data page: a title bar, a top bar of buttons that open their menus, and a scrolling list
 * with one row per print text of the loaded group. CreateRows makes the row controls once for all
 * kMaxPrintTexts entries: number, picture, and layer, parameter and note frames. Repaint
 * afterwards only moves, shows or hides them after LayOutRows, and RenderRow redraws one row's
 * content. Selected holds the marked row and ShapeSelector frames it; RowOf maps mouse events on
 * any row control back to their row. Connect supplies the host, editor and menus, which may stay
 * null: each is checked before use.
 */
#include "printdata/ui/TFrameDaten.h"

#include <QScrollBar>

#include "rendering/LayerRendering.h"
#include "rendering/LocalClock.h"
#include "platform/Beep.h"
#include "platform/PcIdentifier.h"
#include "platform/ProcessEnd.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/LanguageTexts.h"
#include "platform/qt/NamedColours.h"
#include "platform/qt/TextCodec.h"
#include "printdata/Copy.h"
#include "printdata/Init.h"
#include "printdata/PrintField.h"
#include "printdata/Protection.h"
#include "printdata/ui/ClickRouting.h"
#include "printdata/ui/TFrameMenuAnsicht.h"
#include "printdata/ui/TFrameMenuBearbeiten.h"
#include "printdata/ui/TFrameMenuOeffnen.h"
#include "printdata/ui/TFrameMenuSchliessen.h"
#include "printdata/ui/TFrameMenuSchutz.h"
#include "printdata/ui/TFrameMenuSpeichern.h"
#include "printdata/ui/Thread_Daten.h"
#include "printdata/ui/ToggleLook.h"

using namespace platform::colours;
using printdata::kMaxPrintTexts;

namespace {

// Heights of the bands stacked from the top: title 32, top bar 64, then an 8 px spacer above the
// list.
constexpr int kTitleHeight = 32;
constexpr int kTopBarHeight = 64;
constexpr int kSpacerHeight = 8;
// Buttons are 88 wide and 96 apart, leaving 8 px gaps: 8, 104, 200 and on to 488.
constexpr int kButtonWidth = 88;
constexpr int kButtonPitch = 96;
// The left group of the top bar ends here (Schutz at 488 + 88, and a gap).
constexpr int kLeftGroupEnd = 584;
// Room the list keeps after its last control (the scroll box's margin).
constexpr int kListMargin = 8;

void ErrorBeep() { platform::Beep(platform::BeepKind::Error); }

// Turns an int index into a std::array subscript without checking its range.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// Builds the fixed controls only; the rows come from CreateRows. The page starts hidden, with an
// initialised empty group and clipboard text.
TFrameDaten::TFrameDaten(QWidget* owner) : QWidget(owner) {
  setObjectName(QStringLiteral("FrameDaten"));
  setFont(platform::VerdanaPx(11));
  platform::SetTextColour(this, kNavy);

  PanelTitel = platform::AddTitleBar(this, TitleNone);
  PanelTitel->setObjectName(QStringLiteral("PanelTitel"));
  PanelTitel->SetHint(QString());
  platform::RegisterText(this, "TitleNone", TitleNone);
  platform::RegisterText(this, "TitleNew", TitleNew);
  PanelTop = new platform::Panel(this);
  PanelTop->setObjectName(QStringLiteral("PanelTop"));
  PanelTop->SetColor(kSilver);

  // Each top-bar button sits on its own panel at `left`; a click calls the given member handler
  // with the button as sender.
  auto add = [this](int left, const char* panelName, const char* buttonName, const QString& caption,
                    platform::Panel*& panel, platform::SpeedButton*& button, void (TFrameDaten::*handler)(QObject*)) {
    platform::AddButtonPanel(PanelTop, QRect(left, 8, kButtonWidth, 48), caption, panel, button);
    panel->setObjectName(QString::fromLatin1(panelName));
    button->setObjectName(QString::fromLatin1(buttonName));
    platform::SpeedButton* b = button;
    connect(b, &QAbstractButton::clicked, this, [this, b, handler] { (this->*handler)(b); });
  };
  add(8, "PanelAnsicht", "SpeedButtonAnsichtDown", QStringLiteral("Ansicht"), PanelAnsicht, SpeedButtonAnsichtDown,
      &TFrameDaten::SpeedButtonAnsichtDownClick);
  add(104, "PanelOeffnen", "SpeedButtonOeffnen", QStringLiteral("Öffnen"), PanelOeffnen, SpeedButtonOeffnen,
      &TFrameDaten::SpeedButtonOeffnenClick);
  add(200, "PanelSpeichern", "SpeedButtonSpeichern", QStringLiteral("Speichern"), PanelSpeichern, SpeedButtonSpeichern,
      &TFrameDaten::SpeedButtonSpeichernClick);
  add(296, "PanelSchliessen", "SpeedButtonSchliessen", QStringLiteral("Schliessen"), PanelSchliessen,
      SpeedButtonSchliessen, &TFrameDaten::SpeedButtonSchliessenClick);
  add(392, "PanelWerkzeug", "SpeedButtonWerkzeug", QStringLiteral("Werkzeug"), PanelWerkzeug, SpeedButtonWerkzeug,
      &TFrameDaten::SpeedButtonWerkzeugClick);
  add(488, "PanelSchutz", "SpeedButtonSchutz", QStringLiteral("Schutz"), PanelSchutz, SpeedButtonSchutz,
      &TFrameDaten::SpeedButtonSchutzClick);
  // These places hold only until the first resizeEvent moves Rapport and Hilfe against the right
  // edge.
  add(608, "PanelRapport", "SpeedButtonRapport", QStringLiteral("Rapport"), PanelRapport, SpeedButtonRapport,
      &TFrameDaten::SpeedButtonRapportClick);
  add(704, "PanelHilfe", "SpeedButtonHilfe", QStringLiteral("?"), PanelHilfe, SpeedButtonHilfe,
      &TFrameDaten::SpeedButtonHilfeClick);

  PanelDumy1 = new platform::Panel(this);
  PanelDumy1->setObjectName(QStringLiteral("PanelDumy1"));
  PanelMain = new platform::Panel(this);
  PanelMain->setObjectName(QStringLiteral("PanelMain"));
  PanelDumy2 = new platform::Panel(this);
  PanelDumy2->setObjectName(QStringLiteral("PanelDumy2"));

  ScrollBoxMain = new QScrollArea(PanelMain);
  ScrollBoxMain->setObjectName(QStringLiteral("ScrollBoxMain"));
  ScrollBoxMain->setFrameShape(QFrame::NoFrame);
  ScrollBoxMain->setFocusPolicy(Qt::NoFocus);
  // The scroll area does not size the list: UpdateListExtent and RenderRow do, so its extent
  // follows the visible rows.
  ScrollBoxMain->setWidgetResizable(false);
  ScrollBoxMain->viewport()->setAutoFillBackground(false);
  ScrollBoxMain->setAutoFillBackground(false);
  ScrollBoxMain->verticalScrollBar()->setSingleStep(16);
  ScrollBoxMain->horizontalScrollBar()->setSingleStep(16);
  list_ = new QWidget;
  list_->setObjectName(QStringLiteral("ScrollBoxMainList"));
  ScrollBoxMain->setWidget(list_);
  // After setWidget, which fills the list's background: the page's colour
  // shows between the rows and around them, as where there is no list.
  list_->setAutoFillBackground(false);
  list_->resize(1, 1);

  // Made before the rows, so that it lies under the row pictures and only
  // its 3 px rim shows around the marked one.
  auto* shape = new platform::Panel(list_);
  shape->SetColor(kNavy);
  ShapeSelector = shape;
  ShapeSelector->setObjectName(QStringLiteral("ShapeSelector"));
  ShapeSelector->hide();

  hide();
  Count = 0;
  Selected = 0;
  printdata::GroupInit(Group);
  printdata::PrintTextInit(Clipboard);
}

TFrameDaten::~TFrameDaten() {
  // The refresher goes first: nothing it draws into may be gone before it.
  Refresher.reset();
  // The rows are children of list_; deleting one removes it from its parent, so the QWidget
  // teardown that runs after this body does not delete it again.
  auto drop = [](auto& controls) {
    for (auto*& c : controls) {
      delete c;
      c = nullptr;
    }
  };
  drop(RowNumbers);
  drop(RowImages);
  drop(RowLayers);
  drop(RowParameters);
  drop(RowNotes);
}

// Stores the host, editor and menus and attaches each menu that is present to this page.
void TFrameDaten::Connect(DataViewHost* host, DataViewEditor* editor, const DataPageMenus& menus) {
  host_ = host;
  editor_ = editor;
  menus_ = menus;
  if (menus_.Ansicht) menus_.Ansicht->Attach(this);
  if (menus_.Bearbeiten) menus_.Bearbeiten->Attach(this);
  if (menus_.Schutz) menus_.Schutz->Attach(this);
  if (menus_.Schliessen) menus_.Schliessen->Attach(this);
  if (menus_.Oeffnen) menus_.Oeffnen->Attach(this);
  if (menus_.Speichern) menus_.Speichern->Attach(this);
}

void TFrameDaten::resizeEvent(QResizeEvent*) {
  const int w = width(), h = height();
  PanelTitel->setGeometry(0, 0, w, kTitleHeight);
  PanelTop->setGeometry(0, kTitleHeight, w, kTopBarHeight);
  // "Rapport" and "?" keep their distance to the right edge, but never slide
  // over the left group: on a narrow page they become narrower instead.
  const int right = w - 8;
  int buttonWidth = kButtonWidth;
  // E.g. width 800: right 792, Rapport at 608 and Hilfe at 704, their first places. At width 700
  // Rapport would start at 508, inside the left group. Both then become (692 - 584 - 8) / 2 = 50
  // wide, with Rapport at 584 and Hilfe at 642, ending at 692; the width never drops below 40.
  int rapport = right - kButtonWidth - kButtonPitch;
  if (rapport < kLeftGroupEnd) {
    buttonWidth = std::max(40, (right - kLeftGroupEnd - 8) / 2);
    rapport = kLeftGroupEnd;
  }
  PanelRapport->setGeometry(rapport, 8, buttonWidth, 48);
  PanelHilfe->setGeometry(rapport + buttonWidth + 8, 8, buttonWidth, 48);
  const int listTop = kTitleHeight + kTopBarHeight + kSpacerHeight;
  PanelDumy1->setGeometry(0, kTitleHeight + kTopBarHeight, w, kSpacerHeight);
  // The list band lies between the two 8 px spacers; its height never goes negative.
  PanelMain->setGeometry(0, listTop, w, std::max(0, h - listTop - kSpacerHeight));
  PanelDumy2->setGeometry(0, h - kSpacerHeight, w, kSpacerHeight);
  ScrollBoxMain->setGeometry(PanelMain->rect());
}

int TFrameDaten::Zoom() const {
  // The zoom step is the view menu's zoom tag, or 2 without a view menu, clamped to the allowed
  // range.
  const int tag = menus_.Ansicht ? menus_.Ansicht->LabelZoom->Tag : 2;
  return std::clamp(tag, printdata::kMinZoom, printdata::kMaxZoom);
}

std::array<bool, printdata::kRowColumnCount> TFrameDaten::Columns() const {
  // Columns come in the order layers, parameters, notes. A tag of 1 means on, and without a view
  // menu all are off.
  if (!menus_.Ansicht) return {false, false, false};
  const TFrameMenuAnsicht* v = menus_.Ansicht;
  return {v->SpeedButtonEbenen->Tag == 1, v->SpeedButtonParameter->Tag == 1, v->SpeedButtonNotizen->Tag == 1};
}

// The visible part of the list, without the scroll bars.
int TFrameDaten::ListHeight() const { return ScrollBoxMain->viewport()->height(); }

// Runs once. It makes kMaxPrintTexts of each row control, hidden and at top 0, and routes their
// mouse handling to RowMouseDown, SelectRow and OpenRow. It then lays them out through Repaint and
// starts the refresher.
void TFrameDaten::CreateRows() {
  if (rowsCreated_) return;
  const int zoom = Zoom();
  FreezeList();
  const auto routeMouse = [this](QWidget* control) {
    control->setCursor(Qt::PointingHandCursor);
    printdata::ui::OnMouse(control, {[this, control](Qt::MouseButton b) { RowMouseDown(control, b); },
                                     [this, control] { SelectRow(control); }, [this, control] { OpenRow(control); }});
  };
  // Picture sizes come from a layout of zero texts without columns; only the sizes are used here,
  // and Repaint sets the places.
  const printdata::RowPlaces places = printdata::LayOutRows(Group, 0, zoom, {false, false, false});
  for (int i = 0; i < kMaxPrintTexts; ++i) {
    auto* l = new QLabel(QString::number(i + 1), list_);
    l->setObjectName(QStringLiteral("RowNumber%1").arg(i + 1));
    l->setGeometry(printdata::kRowNumberLeft, 0, printdata::kRowNumberWidth, printdata::kRowNumberHeight);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setTextFormat(Qt::PlainText);
    l->hide();
    routeMouse(l);
    RowNumbers[At(i)] = l;
  }
  for (int i = 0; i < kMaxPrintTexts; ++i) {
    auto* image = new printdata::ui::RowImage(list_);
    image->setObjectName(QStringLiteral("RowImage%1").arg(i + 1));
    const printdata::RowPlace& p = places[At(i)];
    image->setGeometry(printdata::kRowLeft, 0, p.ImageWidth, p.ImageHeight);
    image->SetPictureSize(p.BitmapWidth, printdata::kPrintFieldRows);
    image->hide();
    routeMouse(image);
    RowImages[At(i)] = image;
  }
  for (int i = 0; i < kMaxPrintTexts; ++i) {
    auto* f = new TFrameDatenEbenen(list_);
    f->move(printdata::kRowLeft, 0);
    f->hide();
    // In the layers frame each layer line takes the clicks, so that ViewOf can tell which layer
    // was hit.
    for (platform::Panel* line : f->PanelEbene) routeMouse(line);
    RowLayers[At(i)] = f;
  }
  for (int i = 0; i < kMaxPrintTexts; ++i) {
    auto* f = new TFrameDatenParameter(list_);
    f->move(printdata::kRowLeft, 0);
    f->hide();
    routeMouse(f);
    RowParameters[At(i)] = f;
  }
  for (int i = 0; i < kMaxPrintTexts; ++i) {
    auto* f = new TFrameDatenNotiz(list_);
    f->move(printdata::kRowLeft, 0);
    f->hide();
    routeMouse(f);
    RowNotes[At(i)] = f;
  }
  // Set before Repaint, which lays out rows only once they exist.
  rowsCreated_ = true;
  Repaint();
  // Started last, once every row control exists.
  Refresher = std::make_unique<Thread_Daten>(*this);
  Refresher->Resume();
}

// Painting of the scroll area stays off until Repaint turns it back on, so a batch of moves shows
// as one update.
void TFrameDaten::FreezeList() { ScrollBoxMain->setUpdatesEnabled(false); }

// Applies the layout for Count texts, the zoom and the columns to every row. Rows the layout does
// not show are hidden, and columns switched off are hidden in every row. The list's extent is then
// recomputed and the marker redrawn.
void TFrameDaten::Repaint() {
  FreezeList();
  if (rowsCreated_) {
    const printdata::RowPlaces places = printdata::LayOutRows(Group, Count, Zoom(), Columns());
    for (int i = 0; i < kMaxPrintTexts; ++i) {
      const printdata::RowPlace& p = places[At(i)];
      RowImages[At(i)]->setGeometry(printdata::kRowLeft, p.ImageTop, p.ImageWidth, p.ImageHeight);
      RowImages[At(i)]->SetPictureSize(p.BitmapWidth, printdata::kPrintFieldRows);
      RowNumbers[At(i)]->move(printdata::kRowNumberLeft, p.NumberTop);
      RowImages[At(i)]->setVisible(p.Shown);
      RowNumbers[At(i)]->setVisible(p.Shown);
      const std::array<QWidget*, printdata::kRowColumnCount> columns = {RowLayers[At(i)], RowParameters[At(i)],
                                                                        RowNotes[At(i)]};
      for (int c = 0; c < printdata::kRowColumnCount; ++c) {
        QWidget* frame = columns[At(c)];
        if (p.ColumnOn[At(c)]) {
          frame->move(printdata::kRowLeft, p.ColumnTop[At(c)]);
          frame->setVisible(p.Shown);
        } else {
          frame->hide();
        }
      }
    }
    UpdateListExtent();
    // Reselecting moves the marker to the row's new geometry and scrolls the row into view.
    if (Selected >= 0 && Selected < kMaxPrintTexts) SelectRow(RowImages[At(Selected)]);
  }
  ScrollBoxMain->setUpdatesEnabled(true);
}

// Sizes the list to the bounding box of its visible children plus the margin. E.g. a lowest
// visible control ending at y 940 gives a height of 948; hidden rows and a hidden marker add
// nothing.
void TFrameDaten::UpdateListExtent() {
  int right = 0, bottom = 0;
  for (QObject* o : list_->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isHidden()) continue;
    right = std::max(right, w->x() + w->width());
    bottom = std::max(bottom, w->y() + w->height());
  }
  list_->resize(right + kListMargin, bottom + kListMargin);
}

// Loads the text into work_ and its layer pictures into images_ at the current local time. The
// composed picture is shown at zoom scale, and the row's layer summaries, parameters and note are
// filled in. The refresher then learns when the row was drawn.
void TFrameDaten::RenderRow(int index) {
  if (!rowsCreated_ || index < 0 || index >= kMaxPrintTexts) return;
  const editor::LocalDateTime now = editor::LocalNow();
  editor::LoadAndRender(&Group.Texts[At(index)], work_, images_, now);
  printdata::ui::RowImage* image = RowImages[At(index)];
  image->SetPicture(editor::ComposeRowImage(images_, work_));
  image->resize(editor::RowImageControlWidth(work_, Zoom()), printdata::kPrintFieldRows * Zoom());
  // Without an editor, titles and summaries use default-constructed words.
  const editor::RowWords words = editor_ ? editor_->RowWords() : editor::RowWords{};
  TFrameDatenEbenen* layers = RowLayers[At(index)];
  layers->ShowTitles(words.LayerTitles);
  for (int n = 0; n < printdata::kLayerCount; ++n)
    layers->LabelEbene[At(n)]->setText(platform::ToQt(editor::LayerSummary(work_.Layers[At(n)], words.Summaries)));
  RowParameters[At(index)]->ShowTitles(words.ParameterTitles);
  RowParameters[At(index)]->ShowValues(editor::RowParameters(work_.Parameters.X1));
  RowNotes[At(index)]->ShowNote(work_.Note);
  if (Refresher) Refresher->Decisions().RowDrawn(index, MomentOf(now));
  // A wider picture may widen the list; narrowing waits for the next layout.
  const int right = image->x() + image->width() + kListMargin;
  if (!image->isHidden() && right > list_->width()) list_->resize(right, list_->height());
}

// The row of any row control, layer lines included; -1 for null, unknown controls or before the
// rows exist.
int TFrameDaten::RowOf(const QWidget* control) const {
  if (!control || !rowsCreated_) return -1;
  for (int i = 0; i < kMaxPrintTexts; ++i) {
    const std::size_t n = At(i);
    if (control == RowNumbers[n] || control == RowImages[n] || control == RowParameters[n] || control == RowNotes[n])
      return i;
    for (const platform::Panel* line : RowLayers[n]->PanelEbene)
      if (control == line) return i;
  }
  return -1;
}

// The editor view a control of the selected row asks for: n for layer line n, 5 for the
// parameters, 6 for the note, else the start view. OpenRow selects first, so the clicked row is
// the selected one.
int TFrameDaten::ViewOf(const QWidget* control) const {
  if (!rowsCreated_ || Selected < 0 || Selected >= kMaxPrintTexts) return DataViewEditor::kStartView;
  const std::size_t s = At(Selected);
  for (int n = 0; n < printdata::kLayerCount; ++n)
    if (control == RowLayers[s]->PanelEbene[At(n)]) return n;
  if (control == RowParameters[s]) return 5;
  if (control == RowNotes[s]) return 6;
  return DataViewEditor::kStartView;
}

// Menu frames close even for an unknown control. The row's number turns bold, the previous one's
// plain, and the marker is placed 3 px around its picture. With no texts the marker stays hidden;
// otherwise the list scrolls just enough to show the row.
void TFrameDaten::SelectRow(QWidget* control) {
  if (host_) host_->HideMenuFrames();
  const int i = RowOf(control);
  if (i < 0) return;
  auto setBold = [](QLabel* l, bool bold) {
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
  };
  if (Selected >= 0 && Selected < kMaxPrintTexts) setBold(RowNumbers[At(Selected)], false);
  Selected = i;
  setBold(RowNumbers[At(i)], true);
  const QRect image = RowImages[At(i)]->geometry();
  ShapeSelector->setGeometry(image.adjusted(-3, -3, 3, 3));
  if (Count <= 0) {
    // The list shrinks with the marker gone: no scroll range is left over.
    ShapeSelector->hide();
    UpdateListExtent();
    return;
  }
  ShapeSelector->show();
  UpdateListExtent();
  QScrollBar* bar = ScrollBoxMain->verticalScrollBar();
  const int v = bar->value();
  const std::array<bool, printdata::kRowColumnCount> columns = Columns();
  const QWidget* last = ShapeSelector;
  // The row ends at the last column switched on, checked from notes back to layers; with none it
  // ends at the marker.
  if (columns[printdata::kColumnNotes])
    last = RowNotes[At(i)];
  else if (columns[printdata::kColumnParameters])
    last = RowParameters[At(i)];
  else if (columns[printdata::kColumnLayers])
    last = RowLayers[At(i)];
  const int top = ShapeSelector->y() - v;
  const int bottom = last->y() + last->height() - v;
  // E.g. scroll value 200 with the marker at y 150 gives top -50, which scrolls to 150. With the
  // row ending at 900 in a view 600 high, bottom is 700 and the list scrolls to 300; the top takes
  // precedence.
  if (top < 0)
    bar->setValue(v + top);
  else if (bottom > ListHeight())
    bar->setValue(v + bottom - ListHeight());
}

// Nothing opens while the paste dialog is showing; any exception from selecting or opening ends in
// an error beep.
void TFrameDaten::OpenRow(QWidget* control) {
  try {
    if (host_) host_->HideMenuFrames();
    SelectRow(control);
    if (host_ && host_->PasteDialogVisible()) return;
    const int view = ViewOf(control);
    IdleStep();
    OpenInEditor(view);
    IdleStep();
  } catch (...) {
    ErrorBeep();
  }
}

// Hides the page and opens the selected text under a title like "Bearbeiten - group title [3]" for
// Selected 2. If nothing opens, the page comes back and false is returned.
bool TFrameDaten::OpenInEditor(int view) {
  HidePage();
  bool opened = false;
  if (Selected >= 0 && Selected < kMaxPrintTexts && editor_) {
    const QString editCaption =
        menus_.Bearbeiten ? menus_.Bearbeiten->SpeedButtonBearbeiten->Caption() : QStringLiteral("Bearbeiten");
    const QString title = QStringLiteral("%1 - %2 [%3]").arg(editCaption, PanelTitel->Caption()).arg(Selected + 1);
    opened = editor_->OpenInEditor(Group.Texts[At(Selected)], title, view);
  }
  if (!opened) {
    ShowPage();
    return false;
  }
  if (Refresher) Refresher->Decisions().EditorOpened();
  return true;
}

// Returns to the no-data state: title and hint cleared, not modified, an empty group, the first
// row selected and the list laid out for zero texts.
void TFrameDaten::CloseData() {
  PanelTitel->SetCaption(TitleNone);
  PanelTitel->SetHint(QString());
  FreezeList();
  SetModified(false);
  printdata::GroupInit(Group);
  Selected = 0;
  Count = 0;
  Repaint();
}

// Indexes out of range are ignored.
void TFrameDaten::StoreEditedText(int index, const printdata::PrintText& text) {
  if (index < 0 || index >= kMaxPrintTexts) return;
  printdata::PrintTextCopy(text, Group.Texts[At(index)]);
  RenderRow(index);
  // After the drawing, so that the marker takes the picture's new width.
  SelectRow(RowImages[At(index)]);
}

// Any button closes the menu frames. A right click also selects the row and, unless the paste
// dialog is showing, opens the edit menu on top.
void TFrameDaten::RowMouseDown(QWidget* control, Qt::MouseButton button) {
  if (host_) host_->HideMenuFrames();
  if (button != Qt::RightButton) return;
  SelectRow(control);
  if (host_ && host_->PasteDialogVisible()) return;
  IdleStep();
  if (menus_.Bearbeiten) {
    menus_.Bearbeiten->show();
    menus_.Bearbeiten->raise();
  }
}

void TFrameDaten::SetModified(bool modified) {
  modified_ = modified;
  // The save button's look shows whether there are unsaved changes.
  printdata::ui::SetToggleLook(PanelSpeichern, SpeedButtonSpeichern, modified);
}

void TFrameDaten::ShowPage() { show(); }

void TFrameDaten::HidePage() { hide(); }

// The protection value is a bit set: bit 0 layers, bit 1 parameters, bit 2 notes, so 5 protects
// layers and notes. Each of these accessors returns 0 or 1.
int TFrameDaten::LayersProtected() const { return printdata::ProtectionValue(Group.Protection) & 1; }

int TFrameDaten::ParametersProtected() const { return (printdata::ProtectionValue(Group.Protection) >> 1) & 1; }

int TFrameDaten::NotesProtected() const { return (printdata::ProtectionValue(Group.Protection) >> 2) & 1; }

bool TFrameDaten::AnyProtected() const { return printdata::ProtectionValue(Group.Protection) != 0; }

void TFrameDaten::ShowProtection() {
  if (menus_.Schutz) menus_.Schutz->ShowFlags(printdata::ProtectionValue(Group.Protection));
}

// Buttons are enabled when at least one text is loaded, except Öffnen, which is always enabled.
// The edit menu gets the count and whether protection applies: operating mode 0 with any
// protection bit set.
void TFrameDaten::ApplyIdleState() {
  const bool data = Count >= 1;
  SpeedButtonAnsichtDown->setEnabled(data);
  SpeedButtonOeffnen->setEnabled(true);
  SpeedButtonSpeichern->setEnabled(data);
  SpeedButtonSchliessen->setEnabled(data);
  SpeedButtonWerkzeug->setEnabled(data);
  SpeedButtonSchutz->setEnabled(data);
  SpeedButtonRapport->setEnabled(data);
  ShowProtection();
  if (menus_.Bearbeiten)
    menus_.Bearbeiten->ApplyEnabledStates(Count, host_ && host_->OperatingMode() == 0 && AnyProtected());
}

void TFrameDaten::IdleStep() {
  if (host_) host_->CloseMenusAndRefresh();
}

void TFrameDaten::ToggleMenu(platform::SpeedButton* button, QWidget* menu) {
  // repaint draws the button at once, before the host step runs.
  button->repaint();
  // The state is read before IdleStep, so a menu that was open is not shown again by a second
  // click on its button.
  const bool wasOpen = menu && !menu->isHidden();
  IdleStep();
  if (wasOpen || !menu) return;
  menu->show();
  menu->raise();
}

void TFrameDaten::SpeedButtonAnsichtDownClick(QObject*) { ToggleMenu(SpeedButtonAnsichtDown, menus_.Ansicht); }
void TFrameDaten::SpeedButtonOeffnenClick(QObject*) { ToggleMenu(SpeedButtonOeffnen, menus_.Oeffnen); }
void TFrameDaten::SpeedButtonSpeichernClick(QObject*) { ToggleMenu(SpeedButtonSpeichern, menus_.Speichern); }
void TFrameDaten::SpeedButtonSchliessenClick(QObject*) { ToggleMenu(SpeedButtonSchliessen, menus_.Schliessen); }
void TFrameDaten::SpeedButtonWerkzeugClick(QObject*) { ToggleMenu(SpeedButtonWerkzeug, menus_.Bearbeiten); }
void TFrameDaten::SpeedButtonSchutzClick(QObject*) { ToggleMenu(SpeedButtonSchutz, menus_.Schutz); }

void TFrameDaten::SpeedButtonRapportClick(QObject*) {
  SpeedButtonRapport->repaint();
  IdleStep();
  // Asks the host for the report with every flag set.
  if (host_) host_->PrintReport(true, true, true, true, true);
  IdleStep();
}

void TFrameDaten::SpeedButtonHilfeClick(QObject*) {
  SpeedButtonHilfe->repaint();
  IdleStep();
  if (host_) host_->ShowQuickHelp();
}

std::uint32_t TFrameDaten::PcIdentifier() { return platform::PcIdentifier(); }

// Lets pending events run and shows the restart notice from the catalogue. EndProcess(-1) then
// ends the process with status 255 and never returns.
void TerminateWithMessage(DataViewHost& host) {
  host.ProcessMessages();
  host.ShowNotice(QStringLiteral("Tarvik23 - Osmek AG"), host.CatalogueText(DataViewHost::kMsgRestart), kSilver);
  platform::EndProcess(-1);
}

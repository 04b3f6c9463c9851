// The main window's controls, menus and tab order, at their designed sizes.
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QVBoxLayout>

#include "app/main_window.h"
#include "app/program_icon.h"
#include "app/program_identity.h"

namespace gw::app {
namespace {

// The designed outer bounds belong to a window with a 4-pixel frame and a 19-pixel
// caption, so its client area, menu bar included, is 549 x 366: the left panel
// 225 wide and the board's panel 324.
constexpr QPoint kWindowPosition{168, 177};
constexpr int kFrameWidth = 4;
constexpr int kCaptionHeight = 19;
constexpr QSize kOuterSize{557, 393};
constexpr QSize kClientSize{kOuterSize.width() - 2 * kFrameWidth,
                            kOuterSize.height() - 2 * kFrameWidth - kCaptionHeight};

constexpr int kLeftPanelWidth = 225;
constexpr int kRackAreaHeight = 167;
constexpr int kSplitterWidth = 3;
constexpr int kBlinkIntervalMs = 200;

QFont WindowFont() {
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

QFrame* NewPanel(QWidget* parent, QFrame::Shape shape, QFrame::Shadow shadow) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(shape | shadow);
  panel->setLineWidth(1);
  return panel;
}

// A label at a fixed place, as wide and high as its text needs.
QLabel* NewLabel(const QString& text, QWidget* parent, QPoint at) {
  auto* label = new QLabel(text, parent);
  label->move(at);
  label->adjustSize();
  return label;
}

QAction* AddItem(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {}) {
  QAction* action = menu->addAction(caption);
  action->setShortcut(shortcut);
  return action;
}

}  // namespace

void TForm1::LayOutWindow() {
  setWindowTitle(QLatin1String(kProgramTitle));
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  BuildMenus();
  BuildPopupMenus();

  auto* client = new QWidget(this);
  auto* rows = new QVBoxLayout(client);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  auto* columns = new QHBoxLayout();
  columns->setSpacing(0);
  rows->addLayout(columns, 1);
  setCentralWidget(client);

  BuildLeftPanel();
  BuildBoardPanel();
  BuildStatusBar();
  columns->addWidget(Panel1);
  columns->addWidget(Panel4, 1);
  rows->addWidget(StatusBar1);

  Seiko = new TaggedTimer(this);
  Seiko->setInterval(kBlinkIntervalMs);

  SetTabOrder();
  move(kWindowPosition);
  resize(kClientSize);
}

void TForm1::BuildMenus() {
  File1 = menuBar()->addMenu(QStringLiteral("&File"));
  New1 = AddItem(File1, QStringLiteral("&New"));
  Open1 = AddItem(File1, QStringLiteral("&Open..."));
  Save1 = AddItem(File1, QStringLiteral("&Save"));
  SaveAs1 = AddItem(File1, QStringLiteral("Save &As..."));
  N2 = File1->addSeparator();
  Exit1 = AddItem(File1, QStringLiteral("E&xit"));

  Edit1 = menuBar()->addMenu(QStringLiteral("&Edit"));
  Cut1 = AddItem(Edit1, QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
  Copy1 = AddItem(Edit1, QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
  Paste1 = AddItem(Edit1, QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
  N1 = Edit1->addSeparator();
  PasteSpecial1 = AddItem(Edit1, QStringLiteral("Paste &from &N*th*s*..."));
  PastefromYd1 = AddItem(Edit1, QStringLiteral("Paste from &Y*d**..."));

  Tools1 = menuBar()->addMenu(QStringLiteral("&Tools"));
  EditMode1 = AddItem(Tools1, QStringLiteral("&Edit Mode"), QKeySequence(Qt::Key_F6));
  EditMode1->setCheckable(true);
  EditMode1->setChecked(true);

  Help1 = menuBar()->addMenu(QStringLiteral("&Help"));
  Index1 = AddItem(Help1, QStringLiteral("&Index"));
  About1 = AddItem(Help1, QStringLiteral("&About..."));
}

void TForm1::BuildPopupMenus() {
  PopupMenu1 = new QMenu(this);
  NormalInspect1 = AddItem(PopupMenu1, QStringLiteral("Inspect with &Rack"));
  Fuzzylogic1 = AddItem(PopupMenu1, QStringLiteral("Inspect &Possibilities"));
  Inspectattached1 = AddItem(PopupMenu1, QStringLiteral("Inspect &Attached"));

  popResult = new QMenu(this);
  Solve1 = AddItem(popResult, QStringLiteral("&Solve in board"));
  N4 = popResult->addSeparator();
}

void TForm1::BuildLeftPanel() {
  // Lowered outside and raised inside: an etched edge two pixels wide.
  Panel1 = NewPanel(this, QFrame::Box, QFrame::Sunken);
  Panel1->setFixedWidth(kLeftPanelWidth);
  auto* layout = new QVBoxLayout(Panel1);
  layout->setContentsMargins(2, 2, 2, 2);

  Splitter1 = new QSplitter(Qt::Vertical, Panel1);
  Splitter1->setHandleWidth(kSplitterWidth);
  Splitter1->setOpaqueResize(false);  // a line follows the pointer while dragging
  Splitter1->setChildrenCollapsible(false);
  Splitter1->addWidget(BuildRackArea());
  Splitter1->addWidget(BuildPages());
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({kRackAreaHeight, kOuterSize.height()});
  layout->addWidget(Splitter1);
}

QWidget* TForm1::BuildRackArea() {
  Panel3 = NewPanel(nullptr, QFrame::NoFrame, QFrame::Plain);
  Panel3->setMinimumHeight(1);
  Label1 = NewLabel(QStringLiteral("Rack letters:"), Panel3, {10, 16});
  edRack = new EditBox(Panel3);
  edRack->setGeometry(10, 32, 134, 22);
  Button1 = new QPushButton(QStringLiteral("&Go"), Panel3);
  Button1->setGeometry(160, 30, 55, 25);
  // Drawn as the default button; the window itself gives it the Enter key.
  Button1->setDefault(true);
  rdgFindOptions = new RadioGroup({QStringLiteral("Find words &out of letters of rack"),
                                   QStringLiteral("Find words with &all letters of rack")},
                                  Panel3);
  rdgFindOptions->setGeometry(2, 61, 217, 65);
  return Panel3;
}

QWidget* TForm1::BuildPages() {
  Panel2 = NewPanel(nullptr, QFrame::NoFrame, QFrame::Plain);
  auto* layout = new QVBoxLayout(Panel2);
  layout->setContentsMargins(0, 0, 0, 0);
  PageControl1 = new QTabWidget(Panel2);
  layout->addWidget(PageControl1);

  TabSheet1 = new QWidget();
  auto* results = new QVBoxLayout(TabSheet1);
  results->setContentsMargins(0, 0, 0, 0);
  ResultItems = new ResultModel(ImageList1, this);
  ResultView = new QTreeView(TabSheet1);
  ResultView->setModel(ResultItems);
  ResultView->setRootIsDecorated(false);
  ResultView->setUniformRowHeights(true);
  ResultView->setIconSize(QSize(ImageList::kSide, ImageList::kSide));
  ResultView->setSelectionBehavior(QAbstractItemView::SelectRows);
  ResultView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ResultView->setContextMenuPolicy(Qt::CustomContextMenu);
  // Header clicks sort through the window's own handler, never through the view.
  ResultView->header()->setSectionsClickable(true);
  ResultView->header()->setSectionsMovable(false);
  ResultView->header()->setSortIndicatorShown(false);
  ResultView->header()->setStretchLastSection(false);
  ResultView->header()->resizeSection(0, 75);
  ResultView->header()->resizeSection(1, 65);
  ResultView->header()->resizeSection(2, 65);
  results->addWidget(ResultView);
  PageControl1->addTab(TabSheet1, QStringLiteral("&Results"));
  PageControl1->addTab(BuildDictionaryPage(), QStringLiteral("&Dictionary:"));
  PageControl1->setCurrentWidget(TabSheet1);
  return Panel2;
}

QWidget* TForm1::BuildDictionaryPage() {
  TabSheet4 = new QWidget();
  GroupBox1 = new QGroupBox(TabSheet4);
  GroupBox1->setGeometry(0, 0, 213, 122);
  Label2 = NewLabel(QStringLiteral("Word:"), GroupBox1, {10, 19});
  edFindWord = new EditBox(GroupBox1);
  edFindWord->setGeometry(48, 16, 105, 22);
  Button2 = new QPushButton(QStringLiteral("&Find"), GroupBox1);
  Button2->setGeometry(160, 14, 49, 25);
  lblFindResult = new QLabel(GroupBox1);
  lblFindResult->setGeometry(8, 52, 201, 13);
  lblFindResult->setAlignment(Qt::AlignCenter);
  lblFindResult->setTextFormat(Qt::PlainText);
  return TabSheet4;
}

void TForm1::BuildBoardPanel() {
  Panel4 = NewPanel(this, QFrame::Panel, QFrame::Raised);
  auto* layout = new QVBoxLayout(Panel4);
  layout->setContentsMargins(1, 1, 1, 1);
  board_cells_ = new BoardTableModel(this);
  Board = new BoardView(board_cells_, Panel4);
  QFont bold = WindowFont();
  bold.setBold(true);
  Board->setFont(bold);
  layout->addWidget(Board);
}

void TForm1::BuildStatusBar() {
  StatusBar1 = new StatusBar(this);
  StatusBar1->SetPanelText(kModePanel, QStringLiteral("EDIT"));
}

void TForm1::SetTabOrder() {
  // The pages first, then the rack area, then the board.
  setTabOrder(PageControl1, ResultView);
  setTabOrder(ResultView, edFindWord);
  setTabOrder(edFindWord, Button2);
  setTabOrder(Button2, edRack);
  setTabOrder(edRack, Button1);
  setTabOrder(Button1, rdgFindOptions->Item(0));
  setTabOrder(rdgFindOptions->Item(0), rdgFindOptions->Item(1));
  setTabOrder(rdgFindOptions->Item(1), Board);
}

}  // namespace gw::app

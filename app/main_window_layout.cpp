// The main window's controls, menus and tab order, at their designed sizes.
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/column_fitter.h"
#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app/menu_access_keys.h"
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
constexpr int kRackAreaMargin = 2;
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
  BuildUnseenLine();
  columns->addWidget(ui_->Panel1);
  columns->addWidget(ui_->Panel4, 1);
  rows->addWidget(ui_->StatusBar1);

  ui_->Seiko = new TaggedTimer(this);
  ui_->Seiko->setInterval(kBlinkIntervalMs);
  ui_->UndoStack = new QUndoStack(this);

  SetTabOrder();
  move(kWindowPosition);
  resize(kClientSize);
}

void TForm1::BuildMenus() {
  ui_->File1 = menuBar()->addMenu(QStringLiteral("&File"));
  ui_->New1 = AddItem(ui_->File1, QStringLiteral("&New"));
  ui_->Open1 = AddItem(ui_->File1, QStringLiteral("&Open..."));
  ui_->Save1 = AddItem(ui_->File1, QStringLiteral("&Save"));
  ui_->SaveAs1 = AddItem(ui_->File1, QStringLiteral("Save &As..."));
  ui_->N2 = ui_->File1->addSeparator();
  ui_->Exit1 = AddItem(ui_->File1, QStringLiteral("E&xit"));

  ui_->Edit1 = menuBar()->addMenu(QStringLiteral("&Edit"));
  ui_->Undo1 = AddItem(ui_->Edit1, QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  ui_->Redo1 = AddItem(ui_->Edit1, QStringLiteral("&Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y));
  ui_->N3 = ui_->Edit1->addSeparator();
  ui_->Cut1 = AddItem(ui_->Edit1, QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
  ui_->Copy1 = AddItem(ui_->Edit1, QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
  ui_->Paste1 = AddItem(ui_->Edit1, QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
  ui_->N1 = ui_->Edit1->addSeparator();
  ui_->PasteSpecial1 = AddItem(ui_->Edit1, QStringLiteral("Paste &from &N*th*s*..."));
  ui_->PastefromYd1 = AddItem(ui_->Edit1, QStringLiteral("Paste from &Y*d**..."));
  AcceptEveryAccessKey(*ui_->Edit1);

  ui_->Tools1 = menuBar()->addMenu(QStringLiteral("&Tools"));
  ui_->EditMode1 = AddItem(ui_->Tools1, QStringLiteral("&Edit Mode"), QKeySequence(Qt::Key_F6));
  ui_->EditMode1->setCheckable(true);
  ui_->EditMode1->setChecked(true);
  ui_->BestMoves1 = AddItem(ui_->Tools1, QStringLiteral("Best &Moves"), QKeySequence(Qt::Key_F9));
  ui_->BestMoves1->setEnabled(false);  // until the rack holds a tile
  BuildWordListMenu();

  ui_->Help1 = menuBar()->addMenu(QStringLiteral("&Help"));
  ui_->Index1 = AddItem(ui_->Help1, QStringLiteral("&Index"));
  ui_->About1 = AddItem(ui_->Help1, QStringLiteral("&About..."));
}

void TForm1::BuildPopupMenus() {
  ui_->PopupMenu1 = new QMenu(this);
  ui_->NormalInspect1 = AddItem(ui_->PopupMenu1, QStringLiteral("Inspect with &Rack"));
  ui_->Fuzzylogic1 = AddItem(ui_->PopupMenu1, QStringLiteral("Inspect &Possibilities"));
  ui_->Inspectattached1 = AddItem(ui_->PopupMenu1, QStringLiteral("Inspect &Attached"));

  ui_->popResult = new QMenu(this);
  ui_->Solve1 = AddItem(ui_->popResult, QStringLiteral("&Solve in board"));
  ui_->N4 = ui_->popResult->addSeparator();
}

void TForm1::BuildLeftPanel() {
  // Lowered outside and raised inside: an etched edge two pixels wide.
  ui_->Panel1 = NewPanel(this, QFrame::Box, QFrame::Sunken);
  ui_->Panel1->setFixedWidth(kLeftPanelWidth);
  // The two bevels are the frame, so the rack area inside is 221 wide.
  auto* layout = new QVBoxLayout(ui_->Panel1);
  layout->setContentsMargins(0, 0, 0, 0);

  ui_->Splitter1 = new QSplitter(Qt::Vertical, ui_->Panel1);
  ui_->Splitter1->setHandleWidth(kSplitterWidth);
  ui_->Splitter1->setOpaqueResize(false);  // a line follows the pointer while dragging
  ui_->Splitter1->setChildrenCollapsible(false);
  ui_->Splitter1->addWidget(BuildRackArea());
  ui_->Splitter1->addWidget(BuildPages());
  // A window that shrinks takes the height from the pages; the rack area keeps its own.
  ui_->Splitter1->setStretchFactor(0, 0);
  ui_->Splitter1->setStretchFactor(1, 1);
  ui_->Splitter1->setSizes({kRackAreaHeight, kOuterSize.height()});
  layout->addWidget(ui_->Splitter1);
}

QWidget* TForm1::BuildRackArea() {
  ui_->Panel3 = NewPanel(nullptr, QFrame::NoFrame, QFrame::Plain);
  ui_->Label1 = NewLabel(QStringLiteral("Rack letters:"), ui_->Panel3, {10, 16});
  ui_->edRack = new EditBox(ui_->Panel3);
  ui_->edRack->setGeometry(10, 32, 134, 22);
  ui_->Button1 = new QPushButton(QStringLiteral("&Go"), ui_->Panel3);
  ui_->Button1->setGeometry(160, 30, 55, 25);
  // Drawn as the default button; the window itself gives it the Enter key.
  ui_->Button1->setDefault(true);
  ui_->rdgFindOptions = new RadioGroup({QStringLiteral("Find words &out of letters of rack"),
                                        QStringLiteral("Find words with &all letters of rack")},
                                       ui_->Panel3);
  ui_->rdgFindOptions->setGeometry(2, 61, 217, 65);
  // Neither the splitter nor a small window hides the rack box, Go or the options.
  ui_->Panel3->setMinimumHeight(ui_->rdgFindOptions->geometry().bottom() + 1 + kRackAreaMargin);
  return ui_->Panel3;
}

QWidget* TForm1::BuildPages() {
  ui_->Panel2 = NewPanel(nullptr, QFrame::NoFrame, QFrame::Plain);
  auto* layout = new QVBoxLayout(ui_->Panel2);
  layout->setContentsMargins(0, 0, 0, 0);
  ui_->PageControl1 = new QTabWidget(ui_->Panel2);
  layout->addWidget(ui_->PageControl1);

  ui_->TabSheet1 = new QWidget();
  auto* results = new QVBoxLayout(ui_->TabSheet1);
  results->setContentsMargins(0, 0, 0, 0);
  ui_->ResultItems = new ResultModel(ImageList1, this);
  ui_->ResultView = new QTreeView(ui_->TabSheet1);
  ui_->ResultView->setModel(ui_->ResultItems);
  ui_->ResultView->setRootIsDecorated(false);
  ui_->ResultView->setUniformRowHeights(true);
  ui_->ResultView->setIconSize(QSize(ImageList::kSide, ImageList::kSide));
  ui_->ResultView->setSelectionBehavior(QAbstractItemView::SelectRows);
  ui_->ResultView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ui_->ResultView->setContextMenuPolicy(Qt::CustomContextMenu);
  // Header clicks sort through the window's own handler, never through the view.
  ui_->ResultView->header()->setSectionsClickable(true);
  ui_->ResultView->header()->setSectionsMovable(false);
  ui_->ResultView->header()->setSortIndicatorShown(false);
  ui_->ResultView->header()->setStretchLastSection(false);
  ui_->ResultView->header()->resizeSection(0, 75);
  ui_->ResultView->header()->resizeSection(1, 65);
  ui_->ResultView->header()->resizeSection(2, 65);
  // Whole words show in the Word column, however long; a width the user gives it stays.
  new ColumnFitter(*ui_->ResultView, 0);
  results->addWidget(ui_->ResultView);
  ui_->PageControl1->addTab(ui_->TabSheet1, QStringLiteral("&Results"));
  ui_->PageControl1->addTab(BuildDictionaryPage(), QStringLiteral("&Dictionary:"));
  ui_->PageControl1->addTab(BuildMovesPage(), QStringLiteral("&Moves"));
  ui_->PageControl1->setCurrentWidget(ui_->TabSheet1);
  // The pages give up their rows before the rack area gives up any height; their
  // tabs stay in sight.
  ui_->Panel2->setMinimumHeight(ui_->PageControl1->tabBar()->sizeHint().height());
  return ui_->Panel2;
}

QWidget* TForm1::BuildMovesPage() {
  ui_->TabSheet2 = new QWidget();
  auto* layout = new QVBoxLayout(ui_->TabSheet2);
  layout->setContentsMargins(0, 0, 0, 0);
  ui_->MoveItems = new MoveModel(ImageList1, this);
  ui_->MoveList = new MoveView(ui_->TabSheet2);
  ui_->MoveList->setModel(ui_->MoveItems);
  ui_->MoveList->setIconSize(QSize(ImageList::kSide, ImageList::kSide));
  // Narrow enough to fit beside the vertical scroll bar without a horizontal one.
  const int widths[MoveModel::kColumnCount] = {70, 40, 34, 50};
  for (int column = 0; column < MoveModel::kColumnCount; ++column)
    ui_->MoveList->header()->resizeSection(column, widths[column]);
  layout->addWidget(ui_->MoveList);
  return ui_->TabSheet2;
}

QWidget* TForm1::BuildDictionaryPage() {
  ui_->TabSheet4 = new QWidget();
  ui_->GroupBox1 = new QGroupBox(ui_->TabSheet4);
  ui_->GroupBox1->setGeometry(0, 0, 213, 122);
  ui_->Label2 = NewLabel(QStringLiteral("Word:"), ui_->GroupBox1, {10, 19});
  ui_->edFindWord = new EditBox(ui_->GroupBox1);
  ui_->edFindWord->setGeometry(48, 16, 105, 22);
  // Alt+F belongs to the File menu, so the lookup answers to Alt+I.
  ui_->Button2 = new QPushButton(QStringLiteral("F&ind"), ui_->GroupBox1);
  ui_->Button2->setGeometry(160, 14, 49, 25);
  ui_->lblFindResult = new QLabel(ui_->GroupBox1);
  ui_->lblFindResult->setGeometry(8, 52, 201, 13);
  ui_->lblFindResult->setAlignment(Qt::AlignCenter);
  ui_->lblFindResult->setTextFormat(Qt::PlainText);
  // The list the lookup searches: its name, and its word count below.
  ui_->lblWordList = new QLabel(ui_->GroupBox1);
  ui_->lblWordList->setGeometry(8, 78, 201, 28);
  ui_->lblWordList->setAlignment(Qt::AlignCenter);
  ui_->lblWordList->setTextFormat(Qt::PlainText);
  return ui_->TabSheet4;
}

void TForm1::BuildBoardPanel() {
  ui_->Panel4 = NewPanel(this, QFrame::Panel, QFrame::Raised);
  auto* layout = new QVBoxLayout(ui_->Panel4);
  layout->setContentsMargins(1, 1, 1, 1);
  board_cells_ = new BoardTableModel(this);
  ui_->Board = new BoardView(board_cells_, ui_->Panel4);
  QFont bold = WindowFont();
  bold.setBold(true);
  ui_->Board->SetLetterFont(bold);
  layout->addWidget(ui_->Board);
}

void TForm1::BuildStatusBar() {
  ui_->StatusBar1 = new StatusBar(this);
  ui_->StatusBar1->SetPanelText(kModePanel, QStringLiteral("EDIT"));
}

void TForm1::SetTabOrder() {
  // The pages first, then the rack area, then the board.
  setTabOrder(ui_->PageControl1, ui_->ResultView);
  setTabOrder(ui_->ResultView, ui_->edFindWord);
  setTabOrder(ui_->edFindWord, ui_->Button2);
  setTabOrder(ui_->Button2, ui_->edRack);
  setTabOrder(ui_->edRack, ui_->Button1);
  setTabOrder(ui_->Button1, ui_->rdgFindOptions->Item(0));
  setTabOrder(ui_->rdgFindOptions->Item(0), ui_->rdgFindOptions->Item(1));
  setTabOrder(ui_->rdgFindOptions->Item(1), ui_->Board);
  // Typing goes into the rack box from the start.
  ui_->edRack->setFocus(Qt::OtherFocusReason);
}

}  // namespace gw::app

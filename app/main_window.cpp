/*
 * Builds the main window, connects its commands and events to their handlers and runs its open and
 * close steps. Every bound handler runs through Guarded, so a CommandError it throws goes to the
 * error display and does not escape the signal. FormCreate loads the dictionary at once but leaves
 * building the engines to the first turn of the event loop. WaitForEngines runs nested event loops
 * until a build is ready or the window is closing. The small accessors pass straight through to
 * the controls held in MainWindowUi.
 */
#include "app/main_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>

#include "app/error_display.h"
#include "app/main_window_ui.h"
#include "app/program_identity.h"

namespace gw::app {

TForm1::TForm1(const QString& program_dir, UiServices& services, DictionaryLoader load,
               QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<MainWindowUi>()),
      services_(services),
      load_(std::move(load)) {
  // AppDir is made absolute and given a trailing '/', so a file name can be appended to it
  // directly: a relative "." becomes the absolute current folder plus "/".
  AppDir = QDir(program_dir).absolutePath();
  if (!AppDir.endsWith('/')) AppDir += '/';
  // Parented to the window, so Qt destroys the builder with it.
  engines_ = new EngineBuilder(this);
  // The layout must come first: WireCommands reads the controls it creates, and FormCreate needs
  // the menus it fills.
  LayOutWindow();
  WireCommands();
  // Guarded so that a dictionary that cannot be loaded is reported instead of escaping the
  // constructor.
  Guarded([this] { FormCreate(); });
}

TForm1::~TForm1() {
  FormDestroy();
}

void TForm1::StartBlink() {
  // Each timeout of Seiko runs SeikoTimer, which toggles status panel 0 between BlinkText and
  // empty.
  ui_->Seiko->start();
}

void TForm1::StopBlink() {
  ui_->Seiko->stop();
}

void TForm1::SetStatusText(int panel, const QString& text) {
  ui_->StatusBar1->SetPanelText(panel, text);
}

QString TForm1::StatusText(int panel) const {
  return ui_->StatusBar1->PanelText(panel);
}

BoardTableModel& TForm1::BoardCells() const {
  return ui_->Board->Cells();
}

Selection TForm1::BoardSelection() const {
  return ui_->Board->CurrentSelection();
}

void TForm1::SetBoardSelection(const Selection& selection) {
  ui_->Board->SetSelection(selection);
}

template <class Command>
void TForm1::Guarded(Command&& command) {
  RunGuarded(services_, std::forward<Command>(command));
}

template <class Sender, class Signal>
void TForm1::Bind(Sender* sender, Signal signal, void (TForm1::*handler)()) {
  // The lambda takes no arguments, so Qt drops the signal's own ones, such as the checked flag of
  // QAction::triggered.
  connect(sender, signal, this,
          [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
}

void TForm1::WireCommands() {
  Bind(ui_->New1, &QAction::triggered, &TForm1::New1Click);
  Bind(ui_->Open1, &QAction::triggered, &TForm1::Open1Click);
  Bind(ui_->Save1, &QAction::triggered, &TForm1::Save1Click);
  Bind(ui_->SaveAs1, &QAction::triggered, &TForm1::SaveAs1Click);
  Bind(ui_->Exit1, &QAction::triggered, &TForm1::Exit1Click);
  Bind(ui_->Cut1, &QAction::triggered, &TForm1::Cut1Click);
  Bind(ui_->Copy1, &QAction::triggered, &TForm1::Copy1Click);
  Bind(ui_->Paste1, &QAction::triggered, &TForm1::Paste1Click);
  Bind(ui_->PasteSpecial1, &QAction::triggered, &TForm1::PasteSpecial1Click);
  Bind(ui_->PastefromYd1, &QAction::triggered, &TForm1::PastefromYd1Click);
  Bind(ui_->EditMode1, &QAction::triggered, &TForm1::EditMode1Click);
  Bind(ui_->BestMoves1, &QAction::triggered, &TForm1::BestMoves1Click);
  Bind(ui_->Undo1, &QAction::triggered, &TForm1::Undo1Click);
  Bind(ui_->Redo1, &QAction::triggered, &TForm1::Redo1Click);
  Bind(ui_->Solve1, &QAction::triggered, &TForm1::Solve1Click);
  Bind(ui_->edRack, &QLineEdit::textChanged, &TForm1::UpdateBestMovesEnabled);
  // One connection serves every word list item; the item's data holds the path of its list.
  connect(ui_->WordListItems, &QActionGroup::triggered, this,
          [this](QAction* item) { Guarded([&] { WordListItemClick(item->data().toString()); }); });
  Bind(ui_->OtherFile1, &QAction::triggered, &TForm1::OtherFile1Click);
  Bind(ui_->Index1, &QAction::triggered, &TForm1::Index1Click);
  Bind(ui_->About1, &QAction::triggered, &TForm1::About1Click);
  Bind(ui_->NormalInspect1, &QAction::triggered, &TForm1::NormalInspect1Click);
  Bind(ui_->Fuzzylogic1, &QAction::triggered, &TForm1::Fuzzylogic1Click);
  Bind(ui_->Inspectattached1, &QAction::triggered, &TForm1::Inspectattached1Click);
  Bind(ui_->Button1, &QPushButton::clicked, &TForm1::Button1Click);
  Bind(ui_->Button2, &QPushButton::clicked, &TForm1::Button2Click);
  Bind(ui_->Board, &BoardView::menuKeyPressed, &TForm1::BoardMenuKey);
  Bind(ui_->Seiko, &QTimer::timeout, &TForm1::SeikoTimer);
  Bind(ui_->edRack, &EditBox::exited, &TForm1::edRackExit);
  Bind(ui_->edFindWord, &EditBox::exited, &TForm1::edFindWordExit);
  connect(ui_->Board, &BoardView::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) {
            Guarded([&] { BoardMouseDown(button, shift, pos); });
          });
  connect(ui_->ResultView, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
    Guarded([&] {
      // The position comes in viewport coordinates and is mapped to screen coordinates for the
      // popup.
      services_.PopupMenu(*ui_->popResult, ui_->ResultView->viewport()->mapToGlobal(pos));
    });
  });
  connect(ui_->ResultView->header(), &QHeaderView::sectionClicked, this,
          [this](int column) { Guarded([&] { ResultViewColumnClick(column); }); });
  WireMovesPage();
  // board_cells_ has to be set by now; Qt makes no connection from a null sender.
  connect(board_cells_, &BoardTableModel::cellEdited, this,
          [this](int column, int row, const QString& before, const QString& after) {
            Guarded([&] { RecordCellEdit(column, row, before, after); });
          });
  // Steps recorded against the old cells mean nothing on a new board.
  connect(board_cells_, &BoardTableModel::boardReplaced, ui_->UndoStack, &QUndoStack::clear);
  ui_->Board->SetDrawCellHandler(
      [this](QPainter& canvas, int column, int row, const QRect& rect, bool selected) {
        BoardDrawCell(canvas, column, row, rect, selected);
      });
  ui_->Board->SetEditMaskHandler(
      [this](int column, int row) { return BoardGetEditMask(column, row); });
}

void TForm1::FormCreate() {
  const QString path = StartupWordListPath();
  // The path goes to the loader in the file system's 8-bit encoding.
  std::optional<Dictionary> loaded = load_(QFile::encodeName(path).toStdString());
  // Thrown into the Guarded call of the constructor, which shows the message with the platform's
  // own separators.
  if (!loaded)
    throw CommandError("Cannot open file " + QDir::toNativeSeparators(path).toStdString());
  dictionary_ = std::move(*loaded);
  WordListFile = path;
  FillWordListMenu();
  ShowWordListName();
  FileName.clear();
  SetCaptionFileName(QStringLiteral("untitled"));
  // Selected cells start in the active palette's highlight colour; EditMode1Click switches it to
  // red or blue later.
  SelColor = palette().color(QPalette::Active, QPalette::Highlight);
  // Once the window is up: building the engines must not hold up its showing.
  QTimer::singleShot(0, this, [this] { DictionaryChanged(); });
}

void TForm1::DictionaryChanged() {
  engines_->Restart(dictionary_);
}

std::shared_ptr<const SearchEngines> TForm1::WaitForEngines() {
  // Starts a build only when none is ready and none is running, so a build already under way is
  // not restarted.
  if (engines_->Ready() == nullptr && !engines_->Building()) DictionaryChanged();
  // Each nested loop lasts until the next built signal, and the conditions are checked again after
  // it, until engines are ready or the window is closing.
  while (engines_->Ready() == nullptr && !closing_) {
    QEventLoop loop;
    connect(engines_, &EngineBuilder::built, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return engines_->Ready();
}

void TForm1::SetCaptionFileName(const QString& name) {
  setWindowTitle(QLatin1String(kProgramTitle) + QStringLiteral(" [") + name + QStringLiteral("]"));
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Set before FormClose so that loops checking closing_ end.
  closing_ = true;
  Guarded([this] { FormClose(); });
  // The close is always accepted; nothing in this handler can refuse it.
  event->accept();
}

void TForm1::FormClose() {
  ui_->ResultItems->Clear();
  // The blink is stopped only when it is running.
  if (ui_->Seiko->isActive()) StopBlink();
}

void TForm1::FormDestroy() {
  // Replacing the dictionary with an empty one frees its word list and text while the window is
  // being torn down.
  dictionary_ = Dictionary();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Every key but Return or Enter gets the base class's handling.
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  auto* focused_button = qobject_cast<QPushButton*>(focusWidget());
  // With no push button in focus, Enter means "&Go" (Button1).
  QPushButton* pressed = focused_button != nullptr ? focused_button : ui_->Button1;
  // A disabled button is not clicked, but the key is still accepted so that it goes no further.
  if (pressed->isEnabled()) pressed->click();
  event->accept();
}

}  // namespace gw::app

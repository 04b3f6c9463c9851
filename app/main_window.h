#pragma once
// The main window: rack, search options, results and dictionary lookup on the
// left, the board on the right, four status panels below, and every command.
// Handlers keep their component-and-event names and stay thin: they read the
// controls, call the core and show the result.
//
// Where each handler lives (all files app/main_window_*.cpp):
//   handler                 menu caption / event              file
//   FormCreate, FormClose   window opens / closes             main_window.cpp
//   New1Click               File > &New                       main_window_files.cpp
//   Open1Click              File > &Open...                   main_window_files.cpp
//   Save1Click              File > &Save                      main_window_files.cpp
//   SaveAs1Click            File > Save &As...                main_window_files.cpp
//   Exit1Click              File > E&xit                      main_window_commands.cpp
//   Undo1Click, Redo1Click  Edit > &Undo (Ctrl+Z), &Redo      main_window_undo.cpp
//   Cut1Click, Copy1Click,  Edit > Cu&t, &Copy, &Paste        main_window_commands.cpp
//     Paste1Click
//   PasteSpecial1Click      Edit > Paste &from &N*th*s*...    main_window_imports.cpp
//   PastefromYd1Click       Edit > Paste from &Y*d**...       main_window_imports.cpp
//   EditMode1Click          Tools > &Edit Mode (F6)           main_window_commands.cpp
//   BestMoves1Click         Tools > Best &Moves (F9)          main_window_moves.cpp
//   PreviewMove, PlaceMove  Moves page: select; Enter, double-click  main_window_moves.cpp
//   Solve1Click             results popup > &Solve in board   main_window_moves.cpp
//   DictionaryChanged       the dictionary was replaced       main_window.cpp
//   WordListItemClick       Tools > Word &List > a list       main_window_word_lists.cpp
//   OtherFile1Click         Tools > Word &List > &Other...    main_window_word_lists.cpp
//   Index1Click             Help > &Index                     main_window_help.cpp
//   About1Click             Help > &About...                  main_window_help.cpp
//   Button1Click            &Go                               main_window_searches.cpp
//   Button2Click            F&ind                             main_window_commands.cpp
//   NormalInspect1Click     board popup > Inspect with &Rack  main_window_searches.cpp
//   Fuzzylogic1Click        board popup > Inspect &Possib...  main_window_searches.cpp
//   Inspectattached1Click   board popup > Inspect &Attached   main_window_searches.cpp
//   RunCredits              (Inspect Attached on KDUMFTLEE)   main_window_credits.cpp
//   ResultViewColumnClick   results header click              main_window_results.cpp
//   BoardMouseDown          press on the board                main_window_commands.cpp
//   BoardMenuKey            Menu key or Shift+F10 on board    main_window_commands.cpp
//   BoardDrawCell           painting one board cell           main_window_commands.cpp
//   SeikoTimer              blink timer tick                  main_window_commands.cpp
//   edRackExit, edFindWordExit  edit box loses the focus      main_window_commands.cpp
//   the controls and menus  (layout; held in main_window_ui.h)  main_window_layout.cpp
//   the unseen tiles line   (under the rack)                  main_window_unseen.cpp
#include <QColor>
#include <QLineEdit>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/board_edit_command.h"
#include "app/board_file_io.h"
#include "app/board_table_model.h"
#include "app/credits_stage.h"
#include "app/engine_builder.h"
#include "app/qt_event_pump.h"
#include "app/result_images.h"
#include "app/ui_services.h"
#include "core/board_model.h"
#include "core/dictionary.h"
#include "core/move.h"
#include "core/result_row.h"

namespace gw::app {

class TAboutBox;
struct MainWindowUi;

// Reads the dictionary file at path; empty when it cannot be read.
using DictionaryLoader = std::function<std::optional<Dictionary>(const std::string& path)>;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  // Status panels by index.
  enum StatusPanel : int { kBlinkPanel = 0, kModePanel = 1, kProgressPanel = 2, kTimePanel = 3 };

  // Builds every control, then runs FormCreate under the default error display.
  // program_dir is the program's folder; load reads the dictionary file.
  TForm1(const QString& program_dir, UiServices& services,
         DictionaryLoader load = &Dictionary::Load, QWidget* parent = nullptr);
  ~TForm1() override;

  // Sets the caption to "Gridwright [" + name + "]".
  void SetCaptionFileName(const QString& name);

  // The dictionary list and text: the word list loaded at start, or the one chosen
  // since under Tools › "Word &List".
  const Dictionary& WordDictionary() const { return dictionary_; }
  const std::vector<std::string>& WordList() const { return dictionary_.List(); }
  const std::string& WordText() const { return dictionary_.Text(); }

  // The word graph and search index of the dictionary, built in the background.
  EngineBuilder& Engines() const { return *engines_; }
  // (Re)starts building them for the current dictionary; call it whenever the
  // dictionary is replaced. Safe while a build runs: its result is dropped.
  void DictionaryChanged();
  // Lets events run until the engines of the current dictionary are built;
  // null when the window closes first.
  std::shared_ptr<const SearchEngines> WaitForEngines();

  // Blink of status panel 0 while a long command runs: set the message, then start;
  // stop at the end. Stopping keeps the blink phase.
  void SetBlinkText(const QString& text) { BlinkText = text; }
  void StartBlink();
  void StopBlink();
  // Writes or reads status panel 0-3; throws CommandError for another index.
  void SetStatusText(int panel, const QString& text);
  QString StatusText(int panel) const;

  // The board's cells (writing a cell repaints it) and its selection.
  BoardTableModel& BoardCells() const;
  Selection BoardSelection() const;
  void SetBoardSelection(const Selection& selection);

  // The controls the layout built, by the names the commands use (main_window_ui.h):
  // for the window's own command files and for tests that drive the controls.
  MainWindowUi& Ui() const { return *ui_; }

  // Lets pending events run during a long command.
  EventPump& Pump() { return *pump_; }
  // Replaces the event loop's pump; tests put in one that fails part way.
  void SetPump(std::unique_ptr<EventPump> pump) { pump_ = std::move(pump); }
  UiServices& Services() const { return services_; }

  // Lifecycle.
  void FormCreate();
  void FormClose();
  void FormDestroy();

  // Commands and events of this window.
  void SeikoTimer();
  void EditMode1Click();
  void BoardMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
  // Menu key or Shift+F10 on the board: in inspect mode the board's popup menu opens
  // below the current cell.
  void BoardMenuKey();
  void Cut1Click();
  void Copy1Click();
  void Paste1Click();
  void edRackExit();
  void edFindWordExit();
  void Exit1Click();
  void Button2Click();

  // The move search and its list (main_window_moves.cpp).
  // Lists every move of the rack on the board on the Moves page, best first.
  void BestMoves1Click();
  // Shows the tiles of the move in that row of the Moves page on the board, not
  // yet placed; -1 or a row out of range shows none.
  void PreviewMove(int row);
  // The tiles the board shows as a preview.
  const std::vector<PlacedTile>& PreviewTiles() const { return preview_; }
  // Places the move in that row: its tiles on the board, the leave in the rack
  // box, one step for Undo. A row out of range, or a move whose cells are no
  // longer empty, places nothing.
  void PlaceMove(int row);
  // "&Solve in board": on the Moves page places the current move; on the Results
  // page lays the current word into the segment a pattern inspection found it for.
  void Solve1Click();

  // Edit > Undo and Redo: a focused edit box undoes its own text; otherwise the
  // last placement or cell edit is taken back or done again.
  void Undo1Click();
  void Redo1Click();

  // The board's painting and edit-mask handlers.
  void BoardDrawCell(QPainter& canvas, int column, int row, const QRect& rect, bool selected);
  QString BoardGetEditMask(int column, int row) const;

  // Commands with a file of their own (see the table above).
  void Button1Click();
  void New1Click();
  void Open1Click();
  void Save1Click();
  void SaveAs1Click();
  void PasteSpecial1Click();
  void PastefromYd1Click();
  void Index1Click();
  void About1Click();
  void NormalInspect1Click();
  void Fuzzylogic1Click();
  void Inspectattached1Click();
  // Loads the list at path in place of the current one; an unreadable list, or one
  // chosen while a search runs, keeps the current list and says why.
  void WordListItemClick(const QString& path);
  // Asks for a word list file and loads it as WordListItemClick does.
  void OtherFile1Click();

  // Results list: filling, and sorting by a click on a column header.
  // Appends rows in order, in batches, letting pending events run between them.
  void AddWordResults(std::vector<ResultRow> rows);
  // Sorts a list of words by column, toggling that column's sort state; a list
  // that is empty or holds an attached inspection stays as it is.
  void ResultViewColumnClick(int column);
  // Toggles column's sort state and arrow and takes the arrows off the other headers.
  void ShowSortArrows(int column);
  // Flips column's sort state between 0 (ascending) and 1 (descending), with its arrow.
  void ToggleSortState(int column);
  // Negative when item1 belongs before item2 under SortColumn's state, 0 when equal.
  int ResultViewCompare(const ResultRow& item1, const ResultRow& item2) const;
  int SortColumn = 0;                     // the column last clicked
  ImageList ImageList1 = ResultImages();  // sort arrows and row pictures

  // Credits animation
  // Plays the credits on the board until they end, File › New clears CreditsRunning
  // or the window closes.
  void RunCredits();
  bool CreditsRunning = false;  // set by the credits, cleared by File › New
  // The time the credits run on; tests put in a faster one.
  std::unique_ptr<CreditsClock> CreditsTiming = std::make_unique<SystemCreditsClock>();

  // Window state.
  QString AppDir;                 // the program folder, ending with "/"
  QString FileName;               // the current board file; empty for none
  QString WordListFile;           // the word list loaded; empty when none could be
  QString BlinkText;              // what the blink shows in status panel 0
  QColor SelColor{0, 0, 0};       // fill of selected board cells
  TAboutBox* AboutBox = nullptr;  // the About dialog, created after this window

  // Board files: the open and save dialogs; each opens in the folder of the last
  // board opened or saved (board_folder.h) and offers the name chosen last there.
  FileDialogRequest Opener = BoardFileDialogRequest();
  FileDialogRequest Saver = BoardFileDialogRequest();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Enter that no control takes presses the focused push button, or else "&Go".
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildMenus();
  void BuildPopupMenus();
  void BuildLeftPanel();
  QWidget* BuildRackArea();
  QWidget* BuildPages();
  QWidget* BuildMovesPage();
  QWidget* BuildDictionaryPage();
  void BuildBoardPanel();
  void BuildStatusBar();
  // Tools › "Word &List": its submenu, and its items for the lists offered now.
  void BuildWordListMenu();
  void FillWordListMenu();
  // The unseen tiles line under the rack, kept up to date with the board and rack.
  void BuildUnseenLine();
  void ShowUnseenTiles();

  // The word list to load at start: the remembered one, or the default list after
  // a message saying why the remembered one cannot be used.
  QString StartupWordListPath();
  // Writes the list's name and word count on the Dictionary page.
  void ShowWordListName();
  void LayOutWindow();
  void SetTabOrder();
  void WireCommands();
  void WireMovesPage();

  // Connects a signal to a handler that runs under the default error display.
  template <class Sender, class Signal>
  void Bind(Sender* sender, Signal signal, void (TForm1::*handler)());
  // Runs a command under the default error display.
  template <class Command>
  void Guarded(Command&& command);

  // Enables "Best &Moves" when the rack box holds more than spaces.
  void UpdateBestMovesEnabled();
  // Empties the Moves page and its preview once the board, or the rack as the
  // player types it, is no longer the one the moves were found for.
  void DropStaleMoves();
  // Puts tiles on empty cells, and the rack's text change, as one Undo step;
  // beeps and changes nothing when a cell is not empty.
  bool PlaceTiles(const std::vector<PlacedTile>& tiles, const RackChange& rack,
                  const QString& caption);
  // Records a cell edit typed into the board as one Undo step.
  void RecordCellEdit(int column, int row, const QString& before, const QString& after);
  // Whether the Moves page previews a tile in the cell: its letter, else 0.
  char PreviewLetterAt(int column, int row) const;

  // The focused single-line edit box of this window, the board's cell editor
  // included; nullptr when another control has the focus.
  QLineEdit* FocusedEditBox() const;

  // Credits animation: set once the window is asked to close, which ends the credits.
  bool closing_ = false;

  std::unique_ptr<MainWindowUi> ui_;
  UiServices& services_;
  DictionaryLoader load_;
  Dictionary dictionary_;
  BoardTableModel* board_cells_ = nullptr;
  EngineBuilder* engines_ = nullptr;
  std::vector<PlacedTile> preview_;
  std::unique_ptr<EventPump> pump_ = std::make_unique<QtEventPump>();
};

}  // namespace gw::app

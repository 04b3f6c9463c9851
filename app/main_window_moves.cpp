// The move search of Tools > Best Moves and its page: listing the moves,
// previewing the selected one on the board, and placing a move, or a listed
// word in its segment, through "&Solve in board".
#include <QHeaderView>
#include <QItemSelectionModel>

#include "app/error_display.h"
#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app/program_identity.h"
#include "app/scope_exit.h"
#include "app/search_feedback.h"
#include "app/text_convert.h"
#include "core/move_generator.h"
#include "core/move_rows.h"
#include "core/play_position.h"
#include "core/segment_placement.h"
#include "core/text_scan.h"

namespace gw::app {
namespace {

// Blinks while the move search waits for its word graph and runs.
constexpr char kSearchingBlink[] = "Searching...";
// The message a rack the move search cannot take gets.
constexpr char kRackRefusal[] = "A rack is 1 to 7 letters, # for a blank.";

void ShowWarning(TForm1& form, const QString& text) {
  form.Services().ShowMessage(QLatin1String(kProgramTitle), text, MessageIcon::kWarning);
}

}  // namespace

void TForm1::WireMovesPage() {
  connect(ui_->MoveList, &MoveView::placeRequested, this,
          [this](int row) { RunGuarded(services_, [&] { PlaceMove(row); }); });
  connect(ui_->MoveList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            RunGuarded(services_, [&] { PreviewMove(current.row()); });
          });
  connect(ui_->MoveList->header(), &QHeaderView::sectionClicked, ui_->MoveItems,
          &MoveModel::ClickHeader);
  connect(ui_->MoveList, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
    RunGuarded(services_, [&] {
      services_.PopupMenu(*ui_->popResult, ui_->MoveList->viewport()->mapToGlobal(pos));
    });
  });
  connect(board_cells_, &QAbstractItemModel::dataChanged, this, [this] { DropStaleMoves(); });
  connect(ui_->edRack, &QLineEdit::textEdited, this, [this] { DropStaleMoves(); });
  // The preview belongs to the Moves page: it shows only while the page does.
  connect(ui_->PageControl1, &QTabWidget::currentChanged, this, [this] {
    RunGuarded(services_, [&] {
      const bool moves_shown = ui_->PageControl1->currentWidget() == ui_->TabSheet2;
      PreviewMove(moves_shown ? ui_->MoveList->currentIndex().row() : -1);
    });
  });
}

void TForm1::UpdateBestMovesEnabled() {
  ui_->BestMoves1->setEnabled(!Trimmed(ToText(ui_->edRack->text())).empty());
}

void TForm1::DropStaleMoves() {
  const int count = ui_->MoveItems->rowCount();
  if (count == 0) return;
  PreviewMove(-1);
  ui_->MoveItems->Clear();
  // Their count goes with them, unless a later search has written its own.
  const QString count_text = FromText(MovesFoundText(static_cast<std::size_t>(count)));
  if (StatusText(kProgressPanel) == count_text) SetStatusText(kProgressPanel, QString());
}

void TForm1::BestMoves1Click() {
  const std::string typed(Trimmed(ToText(ui_->edRack->text())));
  if (typed.empty()) return;
  const std::optional<RackTiles> rack = ReadRack(typed);
  if (!rack) return ShowWarning(*this, QString::fromLatin1(kRackRefusal));
  ui_->BestMoves1->setEnabled(false);
  const ScopeExit enable_again([this] { UpdateBestMovesEnabled(); });
  ui_->MoveItems->Clear();
  ui_->PageControl1->setCurrentWidget(ui_->TabSheet2);
  const SearchClock::time_point start = SearchClock::now();
  std::vector<Move> moves;
  {
    const Blinking blinking(*this, QString::fromLatin1(kSearchingBlink));
    const std::shared_ptr<const SearchEngines> engines = WaitForEngines();
    if (engines == nullptr) return;
    // Read after the wait, so edits made meanwhile count.
    const BoardTilesRead board = ReadBoardTiles(BoardCells().Board());
    if (!board.tiles) return ShowWarning(*this, FromText(BoardRefusalText(board.refused)));
    moves = FindMoves(engines->graph, *board.tiles, *rack);
  }
  ui_->MoveItems->SetRows(MoveRows(moves, rack->tiles));
  SetStatusText(kProgressPanel, FromText(MovesFoundText(moves.size())));
  ShowElapsedSince(*this, start);
  // The best move shows on the board at once; arrows pick another, Enter places it.
  if (moves.empty()) return;
  ui_->MoveList->setCurrentIndex(ui_->MoveItems->index(0, 0));
  ui_->MoveList->setFocus(Qt::OtherFocusReason);
}

void TForm1::PreviewMove(int row) {
  std::vector<PlacedTile> tiles;
  if (row >= 0 && row < ui_->MoveItems->rowCount()) {
    const Move& move = ui_->MoveItems->Rows()[static_cast<size_t>(row)].move;
    tiles.assign(move.tiles.begin(), move.tiles.begin() + move.tile_count);
  }
  if (tiles.empty() && preview_.empty()) return;
  preview_ = std::move(tiles);
  ui_->Board->viewport()->update();
}

char TForm1::PreviewLetterAt(int column, int row) const {
  for (const PlacedTile& tile : preview_)
    if (tile.column == column && tile.row == row) return tile.letter;
  return 0;
}

void TForm1::PlaceMove(int row) {
  if (row < 0 || row >= ui_->MoveItems->rowCount()) return;
  const MoveRow chosen = ui_->MoveItems->Rows()[static_cast<size_t>(row)];
  const std::vector<PlacedTile> tiles(chosen.move.tiles.begin(),
                                      chosen.move.tiles.begin() + chosen.move.tile_count);
  const RackChange rack{ui_->edRack, ui_->edRack->text(), FromText(chosen.leave)};
  // The board's change drops the moves and their count.
  PlaceTiles(tiles, rack, QStringLiteral("Place ") + FromText(chosen.move.Word()));
}

void TForm1::Solve1Click() {
  if (ui_->PageControl1->currentWidget() == ui_->TabSheet2) {
    PlaceMove(ui_->MoveList->currentIndex().row());
    return;
  }
  const std::optional<ResultModel::Segment>& segment = ui_->ResultItems->FoundFor();
  const QModelIndex current = ui_->ResultView->currentIndex();
  if (!segment || !current.isValid()) return;
  const std::string& word = ui_->ResultItems->Rows()[static_cast<size_t>(current.row())].word;
  const std::vector<PlacedTile> tiles =
      SegmentPlacement(BoardCells().Board(), segment->selection, segment->direction, word);
  if (!tiles.empty()) PlaceTiles(tiles, {}, QStringLiteral("Solve ") + FromText(word));
}

bool TForm1::PlaceTiles(const std::vector<PlacedTile>& tiles, const RackChange& rack,
                        const QString& caption) {
  std::vector<CellChange> changes;
  for (const PlacedTile& tile : tiles) {
    const Cell cell{tile.column, tile.row};
    if (!BoardCells().Board().IsEmpty(cell)) {
      services_.Beep();
      return false;
    }
    changes.push_back(
        {cell, BoardCells().Cell(cell.column, cell.row), std::string(1, tile.letter)});
  }
  ui_->UndoStack->push(new BoardEditCommand(BoardCells(), std::move(changes), rack, caption));
  return true;
}

}  // namespace gw::app

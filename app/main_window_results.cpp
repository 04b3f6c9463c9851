// The results list's own commands: filling it with found words and sorting it
// by a click on a column header.
#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "core/result_sort.h"

namespace gw::app {

void TForm1::AddWordResults(std::vector<ResultRow> rows) {
  AppendInBatches(*ui_->ResultItems, std::move(rows), &Pump());
}

void TForm1::ResultViewColumnClick(int column) {
  // An attached inspection lists each word with its cross-words right after it;
  // sorting would tear them apart.
  if (!IsSortable(ui_->ResultItems->Rows())) return;
  SortColumn = column;
  ShowSortArrows(SortColumn);
  ui_->ResultItems->Sort([this](const ResultRow& item1, const ResultRow& item2) {
    return ResultViewCompare(item1, item2);
  });
}

void TForm1::ShowSortArrows(int column) {
  ToggleSortState(column);
  // The other columns lose their arrows but keep their states, so coming back to
  // a column goes on from where it was left.
  for (int other = 0; other < ResultModel::kColumnCount; ++other)
    if (other != column) ui_->ResultItems->SetHeaderImage(other, ResultModel::kNoImage);
}

void TForm1::ToggleSortState(int column) {
  const int state = ClickedState(ui_->ResultItems->ColumnTag(column));
  ui_->ResultItems->SetColumnTag(column, state);
  ui_->ResultItems->SetHeaderImage(column, ImageIndex(SortArrow(state)));
}

int TForm1::ResultViewCompare(const ResultRow& item1, const ResultRow& item2) const {
  return CompareRows(item1, item2, static_cast<gw::SortColumn>(SortColumn),
                     ui_->ResultItems->ColumnTag(SortColumn));
}

}  // namespace gw::app

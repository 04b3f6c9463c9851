/*
 * Implements the results table model. Rows live in one vector: Append grows it with one insertion
 * per call, Clear resets it, and Sort reorders it through SortedTableModel so that selections
 * follow their rows. Column sort states and header pictures sit in a fixed three-entry array,
 * reached only through ColumnAt, which throws CommandError for a bad column. AppendInBatches
 * drives a PumpPacer over a BatchingPump, so rows gathered so far may go in just before the real
 * pump runs, and a final Flush inserts the rest.
 */
#include "app/result_model.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/error_display.h"
#include "app/text_convert.h"

namespace gw::app {
namespace {

// Indexed by column; headerData checks the section's range before reading it.
const char* const kHeaders[ResultModel::kColumnCount] = {"Word", "Points", "Length"};

// Lets a batch into the list just before the real pump runs.
class BatchingPump final : public EventPump {
 public:
  BatchingPump(ResultModel& model, std::vector<ResultRow>& rows, EventPump* pump)
      : model_(model), rows_(rows), pump_(pump) {}

  // Rows before end are ready to go in.
  void Reach(size_t end) { end_ = end; }

  // Inserts the ready rows from done_ up to end_ in one Append, which moves them out of the
  // caller's vector; advancing done_ means no row is moved twice.
  void Flush() {
    if (end_ == done_) return;
    model_.Append(std::span<ResultRow>(rows_).subspan(done_, end_ - done_));
    done_ = end_;
  }

  // For example, with 1000 rows listed a batch waits until 250 are ready; with none listed the
  // threshold is 0, so the first run inserts whatever is ready.
  bool RunPending() override {
    // Each insertion makes the view lay out every row again, so a batch waits
    // until it is a quarter of the rows listed: however often the pump runs (a
    // stalled machine runs it at every check), the layouts cost a few times the
    // rows in all instead of the rows times the batches.
    if (end_ - done_ >= static_cast<size_t>(model_.rowCount()) / 4) Flush();
    // A null inner pump counts as having run; otherwise its own answer is passed on.
    return pump_ == nullptr || pump_->RunPending();
  }

 private:
  ResultModel& model_;
  std::vector<ResultRow>& rows_;
  EventPump* pump_;
  // Rows before done_ are already in the model; rows from done_ up to end_ wait for the next
  // Flush.
  size_t done_ = 0;
  size_t end_ = 0;
};

}  // namespace

ResultModel::ResultModel(ImageList images, QObject* parent)
    : SortedTableModel(parent), images_(std::move(images)) {
  // Only the Word column starts with a picture; the other two keep kNoImage.
  columns_[0].image = ImageIndex(RowImage::kSortDown);
}

// The segment is forgotten even when the list is already empty, and in that case no reset is
// signalled.
void ResultModel::Clear() {
  found_for_.reset();
  if (rows_.empty()) return;
  beginResetModel();
  rows_.clear();
  endResetModel();
}

void ResultModel::Append(std::span<ResultRow> rows) {
  if (rows.empty()) return;
  const int first = static_cast<int>(rows_.size());
  // The range is inclusive: three rows added to a list of 5 announce rows 5 to 7.
  beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size()) - 1);
  rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()),
               std::make_move_iterator(rows.end()));
  endInsertRows();
}

void ResultModel::Sort(const std::function<int(const ResultRow&, const ResultRow&)>& compare) {
  // Lists of 0 or 1 rows skip both the sort and its layout signals.
  if (rows_.size() < 2) return;
  SortRowsInPlace(rows_, [&](const ResultRow& a, const ResultRow& b) { return compare(a, b) < 0; });
}

ResultModel::Column& ResultModel::ColumnAt(int column) {
  // Reuses the const overload so the range check lives in one place; the cast only removes the
  // const that the call added.
  return const_cast<Column&>(std::as_const(*this).ColumnAt(column));
}

const ResultModel::Column& ResultModel::ColumnAt(int column) const {
  if (column < 0 || column >= kColumnCount)
    throw CommandError("List index out of bounds (" + std::to_string(column) + ")");
  return columns_[static_cast<size_t>(column)];
}

int ResultModel::ColumnTag(int column) const {
  return ColumnAt(column).tag;
}

void ResultModel::SetColumnTag(int column, int tag) {
  ColumnAt(column).tag = tag;
}

int ResultModel::HeaderImage(int column) const {
  return ColumnAt(column).image;
}

void ResultModel::SetHeaderImage(int column, int image) {
  Column& target = ColumnAt(column);
  // Setting the same picture again emits nothing.
  if (target.image == image) return;
  target.image = image;
  emit headerDataChanged(Qt::Horizontal, column, column);
}

int ResultModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant ResultModel::data(const QModelIndex& index, int role) const {
  // Indexes past the last row give an empty value.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const ResultRow& row = rows_[static_cast<size_t>(index.row())];
  // Only the Word column carries the row picture; ImageIndex turns the row's kind into an index
  // into images_.
  if (role == Qt::DecorationRole && index.column() == 0)
    return images_.Image(ImageIndex(row.image));
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case 0:
      return FromText(row.word);
    case 1:
      return QString::number(row.points);
    case 2:
      return QString::number(row.length);
    default:
      return {};
  }
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
  if (role == Qt::DisplayRole) return QString::fromLatin1(kHeaders[section]);
  // kNoImage is out of range for Image, so a header without a picture gets a null icon.
  if (role == Qt::DecorationRole) return images_.Image(HeaderImage(section));
  return {};
}

Qt::ItemFlags ResultModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void AppendInBatches(ResultModel& model, std::vector<ResultRow> rows, EventPump* pump,
                     PumpPacer::Now now) {
  BatchingPump batches(model, rows, pump);
  // With no pump, the pacer gets none; nothing is flushed during the loop, and the final Flush
  // inserts every row at once.
  PumpPacer pacer(pump == nullptr ? nullptr : &batches, std::chrono::milliseconds(10), now);
  for (size_t i = 0; i < rows.size(); ++i) {
    // Reach comes before Step, so a flush set off in this step includes row i.
    batches.Reach(i + 1);
    pacer.Step();
  }
  // Inserts the rows still waiting below the quarter threshold; the local rows vector that batches
  // refers to is still alive here.
  batches.Flush();
}

}  // namespace gw::app

// The unseen tiles line under the rack: the tiles neither on the board nor on the
// rack, written again whenever either changes.
#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app/text_convert.h"
#include "core/unseen_tiles.h"

namespace gw::app {
namespace {

// Below the find options, to the bottom of the rack area at its first height.
constexpr QRect kUnseenLineBounds{4, 127, 217, 40};

// Early in a game the line runs to some 150 characters, more than three lines of
// the window font hold, so the font shrinks as far as this to show all of it.
constexpr int kLargestPixelSize = 11;
constexpr int kSmallestPixelSize = 8;

// label's font at the largest size from the window font's down at which text fits
// the label's width and height when wrapped, or at the smallest.
void FitFont(QLabel& label, const QString& text) {
  QFont font = label.font();
  for (int size = kLargestPixelSize; size >= kSmallestPixelSize; --size) {
    font.setPixelSize(size);
    const QRect needed = QFontMetrics(font).boundingRect(
        QRect(0, 0, label.width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, text);
    if (needed.height() <= label.height()) break;
  }
  label.setFont(font);
}

}  // namespace

void TForm1::BuildUnseenLine() {
  ui_->lblUnseen = new QLabel(ui_->Panel3);
  ui_->lblUnseen->setGeometry(kUnseenLineBounds);
  ui_->lblUnseen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ui_->lblUnseen->setTextFormat(Qt::PlainText);
  ui_->lblUnseen->setWordWrap(true);
  connect(board_cells_, &QAbstractItemModel::dataChanged, this, &TForm1::ShowUnseenTiles);
  connect(ui_->edRack, &QLineEdit::textChanged, this, &TForm1::ShowUnseenTiles);
  ShowUnseenTiles();
}

void TForm1::ShowUnseenTiles() {
  const UnseenTiles unseen = CountUnseen(BoardCells().Board(), ToText(ui_->edRack->text()));
  const QString line = FromText(UnseenLine(unseen));
  FitFont(*ui_->lblUnseen, line);
  ui_->lblUnseen->setText(line);
  // The label may be too small for a long line; the whole of it shows on hover.
  ui_->lblUnseen->setToolTip(line);
  const bool over_full = !UnseenWarning(unseen).empty();
  ui_->lblUnseen->setStyleSheet(over_full ? QStringLiteral("color: rgb(192, 0, 0)") : QString());
}

}  // namespace gw::app

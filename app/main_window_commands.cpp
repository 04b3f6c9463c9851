// The commands the main window carries out itself: the blink, the edit-mode
// switch, the board's popup, the clipboard commands, upper-casing the edit
// boxes, Exit and the dictionary lookup.
#include <QFontMetrics>
#include <QPainter>

#include "app/board_painting.h"
#include "app/colour_contrast.h"
#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app/text_convert.h"
#include "core/text_scan.h"

namespace gw::app {
namespace {

// Turns a-z of the box's text into A-Z; every other character stays.
void UpperCaseText(QLineEdit& box) {
  const QString upper = FromText(UpperCase(ToText(box.text())));
  if (upper != box.text()) box.setText(upper);
}

}  // namespace

void TForm1::SeikoTimer() {
  if (ui_->Seiko->Tag == 0) {
    SetStatusText(kBlinkPanel, BlinkText);
    ui_->Seiko->Tag = 1;
  } else {
    SetStatusText(kBlinkPanel, QString());
    ui_->Seiko->Tag = 0;
  }
}

void TForm1::EditMode1Click() {
  // The grid's own option decides, so the check mark can never drift from the mode.
  const bool to_inspect = ui_->Board->Editing();
  ui_->EditMode1->setChecked(!to_inspect);
  SelColor = to_inspect ? QColor(255, 0, 0) : QColor(0, 0, 255);
  SetStatusText(kModePanel, to_inspect ? QStringLiteral("INSPECT") : QStringLiteral("EDIT"));
  // Switching the grid repaints the whole board, so selected cells show the new colour.
  ui_->Board->SetEditing(!to_inspect);
}

void TForm1::BoardMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers /*shift*/, QPoint pos) {
  if (button != Qt::RightButton || ui_->EditMode1->isChecked()) return;
  services_.PopupMenu(*ui_->PopupMenu1, ui_->Board->viewport()->mapToGlobal(pos));
}

void TForm1::BoardMenuKey() {
  if (ui_->EditMode1->isChecked()) return;
  const QRect current = ui_->Board->visualRect(ui_->Board->currentIndex());
  services_.PopupMenu(*ui_->PopupMenu1,
                      ui_->Board->viewport()->mapToGlobal(current.bottomLeft() + QPoint(0, 1)));
}

QLineEdit* TForm1::FocusedEditBox() const {
  return qobject_cast<QLineEdit*>(focusWidget());
}

void TForm1::Cut1Click() {
  QLineEdit* box = FocusedEditBox();
  if (box == nullptr || !box->hasSelectedText() || box->isReadOnly()) return;
  services_.SetClipboardText(box->selectedText());
  box->del();
}

void TForm1::Copy1Click() {
  QLineEdit* box = FocusedEditBox();
  if (box == nullptr || !box->hasSelectedText()) return;
  services_.SetClipboardText(box->selectedText());
}

void TForm1::Paste1Click() {
  QLineEdit* box = FocusedEditBox();
  if (box == nullptr || box->isReadOnly()) return;
  const QString text = services_.ClipboardText();
  if (!text.isEmpty() || box->hasSelectedText()) box->insert(text);
}

void TForm1::edRackExit() {
  UpperCaseText(*ui_->edRack);
}

void TForm1::edFindWordExit() {
  UpperCaseText(*ui_->edFindWord);
}

void TForm1::Exit1Click() {
  close();
}

void TForm1::Button2Click() {
  const std::string word = ToText(ui_->edFindWord->text());
  if (Trimmed(word).empty()) return;
  SetBlinkText(QStringLiteral("Lookup..."));
  StartBlink();
  const bool found = dictionary_.LookupWord(word);
  ui_->lblFindResult->setText(found ? QStringLiteral("Word found!")
                                    : QStringLiteral("Word not found!"));
  SetBlinkText(QString());
  StopBlink();
}

void TForm1::BoardDrawCell(QPainter& canvas, int column, int row, const QRect& rect,
                           bool selected) {
  QString text = FromText(PaintedCellText(board_cells_->Cell(column, row)));
  const char preview =
      IsEmptyCellText(board_cells_->Cell(column, row)) ? PreviewLetterAt(column, row) : 0;
  if (preview != 0) text = QString(QLatin1Char(preview));
  QFont font = ui_->Board->font();
  font.setBold(true);
  canvas.setFont(font);
  const QColor fill =
      preview != 0 ? PreviewFillColor() : BoardCellColor(SquareAt(column, row), selected, SelColor);
  const QFontMetrics metrics(font);
  const QPoint origin = BoardTextOrigin(rect, metrics.horizontalAdvance(text), metrics.height());
  canvas.fillRect(rect, fill);
  if (text.isEmpty()) return;
  canvas.setClipRect(rect);
  // Letters on the dark squares and selections turn white where the window's text
  // colour would not read.
  const QColor ink =
      preview != 0 ? PreviewInkColor()
                   : ReadableTextColor(fill, ui_->Board->palette().color(QPalette::WindowText));
  if (preview != 0) {
    canvas.setPen(ink);
    canvas.drawRect(rect.adjusted(0, 0, -1, -1));
  }
  canvas.setPen(ink);
  canvas.drawText(origin.x(), origin.y() + metrics.ascent(), text);
}

QString TForm1::BoardGetEditMask(int /*column*/, int /*row*/) const {
  // One letter, shown and stored in upper case.
  return QStringLiteral(">L<");
}

}  // namespace gw::app

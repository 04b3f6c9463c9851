#include "app/main_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>

#include "app/error_display.h"
#include "app/program_identity.h"

namespace gw::app {

TForm1::TForm1(const QString& program_dir, UiServices& services, DictionaryLoader load,
               QWidget* parent)
    : QMainWindow(parent), services_(services), load_(std::move(load)) {
  AppDir = QDir(program_dir).absolutePath();
  if (!AppDir.endsWith('/')) AppDir += '/';
  LayOutWindow();
  WireCommands();
  Guarded([this] { FormCreate(); });
}

TForm1::~TForm1() {
  FormDestroy();
}

template <class Command>
void TForm1::Guarded(Command&& command) {
  RunGuarded(services_, std::forward<Command>(command));
}

template <class Sender, class Signal>
void TForm1::Bind(Sender* sender, Signal signal, void (TForm1::*handler)()) {
  connect(sender, signal, this,
          [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
}

void TForm1::WireCommands() {
  Bind(New1, &QAction::triggered, &TForm1::New1Click);
  Bind(Open1, &QAction::triggered, &TForm1::Open1Click);
  Bind(Save1, &QAction::triggered, &TForm1::Save1Click);
  Bind(SaveAs1, &QAction::triggered, &TForm1::SaveAs1Click);
  Bind(Exit1, &QAction::triggered, &TForm1::Exit1Click);
  Bind(Cut1, &QAction::triggered, &TForm1::Cut1Click);
  Bind(Copy1, &QAction::triggered, &TForm1::Copy1Click);
  Bind(Paste1, &QAction::triggered, &TForm1::Paste1Click);
  Bind(PasteSpecial1, &QAction::triggered, &TForm1::PasteSpecial1Click);
  Bind(PastefromYd1, &QAction::triggered, &TForm1::PastefromYd1Click);
  Bind(EditMode1, &QAction::triggered, &TForm1::EditMode1Click);
  Bind(Index1, &QAction::triggered, &TForm1::Index1Click);
  Bind(About1, &QAction::triggered, &TForm1::About1Click);
  Bind(NormalInspect1, &QAction::triggered, &TForm1::NormalInspect1Click);
  Bind(Fuzzylogic1, &QAction::triggered, &TForm1::Fuzzylogic1Click);
  Bind(Inspectattached1, &QAction::triggered, &TForm1::Inspectattached1Click);
  Bind(Button1, &QPushButton::clicked, &TForm1::Button1Click);
  Bind(Button2, &QPushButton::clicked, &TForm1::Button2Click);
  Bind(Seiko, &QTimer::timeout, &TForm1::SeikoTimer);
  Bind(edRack, &EditBox::exited, &TForm1::edRackExit);
  Bind(edFindWord, &EditBox::exited, &TForm1::edFindWordExit);
  connect(Board, &BoardView::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) {
            Guarded([&] { BoardMouseDown(button, shift, pos); });
          });
  connect(ResultView, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
    Guarded([&] { services_.PopupMenu(*popResult, ResultView->viewport()->mapToGlobal(pos)); });
  });
  connect(ResultView->header(), &QHeaderView::sectionClicked, this,
          [this](int column) { Guarded([&] { ResultViewColumnClick(column); }); });
  Board->SetDrawCellHandler(
      [this](QPainter& canvas, int column, int row, const QRect& rect, bool selected) {
        BoardDrawCell(canvas, column, row, rect, selected);
      });
  Board->SetEditMaskHandler([this](int column, int row) { return BoardGetEditMask(column, row); });
}

void TForm1::FormCreate() {
  const QString path = AppDir + QLatin1String(kDictionaryFileName);
  std::optional<Dictionary> loaded = load_(QFile::encodeName(path).toStdString());
  if (!loaded)
    throw CommandError("Cannot open file " + QDir::toNativeSeparators(path).toStdString());
  dictionary_ = std::move(*loaded);
  FileName.clear();
  SetCaptionFileName(QStringLiteral("untitled"));
  SelColor = palette().color(QPalette::Active, QPalette::Highlight);
}

void TForm1::SetCaptionFileName(const QString& name) {
  setWindowTitle(QLatin1String(kProgramTitle) + QStringLiteral(" [") + name + QStringLiteral("]"));
}

void TForm1::closeEvent(QCloseEvent* event) {
  closing_ = true;
  Guarded([this] { FormClose(); });
  event->accept();
}

void TForm1::FormClose() {
  ResultItems->Clear();
  if (Seiko->isActive()) StopBlink();
}

void TForm1::FormDestroy() {
  dictionary_ = Dictionary();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  auto* focused_button = qobject_cast<QPushButton*>(focusWidget());
  QPushButton* pressed = focused_button != nullptr ? focused_button : Button1;
  if (pressed->isEnabled()) pressed->click();
  event->accept();
}

}  // namespace gw::app

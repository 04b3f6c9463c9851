#pragma once
// The main window's controls, built by its layout and held in one place so that
// the window's public face stays its handlers.
#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QWidget>

#include "app/board_view.h"
#include "app/edit_box.h"
#include "app/radio_group.h"
#include "app/result_model.h"
#include "app/status_bar.h"
#include "app/tagged_timer.h"

namespace gw::app {

// Every control of the main window, by the names the commands use.
struct MainWindowUi {
  QMenu* File1 = nullptr;
  QAction* New1 = nullptr;
  QAction* Open1 = nullptr;
  QAction* Save1 = nullptr;
  QAction* SaveAs1 = nullptr;
  QAction* N2 = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* Edit1 = nullptr;
  QAction* Cut1 = nullptr;
  QAction* Copy1 = nullptr;
  QAction* Paste1 = nullptr;
  QAction* N1 = nullptr;
  QAction* PasteSpecial1 = nullptr;
  QAction* PastefromYd1 = nullptr;
  QMenu* Tools1 = nullptr;
  QAction* EditMode1 = nullptr;
  QMenu* WordList1 = nullptr;
  QActionGroup* WordListItems = nullptr;  // one checkable item per list offered
  QAction* OtherFile1 = nullptr;
  QMenu* Help1 = nullptr;
  QAction* Index1 = nullptr;
  QAction* About1 = nullptr;

  QMenu* PopupMenu1 = nullptr;
  QAction* NormalInspect1 = nullptr;
  QAction* Fuzzylogic1 = nullptr;
  QAction* Inspectattached1 = nullptr;
  QMenu* popResult = nullptr;
  QAction* Solve1 = nullptr;
  QAction* N4 = nullptr;

  TaggedTimer* Seiko = nullptr;
  StatusBar* StatusBar1 = nullptr;
  QFrame* Panel1 = nullptr;
  QFrame* Panel3 = nullptr;
  QLabel* Label1 = nullptr;
  EditBox* edRack = nullptr;
  QPushButton* Button1 = nullptr;
  RadioGroup* rdgFindOptions = nullptr;
  QLabel* lblUnseen = nullptr;
  QSplitter* Splitter1 = nullptr;
  QFrame* Panel2 = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QTreeView* ResultView = nullptr;
  ResultModel* ResultItems = nullptr;
  QWidget* TabSheet4 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Label2 = nullptr;
  EditBox* edFindWord = nullptr;
  QPushButton* Button2 = nullptr;
  QLabel* lblFindResult = nullptr;
  QLabel* lblWordList = nullptr;
  QFrame* Panel4 = nullptr;
  BoardView* Board = nullptr;
};

}  // namespace gw::app

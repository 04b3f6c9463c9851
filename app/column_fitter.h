#pragma once
// Widens a list's column to its contents whenever rows arrive, until the user
// sizes that column by hand.
#include <QObject>
#include <QTreeView>

namespace gw::app {

class ColumnFitter : public QObject {
  Q_OBJECT
 public:
  // Fits column of view (which must have its model) to its contents each time rows
  // are added or the model is reset, never narrower than its width now. Lives as a
  // child of view.
  ColumnFitter(QTreeView& view, int column);

 private:
  void Fit();

  QTreeView& view_;
  int column_;
  int least_width_;
  bool fitting_ = false;
  bool sized_by_user_ = false;
};

}  // namespace gw::app

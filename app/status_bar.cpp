/*
 * Builds the status bar from the kPanels table, with one label per entry placed left to right,
 * kPanelGap apart, and keeps the labels in panels_ for access by index through Panel's range
 * check.
 */
#include "app/status_bar.h"

#include <QHBoxLayout>

#include "app/error_display.h"

namespace gw::app {
namespace {

struct PanelDesign {
  int width;  // the last panel's width is its least; it takes what is left
  Qt::Alignment alignment;
  bool sunken;
};

// One entry per panel, in order; the array's size ties the table to kPanelCount.
constexpr std::array<PanelDesign, StatusBar::kPanelCount> kPanels = {{
    {80, Qt::AlignCenter, false},
    {80, Qt::AlignCenter, true},
    {275, Qt::AlignLeft | Qt::AlignVCenter, true},
    {50, Qt::AlignCenter, true},
}};

constexpr int kPanelGap = 2;

}  // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
  setFixedHeight(kHeight);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 2, 0, 0);
  layout->setSpacing(kPanelGap);
  for (size_t i = 0; i < kPanels.size(); ++i) {
    // Created with this widget as parent, which owns it.
    auto* panel = new QLabel(this);
    // Plain text, so panel text is never read as markup.
    panel->setTextFormat(Qt::PlainText);
    panel->setAlignment(kPanels[i].alignment);
    panel->setIndent(2);
    if (kPanels[i].sunken) panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Only the last panel has a minimum rather than a fixed width and a stretch factor of 1, so it
    // takes any width beyond the others.
    const bool last = i + 1 == kPanels.size();
    if (last)
      panel->setMinimumWidth(kPanels[i].width);
    else
      panel->setFixedWidth(kPanels[i].width);
    layout->addWidget(panel, last ? 1 : 0);
    panels_[i] = panel;
  }
}

QLabel* StatusBar::Panel(int index) const {
  // An index out of range throws instead of returning null; SetPanelText and PanelText both go
  // through this check.
  if (index < 0 || index >= kPanelCount)
    throw CommandError("List index out of bounds (" + std::to_string(index) + ")");
  return panels_[static_cast<size_t>(index)];
}

void StatusBar::SetPanelText(int index, const QString& text) {
  Panel(index)->setText(text);
}

QString StatusBar::PanelText(int index) const {
  return Panel(index)->text();
}

}  // namespace gw::app

// The searches the window starts: the rack search of "&Go" and the three
// Inspect commands of the board's popup menu.
#include "app/engine_builder.h"
#include "app/inspect_dispatch.h"
#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app/program_identity.h"
#include "app/scope_exit.h"
#include "app/search_feedback.h"
#include "app/text_convert.h"
#include "core/indexed_search.h"
#include "core/inspect_commands.h"
#include "core/rack_search.h"
#include "core/text_scan.h"

namespace gw::app {
namespace {

// Blinks while the rack search walks the dictionary.
constexpr char kSearchingBlink[] = "Searching...";

using Clock = SearchClock;

// Empties the results list with the count and time of the search before, so
// that nothing of it shows while the next one runs.
void ClearLastOutcome(TForm1& form) {
  form.Ui().ResultItems->Clear();
  form.SetStatusText(TForm1::kProgressPanel, QString());
  form.SetStatusText(TForm1::kTimePanel, QString());
}

// Sets the three Inspect items of the board's popup menu to enabled.
void EnableInspectItems(TForm1& form, bool enabled) {
  for (QAction* item :
       {form.Ui().NormalInspect1, form.Ui().Fuzzylogic1, form.Ui().Inspectattached1})
    item->setEnabled(enabled);
}

// One inspection run: progress texts in panel 2 as the run reaches them, then its
// rows, the time taken in panel 3, the blink stopped. The index answers when it is built for the
// current dictionary, the walk otherwise.
void RunInspection(TForm1& form, InspectKind kind, const InspectRequest& request) {
  const InspectCommand& command = InspectCommandOf(kind);
  ClearLastOutcome(form);
  const Blinking blinking(form, FromText(command.blink));
  const Clock::time_point start = Clock::now();
  const StatusFn show = [&form](const std::string& text) {
    form.SetStatusText(TForm1::kProgressPanel, FromText(text));
  };
  const BoardModel& board = form.BoardCells().Board();
  const std::shared_ptr<const SearchEngines> engines = form.Engines().Ready();
  try {
    InspectionRun run =
        engines != nullptr
            ? command.indexed_search(engines->index, board, request, &form.Pump(), show)
            : command.search(form.WordText(), board, request, &form.Pump(), show);
    form.AddWordResults(std::move(run.rows));
  } catch (...) {
    // The stage text would go on saying the run is at work; the error says why it ended.
    form.SetStatusText(TForm1::kProgressPanel, QString());
    throw;
  }
  // A pattern inspection's words each fill the segment, so "Solve in board" can lay them there.
  if (kind != InspectKind::kAttached)
    form.Ui().ResultItems->SetFoundFor({request.selection, request.direction});
  ShowElapsedSince(form, start);
}

// Everything an Inspect command does once its own item was found enabled: the
// three items stay disabled until it ends, however it ends.
void Inspect(TForm1& form, InspectKind kind) {
  const InspectCommand& command = InspectCommandOf(kind);
  const InspectPlan plan = command.plan(form.BoardCells().Board(), form.BoardSelection(),
                                        ToText(form.Ui().edRack->text()));
  EnableInspectItems(form, false);
  const ScopeExit enable_again([&form] { EnableInspectItems(form, true); });
  const InspectOutcomes outcomes{
      .show_message =
          [&form](const QString& text, MessageIcon icon) {
            form.Services().ShowMessage(QLatin1String(kProgramTitle), text, icon);
          },
      .run = [&](const InspectRequest& request) { RunInspection(form, kind, request); },
      .run_credits = [&form] { form.RunCredits(); },
  };
  CarryOut(plan, outcomes);
}

}  // namespace

void TForm1::Button1Click() {
  const std::string rack = ToText(ui_->edRack->text());
  if (Trimmed(rack).empty()) return;
  ClearLastOutcome(*this);
  // Disabling the focused Go would pass the focus on to the options; the rack box
  // keeps it for the next rack.
  if (ui_->Button1->hasFocus()) ui_->edRack->setFocus(Qt::OtherFocusReason);
  ui_->Button1->setEnabled(false);
  const ScopeExit enable_again([this] { ui_->Button1->setEnabled(true); });
  const Clock::time_point start = Clock::now();
  std::optional<RackSearchResult> found;
  {
    const Blinking blinking(*this, QString::fromLatin1(kSearchingBlink));
    const auto mode = static_cast<RackMode>(ui_->rdgFindOptions->ItemIndex());
    const std::shared_ptr<const SearchEngines> engines = Engines().Ready();
    found = engines != nullptr ? RackSearch(engines->index, rack, mode, &Pump())
                               : RackSearch(WordText(), rack, mode, &Pump());
  }
  if (!found) return;
  AddWordResults(std::move(found->rows));
  SetStatusText(kProgressPanel, FromText(found->status));
  ShowElapsedSince(*this, start);
}

void TForm1::NormalInspect1Click() {
  if (!ui_->NormalInspect1->isEnabled()) return;
  Inspect(*this, InspectKind::kWithRack);
}

void TForm1::Fuzzylogic1Click() {
  if (!ui_->Fuzzylogic1->isEnabled()) return;
  Inspect(*this, InspectKind::kPossibilities);
}

void TForm1::Inspectattached1Click() {
  if (!ui_->Inspectattached1->isEnabled()) return;
  Inspect(*this, InspectKind::kAttached);
}

}  // namespace gw::app

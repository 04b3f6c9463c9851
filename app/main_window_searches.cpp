// The searches the window starts: the rack search of "&Go" and the three
// Inspect commands of the board's popup menu.
#include <chrono>

#include "app/inspect_dispatch.h"
#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app/program_identity.h"
#include "app/scope_exit.h"
#include "app/text_convert.h"
#include "core/elapsed_text.h"
#include "core/inspect_commands.h"
#include "core/rack_search.h"
#include "core/text_scan.h"

namespace gw::app {
namespace {

// Blinks while the rack search walks the dictionary.
constexpr char kSearchingBlink[] = "Searching...";

using Clock = std::chrono::steady_clock;

// Blinks message in status panel 0 for as long as it lives; at its end the blink
// stops and the panel is emptied, also when an error ends the command.
class Blinking {
 public:
  Blinking(TForm1& form, const QString& message) : form_(form) {
    form_.SetBlinkText(message);
    form_.StartBlink();
  }
  ~Blinking() {
    form_.StopBlink();
    form_.SetStatusText(TForm1::kBlinkPanel, QString());
  }
  Blinking(const Blinking&) = delete;
  Blinking& operator=(const Blinking&) = delete;

 private:
  TForm1& form_;
};

void ShowElapsedSince(TForm1& form, Clock::time_point start) {
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  form.SetStatusText(TForm1::kTimePanel, FromText(ElapsedText(elapsed)));
}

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
// rows, the time taken in panel 3, the blink stopped.
void RunInspection(TForm1& form, const InspectCommand& command, const InspectRequest& request) {
  ClearLastOutcome(form);
  const Blinking blinking(form, FromText(command.blink));
  const Clock::time_point start = Clock::now();
  InspectionRun run = command.search(form.WordText(), form.BoardCells().Board(), request,
                                     &form.Pump(), [&form](const std::string& text) {
                                       form.SetStatusText(TForm1::kProgressPanel, FromText(text));
                                     });
  form.AddWordResults(std::move(run.rows));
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
      .run = [&](const InspectRequest& request) { RunInspection(form, command, request); },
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
    found = RackSearch(WordText(), rack, static_cast<RackMode>(ui_->rdgFindOptions->ItemIndex()),
                       &Pump());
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

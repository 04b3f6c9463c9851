#include "cli/cli.h"

#include <algorithm>
#include <ostream>

#include "core/dictionary_text.h"

namespace gw::cli {

void Context::DictError() {
  err << "gridwright-cli: cannot read dictionary " << dict_path << "\n";
}

const Dictionary* Context::Dict() {
  if (!tried_) {
    tried_ = true;
    dict_ = Dictionary::Load(dict_path);
    if (!dict_) DictError();
  }
  return dict_ ? &*dict_ : nullptr;
}

const std::string* Context::DictWalkText() {
  if (dict_) return &dict_->Text();
  if (!tried_walk_text_) {
    tried_walk_text_ = true;
    walk_text_ = LoadWalkText(dict_path);
    if (!walk_text_) DictError();
  }
  return walk_text_ ? &*walk_text_ : nullptr;
}

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"lookup", "lookup WORD", CmdLookup},
      {"words", "words", CmdWords},
      {"rack", "rack RACK [--all]", CmdRack},
      {"score", "score WORD C,R across|down|none [--board BOARD.gam]", CmdScore},
      {"inspect", "inspect BOARD.gam C1,R1 C2,R2 --rack|--possibilities|--attached RACK",
       CmdInspect},
      {"moves", "moves BOARD.gam RACK [--top N]", CmdMoves},
      {"board", "board BOARD.gam", CmdBoard},
      {"import", "import yd|nth PAGE.html", CmdImport},
      {"unseen", "unseen BOARD.gam [RACK]", CmdUnseen},
  };
  return commands;
}

std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& name,
                                      bool& missing) {
  const auto it = std::find(args.begin(), args.end(), name);
  if (it == args.end()) return std::nullopt;
  if (it + 1 == args.end()) {
    missing = true;
    args.erase(it);
    return std::nullopt;
  }
  std::string value = *(it + 1);
  args.erase(it, it + 2);
  return value;
}

bool TakeFlag(std::vector<std::string>& args, const std::string& name) {
  const auto it = std::find(args.begin(), args.end(), name);
  if (it == args.end()) return false;
  args.erase(it);
  return true;
}

bool IsOption(const std::string& arg) {
  return arg.size() > 2 && arg.compare(0, 2, "--") == 0;
}

namespace {

void PrintUsage(std::ostream& err) {
  err << "usage: gridwright-cli [--dict FILE] [--json] COMMAND ARGUMENTS\ncommands:\n";
  for (const Command& command : Commands()) err << "  " << command.usage << "\n";
}

const Command* FindCommand(const std::string& name) {
  for (const Command& command : Commands())
    if (name == command.name) return &command;
  return nullptr;
}

}  // namespace

int UsageError(Context& ctx, const std::string& message) {
  ctx.err << "gridwright-cli: " << message << "\n";
  return kUsage;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const std::string& default_dict) {
  std::vector<std::string> rest = args;
  bool missing = false;
  const std::optional<std::string> dict = TakeOption(rest, "--dict", missing);
  const bool json = TakeFlag(rest, "--json");
  const std::optional<std::string> sort = TakeOption(rest, "--sort", missing);
  if (missing || rest.empty() || rest.front() == "--help") {
    if (missing) err << "gridwright-cli: an option is missing its value\n";
    PrintUsage(err);
    return kUsage;
  }
  const Command* command = FindCommand(rest.front());
  if (command == nullptr) {
    err << "gridwright-cli: unknown command " << rest.front() << "\n";
    PrintUsage(err);
    return kUsage;
  }
  rest.erase(rest.begin());
  Context ctx{std::move(rest), dict.value_or(default_dict), json, sort, out, err};
  return command->run(ctx);
}

}  // namespace gw::cli

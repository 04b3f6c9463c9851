#include "cli/cli.h"

#include <algorithm>
#include <exception>
#include <new>
#include <ostream>

#include "cli/output_file.h"
#include "core/dictionary_text.h"

namespace gw::cli {

std::string ReadFailure(const std::string& what, const std::string& path, FileProblem problem,
                        const std::string& reason) {
  std::string text = "cannot read " + what + " " + path;
  // A file that cannot be opened is named alone; refusing a readable one needs its reason.
  if (problem != FileProblem::kCannotOpen) text += ": " + reason;
  return text;
}

void Context::DictUnread(FileProblem problem, const std::string& reason) {
  err << "gridwright-cli: " << ReadFailure("dictionary", dict_path, problem, reason) << "\n";
}

const Dictionary* Context::Dict() {
  if (!tried_) {
    tried_ = true;
    FileRead read = ReadRegularFile(dict_path);
    if (read.bytes)
      dict_ = Dictionary::FromBytes(*read.bytes);
    else
      DictUnread(read.problem, read.reason);
  }
  return dict_ ? &*dict_ : nullptr;
}

std::optional<std::string_view> Context::DictWalkText() {
  if (dict_) return dict_->Text();
  if (!tried_walk_text_) {
    tried_walk_text_ = true;
    FileBytesRead read = MapRegularFile(dict_path);
    if (read.bytes) {
      dict_bytes_ = std::move(read.bytes);
      walk_text_ = WalkTextOf(dict_bytes_->View(), built_walk_text_);
    } else {
      DictUnread(read.problem, read.reason);
    }
  }
  return walk_text_;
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

// A command that runs out of memory or meets any other failure ends with a
// message and the usage code rather than an abort.
int RunGuarded(const Command& command, Context& ctx) {
  try {
    return command.run(ctx);
  } catch (const std::bad_alloc&) {
    ctx.err << "gridwright-cli: not enough memory to finish " << command.name << "\n";
  } catch (const std::exception& error) {
    ctx.err << "gridwright-cli: " << command.name << " failed: " << error.what() << "\n";
  }
  return kUsage;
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
  const int code = RunGuarded(*command, ctx);
  // Every write lands in the stream's state; one check after the last catches any.
  out.flush();
  if (!out) {
    err << WriteFailureLine(WriteFailureReason(out));
    return kUsage;
  }
  return code;
}

}  // namespace gw::cli

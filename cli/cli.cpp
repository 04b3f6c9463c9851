/*
 * Runs the command-line tool: reads the arguments into a command and a Context, runs the command
 * under a guard that turns exceptions into a message and the usage code, then checks the output
 * stream once. The Context loads the dictionary lazily, either parsed whole through Dict or mapped
 * for walking through DictWalkText, each tried at most once per run. Commands is the one table
 * that both dispatch and the usage text read.
 */
#include "cli/cli.h"

#include <exception>
#include <new>
#include <ostream>
#include <variant>

#include "cli/command_line.h"
#include "cli/output_file.h"
#include "core/dictionary_text.h"

namespace gw::cli {

// Builds the message without the tool prefix, e.g. "cannot read dictionary words.txt" for a file
// that cannot be opened, or the same text followed by ": " and the reason for one that opens but
// is refused.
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

// The tried_ flag makes the read and the error message happen at most once; after a failed read,
// later calls return nullptr without writing anything more.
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

// A dictionary already parsed by Dict lends its text, so the file is not mapped a second time;
// otherwise the file is mapped once and the outcome cached in walk_text_.
std::optional<std::string_view> Context::DictWalkText() {
  if (dict_) return dict_->Text();
  if (!tried_walk_text_) {
    tried_walk_text_ = true;
    FileBytesRead read = MapRegularFile(dict_path);
    if (read.bytes) {
      // The mapped bytes and built_walk_text_ are kept in the Context, so whatever the returned
      // view points into outlives this call.
      dict_bytes_ = std::move(read.bytes);
      walk_text_ = WalkTextOf(dict_bytes_->View(), built_walk_text_);
    } else {
      DictUnread(read.problem, read.reason);
    }
  }
  return walk_text_;
}

// Gives a copy of the option's value, or an empty optional when the option was not given on the
// command line.
std::optional<std::string> Context::Option(const std::string& name) const {
  const auto it = options.find(name);
  if (it == options.end()) return std::nullopt;
  return it->second;
}

// Built on the first call and shared after that; the order here is the order of the usage lines.
// Each option entry names the flag, the name of its value (nullptr for a flag that takes none, as
// with --all) and its help text.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"lookup",
       "lookup WORD",
       "Says whether the dictionary holds the word (exit 1 when not)",
       {},
       CmdLookup},
      {"words", "words", "Writes every word of the dictionary walk, one a line", {}, CmdWords},
      {"rack",
       "rack RACK [--all]",
       "The rack search: the words made of the rack's letters (# a blank)",
       {{"--all", nullptr, "The words holding all of the rack's letters instead"}},
       CmdRack},
      {"score",
       "score WORD C,R across|down|none [--board BOARD.gam]",
       "The points of WORD laid from cell C,R (column and row 0-14)",
       {{"--board", "BOARD.gam", "Score over the tiles of this board file"}},
       CmdScore},
      {"inspect",
       "inspect BOARD.gam C1,R1 C2,R2 --rack|--possibilities|--attached RACK",
       "The board's Inspect commands on the cells between C1,R1 and C2,R2",
       {{"--rack", "RACK", "Inspect with Rack"},
        {"--possibilities", "RACK", "Inspect Possibilities"},
        {"--attached", "RACK", "Inspect Attached"}},
       CmdInspect},
      {"moves",
       "moves BOARD.gam RACK [--top N]",
       "Every legal play of RACK (1-7 letters, # a blank) on the board, best first",
       {{"--top", "N", "Only the best N plays"}},
       CmdMoves},
      {"board",
       "board BOARD.gam",
       "Reads a board file and writes it back as Save As would",
       {},
       CmdBoard},
      {"import",
       "import yd|nth PAGE.html",
       "Sets up a board from a saved game page",
       {},
       CmdImport},
      {"unseen",
       "unseen BOARD.gam [RACK]",
       "The tiles of the standard set on neither the board nor the rack",
       {},
       CmdUnseen},
  };
  return commands;
}

// A plain scan of the table; an unknown name gives nullptr.
const Command* FindCommand(const std::string& name) {
  for (const Command& command : Commands())
    if (name == command.name) return &command;
  return nullptr;
}

void PrintUsage(std::ostream& err) {
  err << "usage: gridwright-cli [--dict FILE] [--json] COMMAND ARGUMENTS\ncommands:\n";
  for (const Command& command : Commands()) err << "  " << command.usage << "\n";
}

// Needs more than two characters, so "--" alone and "-x" are not options.
bool IsOption(const std::string& arg) {
  return arg.size() > 2 && arg.compare(0, 2, "--") == 0;
}

namespace {

// A command that runs out of memory or meets any other failure ends with a
// message and the usage code rather than an abort.
int RunGuarded(const Command& command, Context& ctx) {
  // Catching bad_alloc before std::exception gives memory exhaustion its own message; any other
  // exception names the command and what() instead.
  try {
    return command.run(ctx);
  } catch (const std::bad_alloc&) {
    ctx.err << "gridwright-cli: not enough memory to finish " << command.name << "\n";
  } catch (const std::exception& error) {
    ctx.err << "gridwright-cli: " << command.name << " failed: " << error.what() << "\n";
  }
  return kUsage;
}

// Every write lands in the stream's state; one check after the last catches any.
int FinishOutput(std::ostream& out, std::ostream& err, int code) {
  // Flushing first makes buffered writes that fail show up in the stream state, and such a failure
  // turns even a successful code into kUsage.
  out.flush();
  if (!out) {
    err << WriteFailureLine(WriteFailureReason(out));
    return kUsage;
  }
  return code;
}

}  // namespace

// Writes the message with the tool prefix and hands back kUsage, so a command can report and
// return in one statement.
int UsageError(Context& ctx, const std::string& message) {
  ctx.err << "gridwright-cli: " << message << "\n";
  return kUsage;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const std::string& default_dict) {
  // An int means ReadCommandLine has already finished with the line; that exit code still passes
  // through FinishOutput so that failed writes are caught.
  std::variant<CommandLine, int> read = ReadCommandLine(args, out, err);
  if (const int* code = std::get_if<int>(&read)) return FinishOutput(out, err, *code);
  CommandLine& line = std::get<CommandLine>(read);
  // Without --dict the command reads default_dict.
  Context ctx{
      std::move(line.args), line.dict.value_or(default_dict), line.json, line.sort, out, err};
  ctx.options = std::move(line.options);
  return FinishOutput(out, err, RunGuarded(*line.command, ctx));
}

}  // namespace gw::cli

#pragma once
// gridwright-cli: the command-line face of the core, for scripting, checking
// and benchmarking. Results go to `out`; status texts, message texts and errors
// to `err`, one line each.
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/dictionary.h"

namespace gw::cli {

enum ExitCode : int {
  kDone = 0,        // also when nothing was found
  kAnsweredNo = 1,  // the command said "no" or refused its input as the window would
  kUsage = 2,       // usage or file errors
  kBeepOnly = 3,    // the window would only beep
};

// What every command gets: its own arguments (with any option it does not take,
// for it to refuse), its own options that were given, and the shared options.
struct Context {
  Context(std::vector<std::string> args_in, std::string dict_path_in, bool json_in,
          std::optional<std::string> sort_in, std::ostream& out_in, std::ostream& err_in)
      : args(std::move(args_in)),
        dict_path(std::move(dict_path_in)),
        json(json_in),
        sort(std::move(sort_in)),
        out(out_in),
        err(err_in) {}

  std::vector<std::string> args;
  std::string dict_path;
  bool json = false;
  std::optional<std::string> sort;  // --sort COLUMN[:asc|:desc]
  std::ostream& out;
  std::ostream& err;
  // The command's own options that were given, by name ("--top"); a flag's value is empty.
  std::map<std::string, std::string> options;

  // The value of the command's option `name`; empty optional when it was not given.
  std::optional<std::string> Option(const std::string& name) const;
  // Whether the command's flag `name` was given.
  bool Flag(const std::string& name) const { return options.count(name) != 0; }

  // The dictionary, loaded on first use. Writes the error and returns nullptr
  // when it cannot be read.
  const Dictionary* Dict();

  // For commands that only walk the dictionary: a text with the same walk as
  // Dict()->Text(), read without building the list of lines. Writes the error
  // and returns nothing when the dictionary cannot be read. The file's bytes are mapped rather than
  // copied where they serve as they are.
  std::optional<std::string_view> DictWalkText();

 private:
  // Writes the error of a dictionary file that gave no bytes.
  void DictUnread(FileProblem problem, const std::string& reason);

  std::optional<Dictionary> dict_;
  bool tried_ = false;
  std::optional<FileBytes> dict_bytes_;
  std::string built_walk_text_;
  std::optional<std::string_view> walk_text_;
  bool tried_walk_text_ = false;
};

using CommandFn = int (*)(Context&);

// An option a command takes besides its arguments.
struct CommandOption {
  const char* name;        // "--top"
  const char* value_name;  // "N"; nullptr for a flag
  const char* help;
};

struct Command {
  const char* name;
  const char* usage;    // the command and its arguments, as the usage texts show them
  const char* summary;  // what it does, in one line
  std::vector<CommandOption> options;
  CommandFn run;
};

// Every command, in the order the usage text lists them.
const std::vector<Command>& Commands();

// The command named `name`; nullptr when there is none.
const Command* FindCommand(const std::string& name);

// Writes the short usage, every command on a line of its own, to `err`.
void PrintUsage(std::ostream& err);

// Runs one command line (without the program name). default_dict is used when
// --dict is not given. Output that cannot be written, memory that runs out or any
// other failure gives a one-line error and kUsage.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const std::string& default_dict);

// Whether a command-line word looks like an option ("--name"), so that an
// option a command does not know is not taken for one of its arguments.
bool IsOption(const std::string& arg);

// "cannot read WHAT PATH", with the reason when the file was refused rather
// than unopenable (a FIFO, a device, a file over the size limit).
std::string ReadFailure(const std::string& what, const std::string& path, FileProblem problem,
                        const std::string& reason);

// Prints a usage error naming the command and returns kUsage.
int UsageError(Context& ctx, const std::string& message);

// Command handlers, one file each.
int CmdLookup(Context& ctx);
int CmdWords(Context& ctx);
int CmdRack(Context& ctx);
int CmdScore(Context& ctx);
int CmdBoard(Context& ctx);
int CmdImport(Context& ctx);
int CmdInspect(Context& ctx);
int CmdUnseen(Context& ctx);
int CmdMoves(Context& ctx);

}  // namespace gw::cli

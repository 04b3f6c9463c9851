#pragma once
// gridwright-cli: the command-line face of the core, for scripting, checking
// and benchmarking. Results go to `out`; status texts, message texts and errors
// to `err`, one line each.
#include <iosfwd>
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

// What every command gets: its own arguments (options it does not know are
// left for it to read) and the shared options.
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

struct Command {
  const char* name;
  const char* usage;
  CommandFn run;
};

// Every command, in the order the usage text lists them.
const std::vector<Command>& Commands();

// Runs one command line (without the program name). default_dict is used when
// --dict is not given. Output that cannot be written, memory that runs out or any
// other failure gives a one-line error and kUsage.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const std::string& default_dict);

// Takes "--name VALUE" out of args; empty optional when absent. Sets `missing`
// when the option is present without its value.
std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& name,
                                      bool& missing);
// Takes "--name" out of args; whether it was there.
bool TakeFlag(std::vector<std::string>& args, const std::string& name);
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

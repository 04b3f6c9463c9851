#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

namespace gw::cli {
namespace {

constexpr const char* kProgram = "gridwright-cli";
constexpr const char* kProgramUsage =
    "[--dict FILE] [--json] [--sort COLUMN[:asc|:desc]] COMMAND ARGUMENTS";
constexpr const char* kSharedGroup = "Options of every command";

// Usage lines as the command table writes them, so that --help and the usage
// errors agree.
class UsageFormatter : public CLI::Formatter {
 public:
  std::string make_usage(const CLI::App* app, std::string) const override {
    const Command* command = FindCommand(app->get_name());
    return std::string("Usage: ") + kProgram + " " + (command ? command->usage : kProgramUsage) +
           "\n";
  }
};

// The shared options, declared on the program and again on every command so
// that they may stand before or after the command's name.
struct SharedOptions {
  std::vector<CLI::Option*> dict, json, sort;

  void AddTo(CLI::App& app) {
    dict.push_back(app.add_option("--dict", "The word list to read instead of twx.txt")
                       ->type_name("FILE")
                       ->group(kSharedGroup));
    json.push_back(app.add_flag("--json")
                       ->description("One JSON document instead of lines")
                       ->group(kSharedGroup));
    sort.push_back(app.add_option("--sort",
                                  "Order result rows by word, points or length,\n"
                                  "optionally with :asc or :desc")
                       ->type_name("COLUMN[:asc|:desc]")
                       ->group(kSharedGroup));
  }
};

// The last value given to any of the options; empty optional when none was.
std::optional<std::string> LastValue(const std::vector<CLI::Option*>& options) {
  std::optional<std::string> value;
  for (const CLI::Option* option : options)
    if (option->count() != 0) value = option->as<std::string>();
  return value;
}

bool AnyGiven(const std::vector<CLI::Option*>& options) {
  for (const CLI::Option* option : options)
    if (option->count() != 0) return true;
  return false;
}

// One command: its own options, the shared ones, and its arguments in a
// hidden positional so that "--" and arguments that start with "-" keep their
// conventional meaning.
void AddCommand(CLI::App& app, const Command& command, SharedOptions& shared,
                std::vector<std::string>& arguments) {
  CLI::App* sub = app.add_subcommand(command.name, command.summary)->group("Commands");
  for (const CommandOption& option : command.options) {
    if (option.value_name == nullptr)
      sub->add_flag(option.name)->description(option.help);
    else
      sub->add_option(option.name, option.help)->type_name(option.value_name);
  }
  shared.AddTo(*sub);
  // An option the command does not take stays for the command to refuse with
  // its own usage line.
  sub->allow_extras();
  sub->add_option("ARGUMENTS", arguments)->group("");
}

// The command's own options that were given, by name.
std::map<std::string, std::string> GivenOptions(const CLI::App& sub, const Command& command) {
  std::map<std::string, std::string> given;
  for (const CommandOption& option : command.options) {
    const CLI::Option* parsed = sub.get_option(option.name);
    if (parsed->count() == 0) continue;
    given[option.name] = option.value_name == nullptr ? "" : parsed->as<std::string>();
  }
  return given;
}

// An error naming what was wrong, then the usage of the command when one was
// named, or else the program's.
int ReadingError(const std::string& message, const Command* command, std::ostream& err) {
  err << kProgram << ": " << message << "\n";
  if (command != nullptr)
    err << kProgram << ": usage: " << command->usage << "\n";
  else
    PrintUsage(err);
  return kUsage;
}

std::string Unknown(const std::string& arg) {
  return (arg.size() > 1 && arg[0] == '-' ? "unknown option " : "unknown command ") + arg;
}

}  // namespace

std::variant<CommandLine, int> ReadCommandLine(const std::vector<std::string>& args,
                                               std::ostream& out, std::ostream& err) {
  CLI::App app("Gridwright's searches, scoring and board files on the command line.", kProgram);
  app.formatter(std::make_shared<UsageFormatter>());
  app.set_version_flag("--version", std::string(kProgram) + " " + GRIDWRIGHT_VERSION);
  app.footer(
      "Results go to standard output, status and error texts to standard error.\n"
      "Exit status: 0 done, 1 the command answered no or refused its input, 2 usage or file\n"
      "errors, 3 the window would only beep.");
  app.allow_extras();
  SharedOptions shared;
  shared.AddTo(app);
  std::vector<std::string> arguments;
  for (const Command& command : Commands()) AddCommand(app, command, shared, arguments);

  // CLI11 reads its arguments from the back.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return kDone;
  } catch (const CLI::CallForVersion& version) {
    out << version.what() << "\n";
    return kDone;
  } catch (const CLI::ParseError& error) {
    const std::vector<CLI::App*> named = app.get_subcommands();
    return ReadingError(error.what(), named.empty() ? nullptr : FindCommand(named[0]->get_name()),
                        err);
  }
  const std::vector<CLI::App*> named = app.get_subcommands();
  if (!app.remaining().empty()) return ReadingError(Unknown(app.remaining().front()), nullptr, err);
  if (named.empty()) {
    PrintUsage(err);
    return kUsage;
  }
  CommandLine line;
  line.command = FindCommand(named[0]->get_name());
  line.args = std::move(arguments);
  // CLI11 leaves the "--" that ends the options among the extras.
  for (std::string& extra : named[0]->remaining())
    if (extra != "--") line.args.push_back(std::move(extra));
  line.options = GivenOptions(*named[0], *line.command);
  line.dict = LastValue(shared.dict);
  line.json = AnyGiven(shared.json);
  line.sort = LastValue(shared.sort);
  return line;
}

}  // namespace gw::cli

/*
 * Turns the program's arguments into one run: ParseArguments splits them into options and operands
 * by the option rules, and RunCommandLine takes the first operand as the command. It answers help
 * and version before anything else is checked. UsageError then checks operand counts and which
 * options go with the command, and RunCommand checks the option values and calls the command's own
 * Run function. Every refused line or value is printed to err after "rivo-designer: " and ends
 * with status 2; only the usage messages from RunCommandLine add "(try --help)".
 */
#include "app/command_line.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "app/designer_run.h"
#include "app/diff_command.h"
#include "app/main_window.h"
#include "app/network_commands.h"
#include "app/option_values.h"
#include "app/picture_commands.h"
#include "app/program_folders.h"
#include "app/project_commands.h"
#include "app/replay.h"
#include "app/report_command.h"
#include "app/table_commands.h"
#include "model/value_text.h"
#include "platform/code_page.h"
#include "platform/program_paths.h"
#include "platform/terminal.h"

namespace rivo {
namespace {

constexpr int kUsageStatus = 2;
// Options every command takes besides its own.
constexpr std::string_view kGeneralOptions[] = {"--home", "--help", "--version"};

// What is wrong with how `command` is called (operands, options that do not
// go with it, options it cannot do without), or empty.
std::string UsageError(const CommandRule& command, const ParsedArguments& parsed) {
  // positional[0] is the command's name, so operands count only what follows it: "shot a b" gives
  // 2.
  const size_t operands = parsed.positional.empty() ? 0 : parsed.positional.size() - 1;
  const bool alternative =
      !command.alternative_flag.empty() && parsed.Has(command.alternative_flag);
  // Only an alternative call has optional operands, and they come all or none: with 2 operands and
  // 3 optional, 2 or 5 pass while 3 or 4 get the command's usage text.
  const size_t least = (alternative ? command.alternative_operands : command.operands).size();
  const size_t most = least + (alternative ? command.alternative_optional.size() : 0);
  if (operands != least && operands != most) return std::string(command.usage_error);
  // The first option that is neither general nor listed for the command is the one named; an empty
  // command name is the designer started without a command.
  for (const auto& [name, value] : parsed.options) {
    if (std::ranges::find(kGeneralOptions, name) != std::end(kGeneralOptions) ||
        std::ranges::find(command.options, name) != command.options.end()) {
      continue;
    }
    return "option '" + name + "' does not go with " +
           (command.name.empty() ? std::string("the designer") : std::string(command.name));
  }
  // Required options are checked last, so a wrong operand count or a stray option is reported
  // before a missing one; the message adds the value placeholder from the option's rule.
  for (std::string_view name : command.required) {
    if (!parsed.Has(name)) {
      return std::string(command.name) + " needs " + std::string(name) + " " +
             std::string(FindOption(name)->value);
    }
  }
  return "";
}

// The workstation code page must be one iconv knows: files written in
// another than the one asked for would be garbled for every other reader.
std::string CodePageError() {
  const char* configured = std::getenv(CodePage::kEnvironmentVariable);
  // An unset or empty variable passes; only a set name that CodePage does not take as valid is
  // refused.
  if (!configured || !*configured || CodePage(configured).valid()) return "";
  return std::string(CodePage::kEnvironmentVariable) + "='" + configured +
         "' is no code page iconv knows (iconv -l lists them)";
}

void PrintVersion(const BuildInfo& build, std::ostream& out) {
  // When the executable's modification time cannot be read, 0 goes to the version label instead.
  const auto time = FileModificationTime(ExecutablePath());
  out << "rivo-designer " << build.release << " (commit " << build.commit << ", "
      << VersionLabelOf("Ver.", time.value_or(0)) << ")\n";
}

// Runs a command whose usage has been checked; 2 when a value is refused.
int RunCommand(const CommandRule& command, const ParsedArguments& parsed, std::ostream& out,
               std::ostream& err) {
  // Fields of shot also hold values other commands read: home, page, width and height, translation
  // file and --out.
  ShotOptions shot;  // what shot takes; render shares its page and --out
  // A given --home is normalised first; without it the located default home is used.
  shot.home = parsed.Has("--home") ? NormaliseFolder(parsed.Value("--home"))
                                   : LocateProgramFolders().default_home;
  shot.project = parsed.Value("--project");
  shot.out = parsed.Value("--out");
  double scale = 1.0;
  // Each reader call checks one option's value against its rule, e.g. --page within 0 to kMaxPages
  // - 1; any refusal is read back through reader.error() after all calls are made.
  OptionReader reader(parsed);
  reader.WholeNumber("--screen", 0, kScreenCount - 1, shot.screen);
  reader.WholeNumber("--page", 0, kMaxPages - 1, shot.page);
  reader.WindowSize("--size", shot.width, shot.height);
  reader.Scale("--scale", scale);
  reader.Language("--language", shot.translation_file);
  // --bind and --node are only checked here; their values are read again from parsed where they
  // are used.
  reader.BindAddress("--bind");
  reader.Address("--node");
  const bool draws = command.name == "shot" || command.name == "render";
  // --out must name a picture file only for shot and render, which draw into it.
  if (draws) reader.PictureFile("--out");
  // The first operand after the command, or empty when there is none.
  const std::string operand = parsed.positional.size() > 1 ? parsed.positional[1] : "";
  std::string error = reader.error();
  // Through a link or a second name too: the picture would take the
  // design's place.
  if (error.empty() && (draws || command.name == "report") &&
      SameFile(command.name == "shot" ? shot.project : operand, shot.out))
    error = "option '--out' names the design file itself";
  if (error.empty() && parsed.Has("--data-a") != parsed.Has("--data-b"))
    error = "diff compares picture files given both --data-a and --data-b";
  // Checked last, so a wrong code page is reported only once the options themselves are accepted.
  if (error.empty()) error = CodePageError();
  if (!error.empty()) {
    err << "rivo-designer: " << error << "\n";
    return kUsageStatus;
  }

  const std::string& home = shot.home;
  if (command.name.empty()) return RunDesigner(home, shot.translation_file, out, err);
  if (command.name == "shot") return RunShot(shot, out, err);
  if (command.name == "render")
    return RunRender(home, operand, shot.page, scale, shot.out, out, err);
  if (command.name == "check") {
    return RunCheck(home, operand, parsed.Has("--strict") ? CheckMode::kStrict : CheckMode::kReport,
                    out, err);
  }
  if (command.name == "report")
    return RunReport(home, operand, shot.out, shot.translation_file, out, err);
  if (command.name == "replay") {
    const std::optional<Ipv4> bind =
        parsed.Has("--bind") ? ParseIpv4(parsed.Value("--bind")) : std::nullopt;
    return RunReplay(ReplayOptions{home, operand, shot.project, shot.width, shot.height, bind,
                                   shot.translation_file},
                     out, err);
  }
  // positional[2] and positional[3] below rely on the operand counts UsageError accepted.
  if (command.name == "resave") return RunResave(home, operand, parsed.positional[2], out, err);
  if (command.name == "inputs" || command.name == "users") {
    const TableCommand table{
        home,
        command.name == "inputs" ? InstallationTable::kInputs : InstallationTable::kUsers,
        operand,
        parsed.positional[2],
        parsed.positional[3],
        parsed.Has("--skip-bad")};
    return RunTableCommand(table, out, err);
  }
  if (command.name == "diff") {
    const std::vector<std::string>& operands = parsed.positional;
    const bool git = parsed.Has("--git");
    // With --git the operands shift: the compared paths come from positions 2 and 5, the first
    // operand is passed as an extra name, and position 8 only when given.
    const DiffCommand diff{home,
                           git ? operands[2] : operand,
                           git ? operands[5] : operands[2],
                           parsed.Value("--data-a"),
                           parsed.Value("--data-b"),
                           parsed.Has("--stat"),
                           git,
                           git ? operand : "",
                           git && operands.size() > 8 ? operands[8] : ""};
    return RunDiff(diff, out, err);
  }
  NetworkCommand network{home, parsed.Has("--bind") ? parsed.Value("--bind") : "127.0.0.1",
                         parsed.Has("--yes"), &std::cin, StandardInputIsTerminal()};
  if (command.name == "discover") {
    return RunDiscover(network, parsed.Has("--inputs"), parsed.Has("--outputs"), out, err);
  }
  if (command.name == "publish") return RunPublish(network, operand, out, err);
  // Any command not matched above is run as download.
  return RunDownload(network, parsed.Value("--node"), shot.out, out, err);
}

}  // namespace

// Stops at the first error and returns what was parsed so far with error set; callers check error
// before using the rest.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments,
                               std::span<const OptionRule> rules) {
  ParsedArguments parsed;
  for (size_t i = 0; i < arguments.size(); ++i) {
    // "-h" is the short form every command line tool takes for --help.
    const std::string argument = arguments[i] == "-h" ? "--help" : arguments[i];
    // Words not starting with "--" are operands, "-" alone among them; any other word starting
    // with "-" except "-h" is an unknown option.
    if (argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
      if (argument.size() > 1 && argument[0] == '-') {
        parsed.error = "unknown option '" + argument + "'";
        return parsed;
      }
      parsed.positional.push_back(argument);
      continue;
    }
    // The name is the text before any "=": "--page=3" gives name "--page" and value "3".
    const size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const OptionRule* rule = nullptr;
    // There is no break, so with two rules of one name the last one wins.
    for (const OptionRule& candidate : rules) {
      if (candidate.name == name) rule = &candidate;
    }
    if (!rule) {
      parsed.error = "unknown option '" + name + "'";
      return parsed;
    }
    // A repeated option keeps its last value, since each occurrence overwrites the map entry;
    // flags are stored with an empty value, so only their presence counts.
    if (rule->value.empty()) {
      if (equals != std::string::npos) {
        parsed.error = "option '" + name + "' takes no value";
        return parsed;
      }
      parsed.options[name] = "";
    } else if (equals != std::string::npos) {
      parsed.options[name] = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      parsed.options[name] = arguments[++i];
    } else {
      parsed.error = "option '" + name + "' needs a value";
      return parsed;
    }
  }
  return parsed;
}

// Help and version are answered before usage is checked, so "shot --help" prints help even without
// operands, but not when the parse itself failed.
int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                   const BuildInfo& build) {
  ParsedArguments parsed = ParseArguments(arguments, Options());
  // "help" and "help COMMAND" ask for what --help prints.
  if (!parsed.positional.empty() && parsed.positional.front() == "help") {
    // "help shot" thus becomes "shot --help"; a bare "help" leaves no operand and prints the
    // general help.
    parsed.positional.erase(parsed.positional.begin());
    parsed.options["--help"] = "";
  }
  const std::string name = parsed.positional.empty() ? "" : parsed.positional.front();
  const CommandRule* command = FindCommand(name);
  if (parsed.error.empty() && !command) parsed.error = "unknown command '" + name + "'";
  // Help and version are answered whatever else the line lacks.
  if (parsed.error.empty() && parsed.Has("--help")) {
    const std::string default_home = LocateProgramFolders().default_home;
    if (name.empty()) {
      PrintHelp(out, default_home);
    } else {
      PrintCommandHelp(*command, out, default_home);
    }
    return 0;
  }
  // With both --help and --version, only help is printed.
  if (parsed.error.empty() && parsed.Has("--version")) {
    PrintVersion(build, out);
    return 0;
  }
  // command is non-null here, since an unknown command already set an error above.
  if (parsed.error.empty()) parsed.error = UsageError(*command, parsed);
  if (!parsed.error.empty()) {
    err << "rivo-designer: " << parsed.error << " (try --help)\n";
    return kUsageStatus;
  }
  // Values are checked only inside RunCommand, so its refusals print without the "(try --help)"
  // hint.
  return RunCommand(*command, parsed, out, err);
}

}  // namespace rivo

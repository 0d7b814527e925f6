#include "app/command_line.h"

#include "app/designer_run.h"
#include "app/project_commands.h"
#include "platform/program_paths.h"

namespace rivo {
namespace {

constexpr OptionSpec kOptions[] = {
    {"--home", true},
    {"--version", false},
    {"--help", false},
};

constexpr const char* kUsage =
    "Usage: rivo-designer [--home DIR]\n"
    "       rivo-designer check FILE [--home DIR]\n"
    "       rivo-designer resave IN OUT [--home DIR]\n"
    "       rivo-designer --version | --help\n"
    "\n"
    "Designs the touch-panel interfaces of an audio/video-over-IP installation.\n"
    "\n"
    "Commands:\n"
    "  (none)       start the designer\n"
    "  check FILE   load a project file and print what it holds, its pictures\n"
    "               and what had to be left out\n"
    "  resave IN OUT  load project file IN and save it as OUT\n"
    "\n"
    "Options:\n"
    "  --home DIR   program folder holding set.txt, local.txt, the translation\n"
    "               file, pic/ and data/ (default: the folder of the program)\n"
    "  --version    print the version label and exit\n"
    "  --help       print this help and exit\n"
    "\n"
    "Environment:\n"
    "  RIVO_CODEPAGE  code page of files and node names (default CP936)\n";

std::string ProgramFolder(const ParsedArguments& parsed) {
  if (parsed.Has("--home")) return NormaliseFolder(parsed.Value("--home"));
  return FolderOf(ExecutablePath());
}

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments,
                               std::span<const OptionSpec> specs) {
  ParsedArguments parsed;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
      if (argument.size() > 1 && argument[0] == '-') {
        parsed.error = "unknown option '" + argument + "'";
        return parsed;
      }
      parsed.positional.push_back(argument);
      continue;
    }
    const size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& candidate : specs) {
      if (candidate.name == name) spec = &candidate;
    }
    if (!spec) {
      parsed.error = "unknown option '" + name + "'";
      return parsed;
    }
    if (!spec->takes_value) {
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

int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
  ParsedArguments parsed = ParseArguments(arguments, kOptions);
  const std::string command = parsed.positional.empty() ? "" : parsed.positional.front();
  const size_t operands = parsed.positional.empty() ? 0 : parsed.positional.size() - 1;
  if (parsed.error.empty()) {
    if (command == "check" && operands != 1) {
      parsed.error = "check needs one project file";
    } else if (command == "resave" && operands != 2) {
      parsed.error = "resave needs an input and an output file";
    } else if (!command.empty() && command != "check" && command != "resave") {
      parsed.error = "unknown command '" + command + "'";
    }
  }
  if (!parsed.error.empty()) {
    err << "rivo-designer: " << parsed.error << " (try --help)\n";
    return 2;
  }
  if (parsed.Has("--help")) {
    out << kUsage;
    return 0;
  }
  if (parsed.Has("--version")) {
    auto time = FileModificationTime(ExecutablePath());
    out << VersionLabelOf(time.value_or(0)) << "\n";
    return 0;
  }
  const std::string home = ProgramFolder(parsed);
  if (command == "check") return RunCheck(home, parsed.positional[1], out, err);
  if (command == "resave") {
    return RunResave(home, parsed.positional[1], parsed.positional[2], out, err);
  }
  return RunDesigner(home, out, err);
}

}  // namespace rivo

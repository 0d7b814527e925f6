#include "app/command_line.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "app/designer_run.h"
#include "app/network_commands.h"
#include "app/picture_commands.h"
#include "app/project_commands.h"
#include "platform/program_paths.h"

namespace rivo {
namespace {

constexpr OptionRule kOptions[] = {
    {"--home", true},   {"--version", false}, {"--help", false},   {"--project", true},
    {"--screen", true}, {"--page", true},     {"--size", true},    {"--out", true},
    {"--scale", true},  {"--bind", true},     {"--inputs", false}, {"--outputs", false},
    {"--yes", false},   {"--node", true},
};

// Each command: how many operands it takes and which options besides --home.
struct CommandRule {
  const char* name;
  size_t operands;
  std::vector<std::string> options;
  const char* usage_error;
  // What --out names when the command cannot do without it; null otherwise.
  const char* needs_out = nullptr;
};

const std::vector<CommandRule>& Commands() {
  static const std::vector<CommandRule> commands = {
      {"", 0, {}, ""},
      {"check", 1, {}, "check needs one project file"},
      {"resave", 2, {}, "resave needs an input and an output file"},
      {"shot",
       0,
       {"--project", "--screen", "--page", "--size", "--out"},
       "shot takes no file",
       "PNG"},
      {"render", 1, {"--page", "--out", "--scale"}, "render needs one project file", "PNG"},
      {"discover", 0, {"--bind", "--inputs", "--outputs"}, "discover takes no file"},
      {"publish", 1, {"--bind", "--yes"}, "publish needs one project file"},
      {"download",
       0,
       {"--bind", "--node", "--out"},
       "download takes no file (use --out FILE)",
       "FILE"},
  };
  return commands;
}

// Whole numbers of an option; false when the text is not one.
bool ReadNumber(const std::string& text, int& value) {
  if (text.empty()) return false;
  size_t used = 0;
  try {
    value = std::stoi(text, &used);
  } catch (...) {
    return false;
  }
  return used == text.size();
}

constexpr const char* kUsage =
    "Usage: rivo-designer [--home DIR]\n"
    "       rivo-designer check FILE [--home DIR]\n"
    "       rivo-designer resave IN OUT [--home DIR]\n"
    "       rivo-designer shot [--home DIR] [--project FILE] [--screen N] [--page N]\n"
    "                          [--size WxH] --out PNG\n"
    "       rivo-designer render FILE --page N --out PNG [--scale S] [--home DIR]\n"
    "       rivo-designer discover [--bind ADDR] [--inputs] [--outputs] [--home DIR]\n"
    "       rivo-designer publish FILE [--bind ADDR] [--yes] [--home DIR]\n"
    "       rivo-designer download [--bind ADDR] [--node ADDR] --out FILE [--home DIR]\n"
    "       rivo-designer --version | --help\n"
    "\n"
    "Designs the touch-panel interfaces of an audio/video-over-IP installation.\n"
    "\n"
    "Commands:\n"
    "  (none)       start the designer\n"
    "  check FILE   load a project file and print what it holds, its pictures\n"
    "               and what had to be left out\n"
    "  resave IN OUT  load project file IN and save it as OUT\n"
    "  shot         paint the whole window (screen 0 to 5, default 1920x1080)\n"
    "               into a PNG file without opening a window\n"
    "  render FILE  paint one page of a design as the panel shows it\n"
    "  discover     find the installation's nodes and print them with the inputs\n"
    "               (--inputs: encoders only, --outputs: output nodes only)\n"
    "  publish FILE scan, then publish the design to the nodes; --yes answers\n"
    "               every question with OK; exit status 0 only on success\n"
    "  download     fetch the design a control panel runs (--node: from that\n"
    "               node) and its pictures into --out FILE and its folder\n"
    "\n"
    "Options:\n"
    "  --home DIR   program folder holding set.txt, local.txt, the translation\n"
    "               file, pic/ and data/ (default: the folder of the program)\n"
    "  --version    print the version label and exit\n"
    "  --help       print this help and exit\n"
    "  --bind ADDR  the address of this machine every socket binds to\n"
    "               (default 127.0.0.1, which reaches simulated nodes only)\n"
    "\n"
    "Environment:\n"
    "  RIVO_CODEPAGE  code page of files and node names (default CP936)\n";

std::string ProgramFolder(const ParsedArguments& parsed) {
  if (parsed.Has("--home")) return NormaliseFolder(parsed.Value("--home"));
  return FolderOf(ExecutablePath());
}

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments,
                               std::span<const OptionRule> rules) {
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
    const OptionRule* rule = nullptr;
    for (const OptionRule& candidate : rules) {
      if (candidate.name == name) rule = &candidate;
    }
    if (!rule) {
      parsed.error = "unknown option '" + name + "'";
      return parsed;
    }
    if (!rule->takes_value) {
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
  const CommandRule* rule = nullptr;
  for (const CommandRule& candidate : Commands()) {
    if (candidate.name == command) rule = &candidate;
  }
  if (parsed.error.empty()) {
    if (!rule) {
      parsed.error = "unknown command '" + command + "'";
    } else if (operands != rule->operands) {
      parsed.error = rule->usage_error;
    } else {
      for (const auto& [name, value] : parsed.options) {
        const bool global = name == "--home" || name == "--version" || name == "--help";
        if (!global &&
            std::find(rule->options.begin(), rule->options.end(), name) == rule->options.end()) {
          parsed.error = "option '" + name + "' does not go with " +
                         (command.empty() ? std::string("the designer") : command);
        }
      }
    }
    if (parsed.error.empty() && rule->needs_out && !parsed.Has("--out") && !parsed.Has("--help") &&
        !parsed.Has("--version")) {
      parsed.error = command + " needs --out " + rule->needs_out;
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
  if (command == "shot" || command == "render") {
    int screen = kStartScreen, page = 0, width = 1920, height = 1080;
    double scale = 1.0;
    bool ok = true;
    if (parsed.Has("--screen")) ok = ok && ReadNumber(parsed.Value("--screen"), screen);
    if (parsed.Has("--page")) ok = ok && ReadNumber(parsed.Value("--page"), page);
    if (parsed.Has("--size")) {
      const std::string size = parsed.Value("--size");
      const size_t x = size.find('x');
      ok = ok && x != std::string::npos && ReadNumber(size.substr(0, x), width) &&
           ReadNumber(size.substr(x + 1), height);
    }
    if (parsed.Has("--scale")) {
      char* end = nullptr;
      const std::string text = parsed.Value("--scale");
      scale = std::strtod(text.c_str(), &end);
      ok = ok && !text.empty() && end && *end == '\0';
    }
    if (!ok) {
      err << "rivo-designer: a number option is not a number (try --help)\n";
      return 2;
    }
    if (command == "shot") {
      return RunShot(ShotOptions{home, parsed.Value("--project"), screen, page, width, height,
                                 parsed.Value("--out")},
                     out, err);
    }
    return RunRender(home, parsed.positional[1], page, scale, parsed.Value("--out"), out, err);
  }
  if (command == "discover" || command == "publish" || command == "download") {
    NetworkCommand network{home, parsed.Has("--bind") ? parsed.Value("--bind") : "127.0.0.1",
                           parsed.Has("--yes"), &std::cin};
    if (command == "discover") {
      return RunDiscover(network, parsed.Has("--inputs"), parsed.Has("--outputs"), out, err);
    }
    if (command == "publish") return RunPublish(network, parsed.positional[1], out, err);
    return RunDownload(network, parsed.Value("--node"), parsed.Value("--out"), out, err);
  }
  if (command == "check") return RunCheck(home, parsed.positional[1], out, err);
  if (command == "resave") {
    return RunResave(home, parsed.positional[1], parsed.positional[2], out, err);
  }
  return RunDesigner(home, out, err);
}

}  // namespace rivo

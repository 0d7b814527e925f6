#pragma once

#include <map>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_rules.h"

namespace rivo {

// Options ("--name value", "--name=value" or "--flag") and positional
// arguments, or an error line for an unknown option or a missing value.
struct ParsedArguments {
  std::map<std::string, std::string, std::less<>> options;
  std::vector<std::string> positional;
  std::string error;

  bool Has(std::string_view name) const { return options.find(name) != options.end(); }
  std::string Value(std::string_view name) const {
    auto found = options.find(name);
    return found == options.end() ? std::string() : found->second;
  }
};

ParsedArguments ParseArguments(const std::vector<std::string>& arguments,
                               std::span<const OptionRule> rules);

// What --version says besides the version label.
struct BuildInfo {
  std::string_view release = "unknown";
  std::string_view commit = "unknown";
};

// The program's entry: runs the designer or a sub-command and returns the
// exit status (0 ok, 1 the job failed, 2 bad usage).
int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                   const BuildInfo& build = {});

}  // namespace rivo

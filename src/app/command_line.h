#pragma once

#include <map>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rivo {

struct OptionRule {
  std::string_view name;  // "--home"
  bool takes_value;
};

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

// The program's entry: runs the designer or a sub-command and returns the
// exit status (0 ok, 1 the job failed, 2 bad usage).
int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace rivo

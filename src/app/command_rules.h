#pragma once

#include <ostream>
#include <span>
#include <string_view>
#include <vector>

namespace rivo {

// One option of the command line, with what --help says of it.
struct OptionRule {
  std::string_view name;     // "--home"
  std::string_view value;    // what it takes ("DIR"); empty for a flag
  std::string_view meaning;  // one paragraph, wrapped when printed
};

// One command: its operands, the options it takes besides the ones every
// command takes (--home, --help), and what --help says of it.
struct CommandRule {
  std::string_view name;  // empty: the designer in its window
  std::vector<std::string_view> operands;
  std::string_view usage_error;  // when the operands do not match
  std::vector<std::string_view> options;
  std::vector<std::string_view> required;  // options it cannot do without
  std::string_view summary;
  // With this flag the command takes these operands instead, and may take
  // the optional ones after them.
  std::string_view alternative_flag = {};
  std::vector<std::string_view> alternative_operands = {};
  std::vector<std::string_view> alternative_optional = {};
};

// Every option, in the order --help lists them.
std::span<const OptionRule> Options();
const OptionRule* FindOption(std::string_view name);

// Every command; the designer first.
const std::vector<CommandRule>& Commands();
const CommandRule* FindCommand(std::string_view name);

// The whole help (--help) and one command's (COMMAND --help). `default_home`
// is the program folder used when --home is not given.
void PrintHelp(std::ostream& out, std::string_view default_home);
void PrintCommandHelp(const CommandRule& command, std::ostream& out, std::string_view default_home);

}  // namespace rivo

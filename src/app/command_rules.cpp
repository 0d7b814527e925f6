/*
 * Holds the command line's tables, every option and every command, and prints the whole help and
 * one command's help from them. Commands name their options by string, and Synopsis and
 * PrintCommandHelp look each one up with FindOption and use the result at once, so every name a
 * command lists must be in kOptions. All text goes through WriteWrapped, which fills lines up to
 * kWidth columns, with option and command texts starting at kTextColumn. A command's help takes an
 * option's sentence from kOwnMeanings when that pair is listed there, else the general one the
 * whole help prints.
 */
#include "app/command_rules.h"

#include <algorithm>
#include <string>

namespace rivo {
namespace {

// The order here is the order of the whole help's Options section. An empty value marks a flag:
// Synopsis and WriteOption then print the name alone, as "[--yes]".
constexpr OptionRule kOptions[] = {
    {"--home", "DIR",
     "program folder: set.txt, local.txt, the translation file, the tool icons in pic/, the "
     "working project and its pictures in data/; made when missing by the designer and the "
     "network commands"},
    {"--language", "LANG",
     "english or chinese, the language of the interface; the designer remembers it in local.txt "
     "once the bind address is chosen, shot, replay and report use it for their run only "
     "(default: what local.txt names; until it names one, the locale's: Chinese when LC_ALL, "
     "LC_MESSAGES or LANG, the first that is set, starts with zh, else English)"},
    {"--project", "FILE",
     "the design to paint (shot) or to start with (replay) instead of the working project"},
    {"--screen", "N",
     "the screen to paint: 0 UI Design, 1 Panel Setting, 2 KVM Setting, 3 Input Setting, "
     "4 Transmit, 5 User (default: the screen the designer starts on, 1 when \"UI Design\" is "
     "switched off in set.txt, else 0)"},
    {"--page", "N", "the page to paint, from 0 (the global page) to the design's last page"},
    {"--size", "WxH",
     "the size of the window to paint (shot) or to run (replay), 200x200 to 8192x8192 (default "
     "1920x1080)"},
    {"--scale", "S",
     "the picture's size as a multiple of the design size, above 0 and at most 4 (default 1)"},
    {"--out", "FILE",
     "the file to write: for shot and render a PNG, JPEG or BMP picture, chosen by the name's "
     "ending (.png, .jpg or .jpeg, .bmp); for download the design, its pictures going beside it; "
     "for report the PDF file"},
    {"--bind", "ADDR",
     "the address of this machine every socket binds to (default 127.0.0.1, which reaches only "
     "nodes simulated on this machine; replay without it opens no socket at all)"},
    {"--inputs", "", "scan for the input nodes (encoders) only"},
    {"--outputs", "",
     "scan for the output nodes (decoders, KVM seats, camera relays, control panels) only"},
    {"--yes", "",
     "answer every question of the publication with OK; without it each is read from the "
     "terminal (y for OK; no answer counts as Cancel)"},
    {"--node", "ADDR", "download from the node at ADDR, not the first control panel that answers"},
    {"--strict", "",
     "fail (status 1) when anything of the file was ignored or left out: an unknown key or "
     "block, an item without a layer, a block the file leaves open, records beyond the tables"},
    {"--skip-bad", "",
     "import the rows that keep the rules and leave out the others (each named on stderr); "
     "without it one refused row leaves the project as it was"},
    {"--stat", "", "print how many records of each kind differ instead of each difference"},
    {"--git", "",
     "take the operands git hands an external diff driver (PATH OLD-FILE OLD-HEX OLD-MODE "
     "NEW-FILE NEW-HEX NEW-MODE, then NEW-PATH RENAME-INFO for a design renamed), print a header "
     "naming the path, and exit 0 whether or not the designs differ"},
    {"--data-a", "DIR", "the data folder of design A, whose picture files diff compares with B's"},
    {"--data-b", "DIR", "the data folder of design B, whose picture files diff compares with A's"},
    {"--version", "",
     "print the release, the commit the program was built from and the version label, and exit"},
    {"--help", "",
     "print this help, or with a command that command's help, and exit; -h, help and help "
     "COMMAND do the same"},
};

// Printed after a command's own options in its help, with their general meaning. Synopsis adds
// only "[--home DIR]" itself, and --help is in no synopsis.
constexpr std::string_view kEveryCommandOptions[] = {"--home", "--help"};
// What an option means to one command, where the whole help's sentence
// speaks of several: a command's own help says only what concerns it.
struct OwnMeaning {
  // command must equal a CommandRule name and option an OptionRule name exactly; a pair whose
  // option the command does not list is never printed.
  std::string_view command;
  std::string_view option;
  std::string_view meaning;
};

// Read only by MeaningFor, so only one command's help uses these; the whole help always prints the
// kOptions sentence. Shot, render and download, for example, each give --out the sentence that
// fits them alone.
constexpr OwnMeaning kOwnMeanings[] = {
    {"shot", "--project", "the design to paint instead of the working project"},
    {"shot", "--size", "the size of the window to paint, 200x200 to 8192x8192 (default 1920x1080)"},
    {"shot", "--language",
     "english or chinese, the language of the window painted, for this run only (default: as "
     "the designer would start)"},
    {"shot", "--out",
     "the picture to write, PNG, JPEG or BMP, chosen by the name's ending (.png, .jpg or "
     ".jpeg, .bmp)"},
    {"render", "--out",
     "the picture to write, PNG, JPEG or BMP, chosen by the name's ending (.png, .jpg or "
     ".jpeg, .bmp)"},
    {"replay", "--project", "the design to start with instead of the working project"},
    {"replay", "--size", "the size of the window to run, 200x200 to 8192x8192 (default 1920x1080)"},
    {"replay", "--language",
     "english or chinese, the language of the window, for this run only (default: as the "
     "designer would start)"},
    {"download", "--out", "the file to write the design to; its pictures go beside it"},
    {"report", "--out", "the PDF file to write"},
    {"report", "--language",
     "english or chinese, the language of the report's captions, for this run only (default: as "
     "the designer would start)"},
};

// The meaning of `option` in the help of `command`.
std::string_view MeaningFor(std::string_view command, const OptionRule& option) {
  // Linear search, where the first matching pair wins. ("render", "--out") returns the picture
  // sentence, while ("render", "--page") finds none and falls through to the option's general
  // meaning.
  for (const OwnMeaning& own : kOwnMeanings) {
    if (own.command == command && own.option == option.name) return own.meaning;
  }
  return option.meaning;
}

// PrintHelp adds a sentence about starting the designer after it.
constexpr std::string_view kIntroduction =
    "Designs the touch-panel interfaces of an audio/video-over-IP installation, finds the "
    "installation's nodes on the LAN and publishes the design to them.";

// Each row is a code and its meaning. WriteExitStatus puts the code at column 2 and wraps the
// meaning from column 5, so "  0", three columns wide, leaves the meaning on the same line.
constexpr std::string_view kExitStatus[][2] = {
    {"0", "done"},
    {"1",
     "the job failed: a file could not be read or written, the window could not open, another "
     "designer runs on the program folder, a publication or download failed"},
    {"2",
     "bad usage: an unknown command or option, a missing operand or option, a value that is "
     "malformed or out of range (the message names the option), an unknown RIVO_CODEPAGE"},
};

// Printed in the whole help and in the help of each command in which TakesBind finds --bind:
// replay, discover, publish and download.
constexpr std::string_view kNetwork =
    "Every socket binds to one address of this machine: --bind for the commands (default "
    "127.0.0.1; replay has no network without it), the address chosen in the \"Select bind IP\" "
    "dialog for the designer. A scan "
    "sends broadcast and multicast and a publish resets every node that answers, so bind to a "
    "real interface only on a machine meant to drive an installation. Tests and rehearsals stay "
    "on loopback, inside a private network namespace (tests/support/in_netns.sh), with "
    "rivo-node-sim playing the nodes on 127.0.0.x addresses.";

// Printed only in the whole help, after "  RIVO_CODEPAGE", which at 15 columns leaves the text on
// its line from kTextColumn.
constexpr std::string_view kEnvironment =
    "the code page of the workspace's text files and of node names, any name iconv knows "
    "(default CP936)";

// The longest line WriteWrapped builds by adding words. A single word longer than the room still
// gets a line to itself and runs past it.
constexpr size_t kWidth = 79;
// Column where option, command and environment texts start; a lead reaching it goes on a line of
// its own.
constexpr size_t kTextColumn = 20;

// Splits a paragraph into its words.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  // Splits on single blanks only: "a  b" gives "a", "" and "b", and WriteWrapped joining them
  // restores both blanks. A trailing blank adds no word, and an empty text gives none.
  while (!text.empty()) {
    const size_t blank = text.find(' ');
    words.emplace_back(text.substr(0, blank));
    text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
  }
  return words;
}

// Writes `lead`, then `words` from column `indent` on (on a line of their
// own when `lead` reaches that far), wrapped at kWidth with later lines
// indented to `indent`. A word is never split.
void WriteWrapped(std::ostream& out, std::string_view lead, const std::vector<std::string>& words,
                  size_t indent) {
  std::string line(lead);
  // Lead and text need a blank between them, so a lead longer than indent, or exactly as long and
  // not ending in a blank, is written alone. "  inputs export|import PROJECT CSV" (34 columns)
  // thus stands over its summary. WriteSynopsis's start ends in a blank and equals indent, so it
  // keeps the words on its line, as does an empty lead at indent 0.
  if (line.size() > indent || (line.size() == indent && !line.empty() && line.back() != ' ')) {
    out << line << "\n";
    line.clear();
  }
  // Pads a shorter lead, or the cleared line, with blanks to indent. The test above leaves no lead
  // longer than indent, so this never cuts one.
  line.resize(indent, ' ');
  for (const std::string& word : words) {
    // While the line holds only the indent, the word goes on it whatever its length, so no empty
    // line is written and no word is split.
    const bool first = line.size() == indent;
    // The 1 counts the blank before the word, and a line may reach kWidth exactly: at 70 columns
    // an 8-letter word fits (79), while a 9-letter one (80) starts the next line.
    if (!first && line.size() + 1 + word.size() > kWidth) {
      out << line << "\n";
      line.assign(indent, ' ');
    } else if (!first) {
      line += ' ';
    }
    line += word;
  }
  // The last line is always written. With no words this gives the lead padded to indent, and with
  // an empty lead at indent 0 an empty line.
  out << line << "\n";
}

void WriteWrapped(std::ostream& out, std::string_view lead, std::string_view text, size_t indent) {
  WriteWrapped(out, lead, Words(text), indent);
}

// "rivo-designer shot [--project FILE] ... --out FILE [--home DIR]" as
// words that wrapping keeps whole.
std::vector<std::string> Synopsis(const CommandRule& command) {
  // Operands come first, then the options in the command's order, bracketed unless listed in
  // required. Each option with its value is one word, so wrapping never parts "--out" from "FILE".
  // For render this gives "FILE --page N [--scale S] --out FILE [--home DIR]". The alternative
  // operands are not shown.
  std::vector<std::string> words;
  for (std::string_view operand : command.operands)
    words.emplace_back(operand);
  for (std::string_view name : command.options) {
    // Used at once, so each name in command.options must be in kOptions.
    const OptionRule& option = *FindOption(name);
    std::string usage(option.name);
    if (!option.value.empty()) usage += " " + std::string(option.value);
    const bool required = std::ranges::find(command.required, name) != command.required.end();
    words.push_back(required ? usage : "[" + usage + "]");
  }
  words.emplace_back("[--home DIR]");
  return words;
}

// One usage line, later lines indented under the command's first operand.
void WriteSynopsis(std::ostream& out, std::string_view lead, const CommandRule& command) {
  // The designer's entry has no name, so its start is just "Usage: rivo-designer ". Since indent
  // equals start's length and start ends in a blank, the first word follows on the same line and
  // later lines begin under it.
  std::string start = std::string(lead) + "rivo-designer ";
  if (!command.name.empty()) start += std::string(command.name) + " ";
  WriteWrapped(out, start, Synopsis(command), start.size());
}

void WriteOption(std::ostream& out, const OptionRule& option, std::string_view meaning_text,
                 std::string_view default_home) {
  // The lead is two blanks, the name and any value. Every lead from kOptions stays under
  // kTextColumn, so the text starts on the same line.
  std::string lead = "  " + std::string(option.name);
  if (!option.value.empty()) lead += " " + std::string(option.value);
  std::string meaning(meaning_text);
  // Only --home gets its default appended, in both the whole help and each command's help.
  if (option.name == "--home") meaning += " (default: " + std::string(default_home) + ")";
  WriteWrapped(out, lead, meaning, kTextColumn);
}

void WriteExitStatus(std::ostream& out) {
  out << "\nExit status:\n";
  for (const auto& [code, meaning] : kExitStatus) {
    WriteWrapped(out, "  " + std::string(code), meaning, 5);
  }
}

// A blank line and the title, then the text wrapped from column 2 under an empty lead.
void WriteParagraph(std::ostream& out, std::string_view title, std::string_view text) {
  out << "\n" << title << ":\n";
  WriteWrapped(out, "", text, 2);
}

// Tells whether the command lists --bind, which decides whether its help carries the Network
// paragraph.
bool TakesBind(const CommandRule& command) {
  return std::ranges::find(command.options, "--bind") != command.options.end();
}

}  // namespace

// A view over the static array, valid for the program's whole run.
std::span<const OptionRule> Options() {
  return kOptions;
}

// Matches the name exactly through the projection; returns nullptr when no option has it.
const OptionRule* FindOption(std::string_view name) {
  auto found = std::ranges::find(kOptions, name, &OptionRule::name);
  return found == std::end(kOptions) ? nullptr : &*found;
}

// Built once, on the first call, and returned by reference, so the pointers FindCommand returns
// stay valid. Entries give, in CommandRule's order, the name, operands, usage error, options,
// required options and summary. Only diff adds its --git operands and the optional ones that may
// follow them.
const std::vector<CommandRule>& Commands() {
  static const std::vector<CommandRule> commands = {
      {"",
       {},
       "",
       {"--language"},
       {},
       "Starts the designer in one maximised window. When the machine has network addresses it "
       "first asks for the address to bind to (\"Select bind IP\"); Cancel there ends the "
       "program without saving anything. Only one designer runs per program folder."},
      {"check",
       {"FILE"},
       "check needs one project file",
       {"--strict"},
       {},
       "Loads a project file and prints its pages, the items of each kind, inputs, "
       "multi-inputs, signal groups, users, KVM seats, every picture the design names (looked "
       "up in the data folder of the program folder), what had to be left out and every line "
       "that was ignored, by its number: keys and blocks the designer does not know, items "
       "left out and why, blocks the file leaves open. Leaves the workspace untouched."},
      {"resave",
       {"IN", "OUT"},
       "resave needs an input and an output file",
       {},
       {},
       "Loads project file IN and writes it as OUT exactly as the designer saves a project, "
       "which is what the panels receive. Leaves the workspace untouched."},
      {"shot",
       {},
       "shot takes no file",
       {"--project", "--screen", "--page", "--size", "--language", "--out"},
       {"--out"},
       "Paints the whole window as the designer shows it, without opening a window: the "
       "working project of the program folder, or --project FILE. Writes nothing but the "
       "picture."},
      {"render",
       {"FILE"},
       "render needs one project file",
       {"--page", "--scale", "--out"},
       {"--page", "--out"},
       "Paints one page of a design as the panel shows it when it starts, as \"Run Test\" "
       "first shows it (every slider at its maximum), at --scale times the design size, "
       "in a picture of at most 16384 x 16384 pixels. Writes nothing but the picture."},
      {"replay",
       {"SCRIPT"},
       "replay needs one script",
       {"--project", "--size", "--bind", "--language"},
       {},
       "Runs the designer's window without showing it and hands it the events of SCRIPT, one a "
       "line, as the window would receive them: the mouse (move, down, up, click, dclick, rdown, "
       "rup, rclick, drag X1 Y1 X2 Y2 [N]), keys (key, keydown, keyup NAME), text (type TEXT) "
       "and the render timer (tick [N]); shot FILE writes the window as a PNG and save FILE the "
       "design as resave writes it. The program folder is read as the designer reads it and "
       "written only by what the script's own events save: the exit procedure runs only when "
       "the script clicks \"Save then Exit\", and a dialog still open at the end is answered "
       "Cancel. Without --bind nothing is sent and no node is found; with it the \"Select bind "
       "IP\" dialog comes first, offering ADDR. A line that cannot be read is bad usage, named "
       "by its number, and nothing runs."},
      {"discover",
       {},
       "discover takes no file",
       {"--bind", "--inputs", "--outputs"},
       {},
       "Scans for the installation's nodes (both kinds, or --inputs or --outputs only) and "
       "prints one line per node (address, name, role, model, assignment, present or absent) "
       "and per input entry."},
      {"publish",
       {"FILE"},
       "publish needs one project file",
       {"--bind", "--yes"},
       {},
       "Loads the design, scans, and publishes it as the designer's \"Upload\" does: screens "
       "off, every node reset and given its role, the design and its pictures to the walls and "
       "panels, each KVM seat its configuration, the input streams on again. Prints a line per "
       "step and exits 0 only on \"Upload sucessed.\". The design's pictures are taken from "
       "the data folder of the program folder."},
      {"inputs",
       {"export|import", "PROJECT", "CSV"},
       "inputs needs export or import, a project file and a CSV file",
       {"--skip-bad"},
       {},
       "export writes the input table of PROJECT as a CSV file (UTF-8; address, channel, name, "
       "main stream, sub stream, snapshot address, hot key). import merges CSV into PROJECT and "
       "saves it: a row updates the input of its address and channel or adds one; a row that "
       "breaks a rule (an address that is none, a channel beyond 3, a \",\" in a name, a "
       "\",\", \";\" or brace in a stream, a hot key that is not ctrl+KEY or alt+KEY or holds "
       "\"#\" or \"&\", an input or hot key named twice, a full table) is named by its line, and "
       "nothing is saved unless --skip-bad is given."},
      {"users",
       {"export|import", "PROJECT", "CSV"},
       "users needs export or import, a project file and a CSV file",
       {"--skip-bad"},
       {},
       "As inputs, for the users: name, level, mark, share, pages, signal groups, panels "
       "(UUID_rights), push seats, login seats; lists joined by \"|\". A row updates the user "
       "of its name or adds one (without a password); the administrator's row is passed over. "
       "Passwords are never written to the file."},
      {"download",
       {},
       "download takes no file (use --out FILE)",
       {"--bind", "--node", "--out"},
       {"--out"},
       "Fetches the design a control panel runs (the first that answers the scan, or --node "
       "ADDR) with its pictures, and writes the design to --out FILE and the pictures beside "
       "it. A node that stays silent ends it with status 1 after a bounded wait."},
      {"diff",
       {"A", "B"},
       "diff needs two project files (with --git the seven operands git gives)",
       {"--stat", "--git", "--data-a", "--data-b"},
       {},
       "Compares design A (the old one) with design B by meaning, not by lines: the project "
       "settings, pages by ID (added, removed, renamed, moved), items by UUID (added, removed, "
       "moved to another page, each changed key with its old and new value), walls, inputs by "
       "address and channel, camera relays, multi-inputs, signal groups, users (a password only "
       "as \"changed\") and KVM seats by name, the picture list and, given both data folders, "
       "pictures whose bytes differ. Prints nothing and exits 0 when the designs are the same, "
       "exits 1 when they differ and 2 when a design cannot be read, as diff(1) does.",
       "--git",
       {"PATH", "OLD-FILE", "OLD-HEX", "OLD-MODE", "NEW-FILE", "NEW-HEX", "NEW-MODE"},
       {"NEW-PATH", "RENAME-INFO"}},
      {"report",
       {"PROJECT"},
       "report needs one project file",
       {"--language", "--out"},
       {"--out"},
       "Writes the installation's documentation as a PDF file: a title page (the project file, "
       "design size, counts of pages, items, inputs, nodes and users, the date), every page of "
       "the design as the panel shows it, each video wall's grid with its screens' node "
       "addresses and its dock positions, the KVM seats with their screens' nodes, the inputs "
       "with their streams' multicast addresses and ports and hot keys, signal groups, "
       "multi-inputs, users with their level and rights (never a password) and the pictures "
       "with their sizes (from the data folder of the program folder). Text stays text; long "
       "tables run on over pages with their header repeated. Writes nothing but the PDF file."},
  };
  return commands;
}

// The empty name finds the designer's entry, the first one.
const CommandRule* FindCommand(std::string_view name) {
  const std::vector<CommandRule>& commands = Commands();
  auto found = std::ranges::find(commands, name, &CommandRule::name);
  return found == commands.end() ? nullptr : &*found;
}

void PrintHelp(std::ostream& out, std::string_view default_home) {
  // "Usage: " starts the first synopsis. Later ones and the two closing lines start with seven
  // blanks, the same width, so they all line up.
  std::string_view lead = "Usage: ";
  for (const CommandRule& command : Commands()) {
    WriteSynopsis(out, lead, command);
    lead = "       ";
  }
  out << lead << "rivo-designer COMMAND --help\n" << lead << "rivo-designer --version | --help\n\n";
  // An empty lead at indent 0 keeps the first word on the first line.
  WriteWrapped(
      out, "",
      std::string(kIntroduction) + " Without a command it starts the designer in its window.", 0);
  out << "\nCommands:\n";
  for (const CommandRule& command : Commands()) {
    // The designer has no name and appears only in the synopses above.
    if (command.name.empty()) continue;
    std::string lead = "  " + std::string(command.name);
    for (std::string_view operand : command.operands)
      lead += " " + std::string(operand);
    // A lead wider than kTextColumn goes on its own line, with the summary under it.
    WriteWrapped(out, lead, command.summary, kTextColumn);
  }
  out << "\nOptions:\n";
  // Every option with its general meaning, in kOptions order; kOwnMeanings plays no part here.
  for (const OptionRule& option : kOptions)
    WriteOption(out, option, option.meaning, default_home);
  WriteExitStatus(out);
  WriteParagraph(out, "Network", kNetwork);
  out << "\nEnvironment:\n";
  WriteWrapped(out, "  RIVO_CODEPAGE", kEnvironment, kTextColumn);
}

void PrintCommandHelp(const CommandRule& command, std::ostream& out,
                      std::string_view default_home) {
  WriteSynopsis(out, "Usage: ", command);
  out << "\n";
  WriteWrapped(out, "", command.summary, 0);
  out << "\nOptions:\n";
  // Options the command lists come with MeaningFor's sentence, then --home and --help with their
  // general ones. The designer's help, whose name is empty, finds no own meaning.
  for (std::string_view name : command.options) {
    const OptionRule& option = *FindOption(name);
    WriteOption(out, option, MeaningFor(command.name, option), default_home);
  }
  for (std::string_view name : kEveryCommandOptions) {
    const OptionRule& option = *FindOption(name);
    WriteOption(out, option, option.meaning, default_home);
  }
  WriteExitStatus(out);
  // The Network paragraph appears only for commands that take --bind; Environment appears only in
  // the whole help.
  if (TakesBind(command)) WriteParagraph(out, "Network", kNetwork);
}

}  // namespace rivo

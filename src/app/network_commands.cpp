#include "app/network_commands.h"

#include <chrono>
#include <thread>

#include "app/network_session.h"
#include "app/program_folders.h"
#include "app/project_commands.h"
#include "app/start_up.h"
#include "app/workspace_seed.h"
#include "model/value_text.h"
#include "platform/named_files.h"
#include "platform/text_file.h"
#include "project/picture_container.h"
#include "project/project_file.h"

namespace rivo {
namespace {

// The command line's face of a network job: a line per step and per file,
// questions answered by --yes or by the user's input.
class ConsoleView : public TransferView {
 public:
  ConsoleView(const NetworkCommand& command, const CodePage& code_page, std::ostream& out,
              std::ostream& err)
      : command_(command), code_page_(code_page), out_(out), err_(err) {}

  void Progress(std::string_view title, double fraction) override {
    if (title != title_) {
      title_ = std::string(title);
      out_ << "  sending " << title_ << "\n" << std::flush;
    }
    (void)fraction;
  }
  void Step(std::string_view english_text) override {
    title_.clear();
    out_ << english_text << "\n" << std::flush;
  }
  void Pause(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
  bool Ask(std::string_view english_question) override {
    out_ << code_page_.ToUtf8(english_question);
    if (command_.yes) {
      out_ << " -> OK\n" << std::flush;
      return true;
    }
    out_ << " [y/N] " << std::flush;
    std::string answer;
    const bool yes = command_.answers && std::getline(*command_.answers, answer) &&
                     (answer == "y" || answer == "Y" || answer == "yes");
    out_ << (yes ? "-> OK\n" : "-> Cancel\n") << std::flush;
    return yes;
  }
  void Busy(bool) override {}
  void Report(std::string_view english_message, bool success, std::string_view detail) override {
    std::ostream& to = success ? out_ : err_;
    to << english_message << "\n";
    if (!detail.empty()) to << code_page_.ToUtf8(detail) << "\n";
    to << std::flush;
  }

 private:
  const NetworkCommand& command_;
  const CodePage& code_page_;  // the texts of nodes and files
  std::ostream& out_;
  std::ostream& err_;
  std::string title_;
};

// A workspace for a network command, bound to the command's address, its
// program folder made when missing. Returns 0, or the exit status after a
// line on `err`: 2 when the address is unusable, 1 when the folders cannot
// be made.
int PrepareNetworkWorkspace(Workspace& workspace, const NetworkCommand& command,
                            std::ostream& err) {
  std::optional<Ipv4> bind = ParseIpv4(command.bind);
  if (!bind) {
    err << "rivo-designer: --bind must be an IPv4 address, not '" << command.bind << "'\n";
    return 2;
  }
  // Transfers stage their files (the design, the pictures, the seat files)
  // in the data folder.
  if (!MakeDirectories(workspace.paths.data)) {
    err << "rivo-designer: cannot create the data folder " << workspace.paths.data << "\n";
    return 1;
  }
  // A new program folder gets what the window gives it: the translation the
  // published design and the seat pictures speak, the panel's icons.
  SeedWorkspace(workspace.paths.program, LocateProgramFolders().shipped);
  PrepareWorkspaceForCommands(workspace);
  workspace.bind_address = *bind;
  return 0;
}

void PrintNodes(const Workspace& workspace, std::ostream& out) {
  const CodePage& code_page = *workspace.code_page;
  for (const NodeInfo& node : *workspace.nodes) {
    out << "node " << node.ip.ToText() << " name=\"" << code_page.ToUtf8(node.name)
        << "\" role=" << code_page.ToUtf8(node.role) << " model=" << code_page.ToUtf8(node.model)
        << " assignment=" << node.assignment << (node.present ? " present" : " absent") << "\n";
  }
}

void PrintInputs(const Workspace& workspace, std::ostream& out) {
  const CodePage& code_page = *workspace.code_page;
  for (const InputNode& input : workspace.model->inputs) {
    out << "input " << input.address.ToText() << " channel=" << input.channel << " name=\""
        << code_page.ToUtf8(input.name) << "\" type=" << code_page.ToUtf8(input.type)
        << " main=" << input.main_stream << " sub=" << input.sub_stream
        << " snapshot=" << input.snapshot_stream << (input.present ? " present" : " absent")
        << "\n";
  }
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

int RunDiscover(const NetworkCommand& command, bool inputs, bool outputs, std::ostream& out,
                std::ostream& err) {
  Workspace workspace(command.home);
  if (const int status = PrepareNetworkWorkspace(workspace, command, err)) return status;
  ConsoleView view(command, *workspace.code_page, out, err);
  NetworkSession session(workspace, view, nullptr);
  const int flags = (inputs ? kInputScan : 0) | (outputs ? kOutputScan : 0);
  session.ScanAndWait(flags == 0 ? kInputScan | kOutputScan : flags);
  PrintNodes(workspace, out);
  PrintInputs(workspace, out);
  if (workspace.nodes->size() == 0 && workspace.model->inputs.empty()) out << "no node answered\n";
  return 0;
}

int RunPublish(const NetworkCommand& command, const std::string& file, std::ostream& out,
               std::ostream& err) {
  Workspace workspace(command.home);
  if (const int status = PrepareNetworkWorkspace(workspace, command, err)) return status;
  ReadReport report;
  if (!LoadDesignFile(workspace, file, report, err)) return 1;
  ConsoleView view(command, *workspace.code_page, out, err);
  NetworkSession session(workspace, view, nullptr);
  out << "Scanning\n" << std::flush;
  session.ScanAndWait(kInputScan | kOutputScan);
  out << "  " << workspace.nodes->size() << " node(s), " << workspace.model->inputs.size()
      << " input(s)\n";
  return session.Publish() == PublishOutcome::kSucceeded ? 0 : 1;
}

int RunDownload(const NetworkCommand& command, const std::string& node, const std::string& out_file,
                std::ostream& out, std::ostream& err) {
  Workspace workspace(command.home);
  if (const int status = PrepareNetworkWorkspace(workspace, command, err)) return status;
  std::optional<Ipv4> from;
  if (!node.empty() && !(from = ParseIpv4(node))) {
    err << "rivo-designer: '" << node << "' is not an IPv4 address\n";
    return 1;
  }
  ConsoleView view(command, *workspace.code_page, out, err);
  NetworkSession session(workspace, view, nullptr);
  DownloadFlow& flow = session.download();
  if (from) {
    flow.StartFrom(*from);
  } else {
    flow.Begin(nullptr);
  }
  bool loaded = false;
  while (flow.active()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    session.DrainReplies();
    loaded = flow.Tick() || loaded;
  }
  if (!loaded) {
    err << "rivo-designer: no design could be downloaded\n";
    return 1;
  }
  const std::string& data = workspace.paths.data;
  auto design = ReadFileBytes(data + "config.txt");
  const FileResult written =
      design ? WriteFileAtomically(out_file, *design) : FileResult(design.error());
  if (!written) {
    err << "rivo-designer: cannot write " << written.Describe() << "\n";
    return 1;
  }
  const std::vector<std::string> pictures = PictureNames(workspace.model->picture_list);
  const std::string folder = FolderOf(out_file);
  int status = 0;
  const CodePage& code_page = *workspace.code_page;
  for (const std::string& picture : pictures) {
    const std::optional<std::string> source = NamedFilePath(data, picture, code_page);
    if (folder == data || !source) continue;
    // A picture the download did not bring is not there to copy.
    auto bytes = ReadFileBytes(*source);
    if (!bytes) continue;
    const std::string to = *NewNamedFilePath(folder, picture, code_page);
    if (FileResult copied = WriteFileAtomically(to, *bytes); !copied) {
      err << "rivo-designer: cannot write " << copied.Describe() << "\n";
      status = 1;
    }
  }
  out << "downloaded " << out_file << "\n"
      << workspace.code_page->ToUtf8(flow.ReceivedText()) << "\n";
  return status;
}

}  // namespace rivo

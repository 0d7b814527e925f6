#include "app/network_commands.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/network_session.h"
#include "app/program_folders.h"
#include "app/project_commands.h"
#include "app/start_up.h"
#include "app/workspace_seed.h"
#include "model/value_text.h"
#include "platform/named_files.h"
#include "net/publish_steps.h"
#include "net/report_texts.h"
#include "platform/file_names.h"
#include "platform/text_file.h"
#include "project/picture_container.h"
#include "project/picture_files.h"
#include "project/project_file.h"

namespace rivo {
namespace {

// The command line's face of a network job: a line per step, per file and
// per retry, questions answered by --yes or by the user at the terminal.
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
  void Status(std::string_view text) override {
    if (!text.empty()) out_ << "  " << code_page_.ToUtf8(text) << "\n" << std::flush;
  }
  void Pause(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
  bool Ask(std::string_view english_question) override {
    const std::string question = code_page_.ToUtf8(english_question);
    if (command_.yes) {
      out_ << question << " -> OK\n" << std::flush;
      return true;
    }
    // Nobody could answer: the question counts as Cancel, and the command
    // says why it stopped.
    if (!command_.terminal) {
      unanswered_ = question;
      return false;
    }
    out_ << question << " [y/N] " << std::flush;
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
    for (const std::string& line : DetailLines(detail))
      to << code_page_.ToUtf8(line) << "\n";
    to << std::flush;
  }

  // The last question that nobody was there to answer; empty when none.
  const std::string& unanswered() const { return unanswered_; }

 private:
  const NetworkCommand& command_;
  const CodePage& code_page_;  // the texts of nodes and files
  std::ostream& out_;
  std::ostream& err_;
  std::string title_;
  std::string unanswered_;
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

// Why `node` has no design to fetch; empty when it has one.
std::string NothingToFetch(const NodeTable& nodes, Ipv4 node) {
  const int32_t index = nodes.FindNodeByIp(node);
  if (index < 0 || !nodes[static_cast<size_t>(index)].present)
    return "nobody answered at " + node.ToText();
  const NodeInfo& found = nodes[static_cast<size_t>(index)];
  if (HoldsDesign(found)) return {};
  return node.ToText() + " answered but runs no design (" +
         (found.assignment == kAssignedKvm ? "KVM seat" : "no role given") + ")";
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
  // A fill whose picture did not load became a colour fill as the file was
  // read: the file still shows the picture, so nothing is sent without it.
  if (!report.lost_pictures.empty()) {
    view.Report("Upload failed!", false,
                LostPicturesText(*workspace.model, report.lost_pictures, workspace.paths.data,
                                 *workspace.code_page,
                                 workspace.translation));
    return 1;
  }
  NetworkSession session(workspace, view, nullptr);
  // The scan adds the encoders it finds to the design's inputs: what the
  // design has is counted before.
  const size_t design_nodes = DesignNodes(*workspace.model).size();
  const size_t design_inputs = workspace.model->inputs.size();
  out << "Scanning\n" << std::flush;
  session.ScanAndWait(kInputScan | kOutputScan);
  const auto& nodes = *workspace.nodes;
  const auto& inputs = workspace.model->inputs;
  out << "  answered: "
      << std::count_if(nodes.begin(), nodes.end(), [](const NodeInfo& n) { return n.present; })
      << " output node(s), "
      << std::count_if(inputs.begin(), inputs.end(), [](const InputNode& i) { return i.present; })
      << " input(s)\n"
      << "  the design: " << design_nodes << " output node(s), " << design_inputs << " input(s)\n";
  const PublishOutcome outcome = session.Publish();
  if (outcome == PublishOutcome::kCancelled && !view.unanswered().empty()) {
    err << "rivo-designer: not published: " << view.unanswered()
        << " (standard input is no terminal to answer; --yes answers OK)\n";
  }
  return outcome == PublishOutcome::kSucceeded ? 0 : 1;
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
    // A node that is not there, or runs no design, has nothing to fetch:
    // the scan tells at once, rather than a download that waits in vain.
    session.ScanAndWait(kOutputScan, {*from});
    if (const std::string nothing = NothingToFetch(*workspace.nodes, *from); !nothing.empty()) {
      err << "rivo-designer: " << nothing << "\n";
      return 1;
    }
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
    err << "rivo-designer: no design could be downloaded"
        << (flow.failure().empty() ? "" : ": " + workspace.code_page->ToUtf8(flow.failure()))
        << "\n";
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

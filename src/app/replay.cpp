#include "app/replay.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/designer_app.h"
#include "app/project_commands.h"
#include "app/replay_script.h"
#include "app/start_up.h"
#include "platform/headless_host.h"
#include "platform/program_paths.h"
#include "platform/scaled_host.h"
#include "platform/text_file.h"
#include "project/project_file.h"
#include "ui/repaint_tracker.h"

namespace rivo {
namespace {

using Clock = std::chrono::steady_clock;

// The lines of a `targets` file: each target's name, a tab, and its
// rectangle's left, top, right and bottom.
std::string TargetLines(const TargetList& targets) {
  std::string text;
  for (const Target& target : targets.targets()) {
    const Rect& r = target.rect;
    text += target.name + "\t" + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
            std::to_string(r.right) + " " + std::to_string(r.bottom) + "\n";
  }
  return text;
}

// Hands the script's steps to whichever loop of the window waits for input,
// so a dialog opened by one line receives the next ones, and a shot or a
// save happens at its place among the events.
class ReplayFeed {
 public:
  ReplayFeed(const ReplayScript& script, const std::string& name, Workspace& workspace,
             std::ostream& out, std::ostream& err)
      : steps_(script.steps), name_(name), workspace_(workspace), out_(out), err_(err) {}

  // The host's source: queues the next step's events or does its work;
  // false once the script is done or a file could not be written.
  bool Next(HeadlessHost& host);
  bool failed() const { return failed_; }
  // The line of the first step that did not run, or 0 when all ran.
  int LineNotRun() const { return next_ < steps_.size() ? steps_[next_].line : 0; }

 private:
  void Tick(HeadlessHost& host);
  // Queues the events of a line that names its positions, found in the
  // window as it stands now; a name without a target ends the replay.
  bool PushNamed(const ReplayStep& step, HeadlessHost& host);
  void Write(const ReplayStep& step, const HeadlessHost& host);

  const std::vector<ReplayStep>& steps_;
  const std::string& name_;
  Workspace& workspace_;
  std::ostream& out_;
  std::ostream& err_;
  size_t next_ = 0;
  int done_ = 0;  // of the current step: ticks given, or a shot's render tick
  Clock::time_point last_tick_ = Clock::now();
  bool failed_ = false;
};

bool ReplayFeed::Next(HeadlessHost& host) {
  if (failed_ || next_ == steps_.size()) return false;
  const ReplayStep& step = steps_[next_];
  switch (step.kind) {
    case ReplayStep::Kind::kEvents:
      if (HasNames(step)) return PushNamed(step, host);
      for (const InputEvent& event : step.events)
        host.Push(event);
      break;
    case ReplayStep::Kind::kTicks:
      Tick(host);
      if (++done_ < step.count) return true;
      break;
    case ReplayStep::Kind::kShot:
      if (done_++ == 0) {
        // A render tick first, so the frame shows what the lines before did.
        InputEvent tick;
        tick.type = EventType::kTimer;
        tick.id = kRenderTimer;
        host.Push(tick);
        return true;
      }
      Write(step, host);
      break;
    case ReplayStep::Kind::kSave:
    case ReplayStep::Kind::kTargets:
      Write(step, host);
      break;
  }
  done_ = 0;
  ++next_;
  return !failed_;
}

bool ReplayFeed::PushNamed(const ReplayStep& step, HeadlessHost& host) {
  const TargetList targets = host.Targets();
  const auto find = [&](const ReplayStep::Position& position) -> std::optional<Point> {
    if (position.name.empty()) return position.at;
    const std::optional<Point> found = targets.Find(position.name);
    if (!found) {
      err_ << "rivo-designer: " << name_ << " line " << step.line << ": nothing named '@"
           << position.name << "' in the window as it stands\n";
    }
    return found;
  };
  const std::optional<Point> from = find(step.from);
  const std::optional<Point> to = from ? find(step.to) : std::nullopt;
  if (!from || !to) {
    failed_ = true;
    return false;
  }
  ReplayStep placed = step;
  PlaceMouseEvents(placed, *from, *to);
  for (const InputEvent& event : placed.events)
    host.Push(event);
  ++next_;
  return true;
}

void ReplayFeed::Tick(HeadlessHost& host) {
  // At the timer's own pace, so that what runs beside the window (a scan, a
  // download) has the time it would have.
  const Clock::time_point due = last_tick_ + std::chrono::milliseconds(kTickMs);
  std::this_thread::sleep_until(due);
  last_tick_ = std::max(due, Clock::now());
  host.AdvanceTime(kTickMs);
}

void ReplayFeed::Write(const ReplayStep& step, const HeadlessHost& host) {
  FileResult written = CheckFileToWrite(step.file);
  if (written && step.kind == ReplayStep::Kind::kShot &&
      !(host.last_frame() && host.last_frame()->SavePng(step.file))) {
    written = FileError{step.file, 0, "the picture could not be written"};
  } else if (written && step.kind == ReplayStep::Kind::kSave) {
    // As resave writes it.
    written = SaveDesign(step.file, *workspace_.model, workspace_.ProjectEnvironment());
  } else if (written && step.kind == ReplayStep::Kind::kTargets) {
    written = WriteFileAtomically(step.file, TargetLines(host.Targets()));
  }
  if (written) {
    out_ << "Wrote " << step.file << "\n";
    return;
  }
  err_ << "rivo-designer: " << name_ << " line " << step.line << ": cannot write "
       << written.Describe() << "\n";
  failed_ = true;
}

}  // namespace

int RunReplay(const ReplayOptions& options, std::ostream& out, std::ostream& err) {
  const auto lines = ReadTextLines(options.script);
  if (!lines) {
    err << "rivo-designer: cannot read script " << DescribeFileError(lines.error()) << "\n";
    return 1;
  }
  const ReplayScript script = ParseReplayScript(*lines);
  if (!script.error.empty()) {
    err << "rivo-designer: " << options.script << " line " << script.error_line << ": "
        << script.error << "\n";
    return 2;
  }

  // The designer's start, with nothing written: what the program folder
  // lacks comes from the shipped files, and the design's pictures stay as
  // they are.
  Workspace workspace(options.home);
  PrepareWorkspaceForCommands(workspace, options.translation_file);
  workspace.version_label = VersionLabelOf(workspace.Translate("Ver."),
                                           FileModificationTime(ExecutablePath()).value_or(0));
  LoadLogo(workspace);
  LoadIconsReadOnly(workspace);
  if (options.project.empty()) {
    LoadWorkingProject(workspace, PictureFiles::kLeave);
  } else {
    ReadReport report;
    if (!LoadDesignFile(workspace, options.project, report, err)) return 1;
  }
  if (options.bind) {
    workspace.local_addresses = {*options.bind};
  } else {
    workspace.offline = true;
  }

  // Script positions are the window's own pixels, as the SDL window reports
  // them; the window sees them at its interface scale.
  HeadlessHost device(Size{options.width, options.height});
  ReplayFeed feed(script, options.script, workspace, out, err);
  device.SetSource([&feed](HeadlessHost& h) { return feed.Next(h); });
  ScaledHost host(device, InterfaceScaleFor(workspace.settings.interface_scale, options.width));
  CMyRivoDesignerApp app(workspace, host);
  const int status = app.ChooseBindAddress() ? app.RunWindow(err) : 0;
  if (feed.failed()) return 1;
  if (const int line = feed.LineNotRun()) {
    err << "rivo-designer: " << options.script << " line " << line
        << ": the window had closed; the script ends here\n";
  }
  return status;
}

}  // namespace rivo

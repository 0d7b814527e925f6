/*
 * Publishes a design to the nodes in two phases. Publish runs every check and question before
 * anything is sent, then hands a copy prepared for saving to SendDesign. SendDesign saves that
 * copy, sends the command steps in a fixed order and starts the acknowledgement receiver. It then
 * transfers the design file, the picture container and the KVM seat files, list sheets and
 * backgrounds, sends the closing commands and reports. The command steps write each node's
 * `assignment` in the shared NodeTable, and the upload targets are chosen from those values.
 * Because of that, the reset, wall, seat and control-panel steps must all run before
 * TransferFiles.
 */
#include "net/publish.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "model/short_list.h"
#include "model/translation.h"
#include "net/command_texts.h"
#include "net/kvm_list_pictures.h"
#include "net/multicast_plan.h"
#include "net/net_addresses.h"
#include "net/publish_steps.h"
#include "net/report_texts.h"
#include "net/sender.h"
#include "platform/named_files.h"
#include "platform/picture.h"
#include "platform/text_file.h"
#include "project/derived_sections.h"
#include "project/kvm_seat_file.h"
#include "project/picture_container.h"
#include "project/picture_files.h"
#include "project/project_file.h"

namespace rivo {
namespace {

using namespace std::chrono_literals;

constexpr const char* kDesignFile = "config.txt";
constexpr const char* kPictureContainer = "pic.dat";
constexpr const char* kKvmListSheet = "kvm_list.jpg";
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// Ceiling division for non-negative operands; for example, 7 / 2 gives (7 + 1) / 2 = 4. Its only
// caller passes a zero denominator only when its loops run zero times, so it is never called with
// one.
int CeilDiv(int64_t numerator, int64_t denominator) {
  return static_cast<int>((numerator + denominator - 1) / denominator);
}

// Upload targets: the nodes that run the designed interface (walls and
// panels), not the KVM seats and not the nodes without a role.
void TargetInterfaceNodes(NodeTable& nodes) {
  // Evaluated against the `assignment` values written by the command steps: VideoWallCommands
  // stores the panel's index, which is never negative. The filter is therefore only meaningful
  // after those steps have run.
  SetUploadTargets(nodes, [](const NodeInfo& node) {
    return node.assignment >= 0 && node.assignment != kAssignedKvm;
  });
}

void TargetKvmSeats(NodeTable& nodes) {
  SetUploadTargets(nodes, [](const NodeInfo& node) { return node.assignment == kAssignedKvm; });
}

// The seat configuration files hold the users' passwords in clear: they
// never outlive the publication, however it ends.
class KvmConfigFiles {
 public:
  // The seat count is taken when the object is built. The destructor then removes a file for every
  // seat index, including skipped seats whose file was never written.
  KvmConfigFiles(const DesignModel& model, std::string data_folder)
      : count_(model.kvms.size()), data_folder_(std::move(data_folder)) {}
  // Runs on every return from SendDesign, failures included, because the object is declared before
  // the first return.
  ~KvmConfigFiles() {
    for (size_t k = 0; k < count_; ++k)
      RemoveFile(data_folder_ + KvmSeatFileName(static_cast<int32_t>(k)));
  }

 private:
  size_t count_;
  std::string data_folder_;
};

// Translates `format` and fills its single placeholder with `value`.
UploadResult Failed(const PublishContext& context, std::string_view format, std::string value) {
  return UploadResult::Failed(context.project.translation.Format(format, {std::move(value)}));
}

// "cannot write PATH: reason", translated.
UploadResult CannotWrite(const PublishContext& context, const FileError& error) {
  const ProjectEnv& project = context.project;
  return Failed(context, "cannot write %s",
                ShownFileError(error, project.translation, project.code_page));
}

// Each non-skipped seat's file is written before any upload starts, so a write failure ends the
// step with nothing of it sent. Confirmed receivers of the seat files go into `delivery`.
UploadResult UploadKvmFiles(PublishContext& context, UploadContext& upload, Delivery& delivery) {
  DesignModel& model = context.model;
  const std::string& data = context.project.data_folder;
  std::vector<UploadJob> configurations;
  for (size_t k = 0; k < model.kvms.size(); ++k) {
    if (model.kvms[k].skipped) continue;
    const auto seat = static_cast<int32_t>(k);
    if (FileResult written = WriteKvmSeatFile(model, context.project, seat); !written)
      return CannotWrite(context, written.error());
    configurations.push_back({data + KvmSeatFileName(seat), Ipv4(), seat});
  }
  context.view.Step("KVM configurations");
  // The job targets are the zero address with the seat index; UploadFileSet is passed the model to
  // resolve each job's receivers.
  UploadResult result = UploadFileSet(upload, model, "kvm.txt", configurations, "KVM Config", 2ms);
  if (!result) return result;
  delivery.seat_files = result.confirmed;

  context.view.Step("KVM list pictures");
  const KvmListSources sources{model, context.project.translation, context.project.code_page,
                               context.interface_face};
  // Zero sheets means the list pictures could not be built, which is reported as an unwritable
  // sheet file.
  const int sheets = BuildKvmListPictures(data + kKvmListSheet, sources);
  if (sheets == 0) return Failed(context, "cannot write %s", kKvmListSheet);
  for (int sheet = 0; sheet < sheets; ++sheet) {
    // The targets are set again before every sheet, as before every other single-file upload in
    // this file.
    TargetKvmSeats(context.nodes);
    const std::string path = KvmListSheetPath(kKvmListSheet, sheet);
    if (!(result = UploadFile(upload, path))) return result;
  }

  context.view.Step("KVM background pictures");
  std::vector<UploadJob> backgrounds = KvmBackgroundJobs(model, data, context.project.code_page);
  // With no background jobs, the successful result of the last list sheet is returned.
  if (backgrounds.empty()) return result;
  return UploadFileSet(upload, model, "kvm_bk.jpg", backgrounds, "KVM Picture", 5ms);
}

// The design file, its pictures and the seat files, noting who confirmed
// each. A file with nobody to receive it is skipped; the first failure ends
// the transfers.
UploadResult TransferFiles(PublishContext& context, UploadContext& upload, Delivery& delivery) {
  DesignModel& model = context.model;
  context.view.Step("Design file");
  // The design file goes only to the interface nodes, so the wall and panel assignments must
  // already be in place.
  TargetInterfaceNodes(context.nodes);
  UploadResult result = UploadFile(upload, kDesignFile);
  if (!result) return result;
  delivery.design = result.confirmed;
  const std::vector<std::string> pictures = PictureNames(model.picture_list);
  // The targets are set again before checking whether anybody would receive the pictures.
  TargetInterfaceNodes(context.nodes);
  // The container is skipped when the design uses no pictures or when no interface node is
  // targeted. In that case `delivery.pictures` is left unset.
  if (!pictures.empty() && AnyUploadTarget(context.nodes)) {
    context.view.Step("Pictures");
    const PackResult packed = PackPictures(context.project.data_folder, kPictureContainer, pictures,
                                           context.project.code_page);
    if (!packed) {
      // An empty `failed_picture` means every picture was found and the container itself could not
      // be written.
      return packed.failed_picture.empty()
                 ? CannotWrite(context, packed.written.error())
                 : Failed(context, "picture %s is missing", packed.failed_picture);
    }
    if (!(result = UploadFile(upload, kPictureContainer))) return result;
    delivery.pictures = result.confirmed;
  }
  const bool any_seat = std::any_of(model.kvms.begin(), model.kvms.end(),
                                    [](const KvmDef& kvm) { return !kvm.skipped; });
  // Seat files are sent only when at least one seat survived MarkSkippedKvms.
  return any_seat ? UploadKvmFiles(context, upload, delivery) : result;
}

// Sends the design, prepared for saving, to the nodes: everything after the
// questions. `passed_over` names the design's nodes that did not answer,
// which the result names again.
PublishOutcome SendDesign(PublishContext& context, const std::string& passed_over) {
  DesignModel& model = context.model;
  NodeTable& nodes = context.nodes;
  TransferView& view = context.view;
  const TranslationTable& translation = context.project.translation;
  view.Busy(true);
  // Declared before the save so that seat files written later are removed on every path out of
  // this function.
  KvmConfigFiles config_files(model, context.project.data_folder);
  // The copy sent is the one saved.
  if (FileResult saved =
          SavePreparedDesign(context.project.data_folder + kDesignFile, model, context.project);
      !saved) {
    // A failed save ends the publication before any datagram is sent.
    view.Report("Upload failed!", false, CannotWrite(context, saved.error()).failure);
    view.Busy(false);
    return PublishOutcome::kFailed;
  }
  Sender sender(context.bind);
  view.Step("Screens off");
  // The screens go dark and streams stop before the reset, so nodes are not seen switching roles.
  // ResetCommands then clears every assignment, which the next three steps rebuild.
  sender.Send(LightenOffCommands(nodes));
  view.Step("Streams off");
  sender.Send(TransmitOffSet(model));
  view.Step("Reset nodes");
  sender.Send(ResetCommands(nodes));
  // Each 100 ms pause separates steps whose datagrams go to the same nodes.
  view.Pause(100ms);
  view.Step("Matrix outputs");
  sender.Send(MatrixOutputCommands(model, nodes));
  view.Pause(100ms);
  view.Step("Video walls");
  sender.Send(VideoWallCommands(model, nodes));
  view.Pause(100ms);
  view.Step("KVM seats");
  // The seat step runs after the wall step, so a node in both a wall and a seat ends with the KVM
  // assignment.
  sender.Send(KvmSeatCommands(model, nodes));

  // Control panels are marked last and override any earlier assignment, just before the upload
  // targets are chosen.
  SetControlPanelAssignments(nodes);
  UploadContext upload{context.bind, context.project.data_folder, nodes, context.acks, view, sender,
                       translation};
  Delivery delivery;
  // Transfers need the acknowledgement receiver. If it cannot start, no file is sent, yet the
  // closing commands below still go out, so the streams come back on either way.
  const UploadResult transferred =
      context.acks.Start(context.bind)
          ? TransferFiles(context, upload, delivery)
          : UploadResult::Failed(
                translation.Format("cannot listen for acknowledgements on %s port %d",
                                   {context.bind.ToText(), std::to_string(kTransferPort)}));

  view.Step("KVM base maps");
  sender.Send(KvmBaseMapCommands(model));
  view.Step("Clones");
  sender.Send(CloneCommands(model));
  view.Step("Camera multiviews");
  sender.Send(CameraMultiviewCommands(model, nodes, context.project.settings.transmit_sub_only));
  view.Step("Streams on");
  sender.Send(SnapResumeCommands(nodes));
  sender.Send(TransmitOnSet(model));
  // The receiver is stopped only after the closing commands have been sent.
  context.acks.Stop();

  // On success the detail lists who confirmed each file; on failure it carries the failure text.
  // Either may be followed by the unanswered nodes.
  std::string detail = transferred ? DeliveryText(translation, delivery) : transferred.failure;
  if (!passed_over.empty())
    detail += "; " + translation.Format("left out, no answer to the scan: %s", {passed_over});
  if (transferred) {
    // The notices to the group and to the seats' screens go out only when the transfers succeeded.
    // The 1 s pause separates the two notices.
    sender.Send(UploadedNotice());
    view.Pause(1000ms);
    sender.Send(KvmUploadNotices(model));
    view.Report("Upload sucessed.", true, detail);
  } else {
    view.Report("Upload failed!", false, detail);
  }
  view.Busy(false);
  return transferred ? PublishOutcome::kSucceeded : PublishOutcome::kFailed;
}

// Asks `question` about the pairs of inputs that share what they should
// not, naming a few; true when there are none or the user goes on.
bool AskAboutPairs(PublishContext& context, const std::vector<std::string>& pairs,
                   std::string_view question) {
  // No pairs means no question, so the publication goes on.
  if (pairs.empty()) return true;
  const TranslationTable& translation = context.project.translation;
  return context.view.Ask(translation.Format(question, {ShortList(pairs, "; ", translation)}));
}

}  // namespace

// Each job's file name uses the current job count, so names stay unique across seats and screens,
// and a picture that fails to save adds no job. A seat with no resolvable picture, or a picture
// that fails to load or is empty, gets no job.
std::vector<UploadJob> KvmBackgroundJobs(const DesignModel& model, const std::string& data_folder,
                                         const CodePage& code_page) {
  std::vector<UploadJob> jobs;
  for (size_t k = 0; k < model.kvms.size(); ++k) {
    const KvmDef& kvm = model.kvms[k];
    const std::optional<std::string> path = NamedFilePath(data_folder, kvm.picture, code_page);
    if (kvm.skipped || !path) continue;
    std::optional<Picture> picture = Picture::Load(*path);
    if (!picture || picture->empty()) continue;
    auto save = [&](const Picture& image, Ipv4 target) {
      const std::string path = data_folder + "kvm_bk_" + std::to_string(jobs.size()) + ".jpg";
      if (image.Save(path, PictureFormat::kJpeg))
        jobs.push_back({path, target, static_cast<int32_t>(k)});
    };
    const int columns = std::clamp(kvm.columns, 0, KvmDef::kMaxColumns);
    const int rows = std::clamp(kvm.rows, 0, KvmDef::kMaxRows);
    // Mode 0 sends one picture, with each side capped at the screen size independently, to the
    // zero address for the whole seat.
    if (kvm.background_mode == 0) {
      save(picture->Scaled(std::min(picture->width(), kScreenWidth),
                           std::min(picture->height(), kScreenHeight)),
           Ipv4());
      continue;
    }
    // The picture covers a virtual screen of all the seat's screens; each
    // screen gets its own part.
    const int64_t virtual_width = int64_t{columns} * kScreenWidth;
    const int64_t virtual_height = int64_t{rows} * kScreenHeight;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        const Ipv4 node = kvm.Screen(r, c);
        // Empty cells get no job, although seats with empty cells are already skipped above.
        if (node.IsZero()) continue;
        const Rect region{
            CeilDiv(int64_t{c} * kScreenWidth * picture->width(), virtual_width),
            CeilDiv(int64_t{r} * kScreenHeight * picture->height(), virtual_height),
            CeilDiv(int64_t{c + 1} * kScreenWidth * picture->width(), virtual_width),
            CeilDiv(int64_t{r + 1} * kScreenHeight * picture->height(), virtual_height)};
        // Widths and heights are capped at the screen size and cut to multiples of 4, so 501
        // becomes 500. A part narrower or shorter than 4 pixels becomes 0 and is dropped.
        const int width = std::min(region.Width(), kScreenWidth) / 4 * 4;
        const int height = std::min(region.Height(), kScreenHeight) / 4 * 4;
        if (width == 0 || height == 0) continue;
        save(picture->Cropped(region).Scaled(width, height), node);
      }
    }
  }
  return jobs;
}

// Marks the skipped seats and the inputs in use on the caller's model, so the checks, the
// questions and the prepared copy all see those flags.
PublishOutcome Publish(PublishContext& context) {
  DesignModel& model = context.model;
  NodeTable& nodes = context.nodes;
  TransferView& view = context.view;
  const TranslationTable& translation = context.project.translation;
  // Which seats cannot be served is known before any step relies on it.
  MarkSkippedKvms(model);
  MarkInputsInUse(model);
  const std::string& data = context.project.data_folder;
  const CodePage& code_page = context.project.code_page;
  if (const std::vector<ShownPicture> missing = MissingPictures(model, data, code_page);
      !missing.empty()) {
    view.Report("Upload failed!", false,
                LostPicturesText(model, missing, data, code_page, translation));
    return PublishOutcome::kFailed;
  }
  // Stops when no present node is a control panel, used by the design, or relaying one of its
  // cameras.
  if (!AnyNodeTakesPart(model, nodes)) {
    view.Report("Upload failed!", false,
                NobodyFoundText(translation, nodes, "no node of the design answered; %s"));
    return PublishOutcome::kFailed;
  }
  // Every question comes before the first datagram: a cancelled
  // publication leaves every node as it was. A wall or seat that misses a
  // node would have a gap: the user says whether to go on without it.
  const std::string passed_over =
      DesignNodesText(translation, model, AbsentDesignNodes(model, nodes));
  // Every unanswered design node is named in one question, and cancelling sends nothing.
  if (!passed_over.empty() &&
      !view.Ask(translation.Format("Nodes of the design did not answer: %s.Publish without them?",
                                   {passed_over})))
    return PublishOutcome::kCancelled;
  // The hotkey question is asked before the stream question, and a refusal of either cancels the
  // publication.
  if (!AskAboutPairs(context, FindReusedHotkeys(model, translation),
                     "Switch hotkey reused: %s.Continue?") ||
      !AskAboutPairs(context, FindStreamCollisions(model, translation),
                     "Stream addresses collide: %s.Continue?"))
    return PublishOutcome::kCancelled;
  if (!view.Ask("System design will be overwrite!")) return PublishOutcome::kCancelled;

  // The design itself stays as the screens show it: the publication sends
  // a copy prepared as every save prepares it.
  DesignModel prepared = PreparedForSave(model, context.project);
  // The sending context shares the node table, receiver and view with the caller but points at the
  // prepared copy. CameraMultiviewCommands therefore writes its stream fields into that copy, not
  // into the design on screen.
  PublishContext sending{prepared,     nodes, context.project, context.interface_face, context.bind,
                         context.acks, view};
  return SendDesign(sending, passed_over);
}

}  // namespace rivo

/*
 * Reads a project file into a DesignModel. LoadProject reads the lines and checks that some line
 * opens a project section and that no line holds a NUL byte. Only then does LoadSource clear the
 * design and read it, so a refused file leaves the design as it was. LoadProjectLines skips both
 * checks. LoadSource makes two passes over one LineSource: ReadSections reads everything but the
 * camera relays, then ReadCameraRelays rewinds and attaches the relays to the inputs the first
 * pass created. Derived state is then rebuilt in a fixed order: draw lists, pictures, groups,
 * hidden sub-items, page-switch lists and the administrator.
 */
#include <algorithm>
#include <array>

#include "model/composite.h"
#include "model/draw_list.h"
#include "model/groups.h"
#include "model/item_fields.h"
#include "model/list_layout.h"
#include "model/stream_port.h"
#include "model/users.h"
#include "platform/file_names.h"
#include "platform/picture.h"
#include "platform/text_file.h"
#include "project/block_parts.h"
#include "project/installation_blocks.h"
#include "project/page_block.h"
#include "project/project_file.h"

namespace rivo {
namespace {

// The top-level sections of a project file, as written.
constexpr std::array<std::string_view, 11> kSections = {
    "TransmitNodes", "InNodes", "MultiInNodes", "SignalGroup", "RTSP",    "UI",
    "KVM",           "User",    "PanelLink",    "PicFiles",    "Language"};

// A nested BkRect block is read by ReadBkRectBody from the same source. BkPic= keeps the rest of
// the line verbatim, and any other line goes to PassOver.
void ReadLoginBody(LineSource& source, LoginDlgSettings& login) {
  BlockLines block(source);
  std::string_view line;
  while (block.Next(line)) {
    if (IsBlockStart(line, "BkRect")) {
      ReadBkRectBody(source, login.fill);
    } else if (line.substr(0, 6) == "BkPic=") {
      login.background_picture = std::string(line.substr(6));
    } else {
      block.PassOver();
    }
  }
}

void ReadUiBody(LineSource& source, ItemReader& reader) {
  DesignModel& model = reader.model;
  BlockLines block(source);
  std::string_view line;
  while (block.Next(line)) {
    // The page is reset to 0 for every line, so a page number that ReadPageBody left behind does
    // not carry over to items at the UI block's own level.
    reader.page = 0;
    if (IsBlockStart(line, "LoginDlg")) {
      ReadLoginBody(source, model.login);
    } else if (IsBlockStart(line, "Page")) {
      const int32_t page = ReadPageBody(source, reader, -1);
      // The page count grows to the highest page read plus one: pages 1 and 4 give a count of 5. A
      // negative result leaves the count unchanged.
      if (page >= 0) model.page_count = std::max(model.page_count, page + 1);
    } else if (ReadItemBlock(line, source, reader)) {
      continue;
    } else if (auto kv = block.KeyLine(line)) {
      auto [key, value] = *kv;
      if (key == "UISize") {
        std::tie(model.ui.design_width, model.ui.design_height) = ReadSize(value);
        // Either side at 0 or below resets both sides to 1920 x 1080 and records a drop.
        if (model.ui.design_width <= 0 || model.ui.design_height <= 0) {
          reader.report.Drop("design sizes of 0 (set to 1920 x 1080)");
          model.ui.design_width = 1920;
          model.ui.design_height = 1080;
        }
      } else if (key == "Font") {
        model.ui.font = std::string(value);
      } else if (key == "SysEn") {
        model.ui.system_buttons = ReadInt(value);
      } else if (key == "ItemGroup") {
        // ItemGroup lines at UI level belong to page 0, the global page.
        ReadItemGroupValue(value, model.pages[0], -1, reader.report);
      } else if (key != "SmoothSwitch") {
        // SmoothSwitch is worked out from the page switches for the panels.
        block.PassOver();
      }
    }
  }
}

// The first pass: everything but the camera relays.
void ReadSections(LineSource& source, ItemReader& reader) {
  DesignModel& model = reader.model;
  // A User block is read with the flag as it stands when that block is reached. Encrypt=1 must
  // therefore come before the User blocks, as ProjectText writes it.
  bool encrypted = false;
  std::string_view line;
  while (source.Next(line)) {
    if (IsBlockStart(line, "User")) {
      ReadUserBody(source, model, encrypted, reader.report);
    } else if (IsBlockStart(line, "InNodes")) {
      ReadInputsBody(source, model, reader.report);
    } else if (IsBlockStart(line, "MultiInNodes")) {
      ReadMultiInputsBody(source, model, reader.report);
    } else if (IsBlockStart(line, "SignalGroup")) {
      ReadSignalGroupBody(source, model, reader.report);
    } else if (IsBlockStart(line, "UI")) {
      ReadUiBody(source, reader);
    } else if (IsBlockStart(line, "KVM")) {
      ReadKvmBody(source, model, reader.report);
    } else if (IsBlockStart(line, "PicFiles")) {
      // The single line after the opener is the picture list. The second Next consumes the
      // following line, which ProjectText writes as the block's close.
      if (source.Next(line)) model.picture_list = std::string(line);
      source.Next(line);
    } else if (line == "Encrypt=1") {
      encrypted = true;
    } else if (IsBlockStart(line, "Language")) {
      // The Language block is not read into the design. Only the count that SkipBlock returns is
      // added to the report.
      reader.report.translation_entries += SkipBlock(source);
    } else if (IsBlockStart(line, "TransmitNodes") || IsBlockStart(line, "RTSP") ||
               IsBlockStart(line, "PanelLink")) {
      // Written for the panels; the design reads the relays in a second pass.
      SkipBlock(source);
    } else if (line.substr(0, 8) != "Encrypt=") {
      // Only "Encrypt=1" says something; any other value leaves the
      // passwords clear, as no such line does.
      source.PassOver("");
    }
  }
}

// The second pass: the cameras relayed by output nodes.
void ReadCameraRelays(LineSource& source, DesignModel& model, NodeTable& nodes) {
  // The first pass has consumed every line, so reading starts again from the top.
  source.Rewind();
  std::string_view line;
  while (source.Next(line)) {
    if (!IsBlockStart(line, "TransmitNodes")) continue;
    while (source.Next(line) && !IsBlockEnd(line)) {
      std::string_view rest = line;
      // Each relay line holds comma-separated fields in this order: slots, input reference, main
      // stream, sub stream, and the relay address as the rest of the line.
      CutAt(rest, ',');  // the relay's camera slots, derived again below
      const Ipv4 address = ReadInputRef(CutAt(rest, ',')).address;
      const std::string_view main = CutAt(rest, ',');
      const std::string_view sub = CutAt(rest, ',');
      const Ipv4 relay = ReadAddress(rest);
      auto input = std::find_if(model.inputs.begin(), model.inputs.end(),
                                [address](const InputNode& in) { return in.address == address; });
      // A relay for an input that the design does not hold is ignored.
      if (input == model.inputs.end()) continue;
      input->main_stream = std::string(main);
      input->sub_stream = std::string(sub);
      input->relay_address = relay;
      const int32_t node = nodes.FindNodeByIp(relay);
      if (node >= 0) {
        NodeInfo& info = nodes[static_cast<size_t>(node)];
        // The relay node gets 4 camera slots when IsE700Model holds for it, and 9 otherwise.
        info.camera_slots = IsE700Model(info.model) ? 4 : 9;
      }
    }
  }
}

void LoadPictures(DesignModel& model, const ProjectEnv& env, ReadReport& report) {
  // A fill whose picture does not load becomes a colour fill, so what
  // showed which picture is noted before.
  const std::vector<ShownPicture> shown = ShownPictures(model);
  const std::string& folder = env.data_folder;
  auto load = [&](BkRect& fill) {
    if (fill.mode != kFillPicture) return;
    const std::string name = fill.picture;
    const bool loaded = TakeInFillPicture(fill, folder, env.code_page, env.picture_files);
    // Emplace keeps the first result for a name, so a picture used by several fills is recorded
    // once, with the outcome of its first load.
    report.pictures.emplace(name, loaded);
  };
  auto load_background = [&](const std::string& name) {
    auto picture = LoadBackgroundPicture(folder, name, env.code_page);
    // Empty background names are not recorded. The pointer is still returned, and is null for
    // them.
    if (!name.empty()) report.pictures.emplace(name, picture != nullptr);
    return picture;
  };
  for (ItemKind kind : kItemKinds) {
    for (int32_t slot = 0; slot < PoolCapacity(kind); ++slot) {
      if (!IsSlotInUse(model, kind, slot)) continue;
      for (BkRect* fill : FillsOf(model, kind, slot)) {
        // FillsOf can give null entries, which are skipped.
        if (fill) load(*fill);
      }
    }
  }
  load(model.login.fill);
  model.login.background = load_background(model.login.background_picture);
  for (KvmDef& kvm : model.kvms)
    kvm.image = load_background(kvm.picture);
  for (const ShownPicture& picture : shown) {
    // Here operator[] inserts false for a shown name that was never loaded, so that name counts as
    // lost too.
    if (!report.pictures[picture.name]) report.lost_pictures.push_back(picture);
  }
}

// Lists that switch pages show the ordinary pages, as many as fit.
void PreparePageSwitchLists(DesignModel& model) {
  // With at most the global page and one other page, lists keep their rows as read. With 5 pages
  // and room for 3 rows, the rows are pages 1 to 3. With room for 10, they are pages 1 to 4.
  if (model.page_count <= 2) return;
  for (ListItem& list : model.lists) {
    // Lists with uuid -1, and lists that do not switch pages, are left as they are.
    if (list.uuid == -1 || !list.page_switch) continue;
    const int32_t fit = ListRowsThatFit(list);
    const int32_t rows = std::min(fit, model.page_count - 1);
    list.rows.clear();
    for (int32_t p = 1; p <= rows; ++p) {
      list.rows.push_back(ListEntry{model.pages[static_cast<size_t>(p)].name, {}});
    }
  }
}

// Whether some line is "Encrypt=1" or opens a section of a project file.
bool HoldsProjectSection(LineSource& source) {
  std::string_view line;
  bool found = false;
  // The search stops at the first matching line. Rewind then puts the source back at the top, so
  // reading starts from the first line.
  while (!found && source.Next(line)) {
    found = line == "Encrypt=1" ||
            std::any_of(kSections.begin(), kSections.end(),
                        [line](std::string_view name) { return IsBlockStart(line, name); });
  }
  source.Rewind();
  return found;
}

void LoadSource(LineSource& source, DesignModel& model, const ProjectEnv& env, ReadReport& report) {
  ClearDesign(model);
  ClearInstallation(model);
  // The interface settings too: a file that leaves them out reads the same
  // whatever design was open before.
  model.ui = model.templates.ui;
  // The login settings and the picture list are reset to the templates or emptied as well, for the
  // same reason.
  model.login = model.templates.login;
  model.picture_list.clear();

  UuidRegistry uuids(model);
  ItemReader reader{model, env, report, uuids};
  ReadSections(source, reader);
  // The relays are read after ReadSections, so the inputs exist to attach them to. Stream ports
  // are replanned once the relays are known.
  ReadCameraRelays(source, model, env.nodes);
  for (InputNode& input : model.inputs)
    ReplanStreamPorts(input);

  // Page 0 is always named with the translated "Global Page", whatever the file says.
  model.pages[0].name = env.translation.Translate("Global Page");
  ReportBeyondDrawList(report, RebuildDrawLists(model));
  // Pictures are loaded after the draw lists are rebuilt and before groups, sub-items and
  // page-switch lists.
  LoadPictures(model, env, report);
  RebuildGroups(model);
  HideSwitchedOffSubItems(model);
  PreparePageSwitchLists(model);
  NormaliseAdministrator(model);
}

}  // namespace

void LoadProjectLines(std::vector<std::string> lines, DesignModel& model, const ProjectEnv& env,
                      ReadReport& report) {
  // Notes that the LineSource makes while reading go to the report.
  LineSource source(std::move(lines), &report.notes);
  LoadSource(source, model, env, report);
}

ProjectLoad LoadProject(const std::string& path, DesignModel& model, const ProjectEnv& env,
                        ReadReport& report) {
  auto lines = ReadTextLines(path);
  if (!lines) return ProjectLoad{ProjectLoad::kUnreadable, lines.error()};
  LineSource source(std::move(*lines), &report.notes);
  // The section check runs first. A file with a section line but a NUL byte fails afterwards as
  // kUnreadable, carrying CheckNoNulBytes' error.
  if (!HoldsProjectSection(source)) {
    return ProjectLoad{ProjectLoad::kNotProject, FileError{path, 0, "not a project file"}};
  }
  if (FileResult text = CheckNoNulBytes(path, source.lines()); !text) {
    return ProjectLoad{ProjectLoad::kUnreadable, text.error()};
  }
  // The design is changed only from this point on.
  LoadSource(source, model, env, report);
  return ProjectLoad{};
}

}  // namespace rivo

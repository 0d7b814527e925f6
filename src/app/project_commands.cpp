/*
 * Runs the project commands check and resave. Each one loads a design through LoadForCommand into
 * a fresh workspace for the given home. Check then prints a summary of the model and of the load's
 * ReadReport. Resave writes the model out and reports on stderr what the copy lacks. The exit
 * status is 0 on success, and 1 on a failed load, a failed write, or a strict check that found
 * anything ignored or left out.
 */
#include "app/project_commands.h"

#include <algorithm>
#include <vector>

#include "app/start_up.h"
#include "platform/named_files.h"
#include "platform/picture.h"
#include "platform/text_file.h"
#include "project/derived_sections.h"
#include "project/picture_container.h"
#include "project/picture_files.h"
#include "project/project_file.h"

namespace rivo {
namespace {

// Counts draw entries of one kind over pages 0 to page_count - 1, the global page included.
int CountItems(const DesignModel& model, ItemKind kind) {
  int count = 0;
  for (int32_t page = 0; page < model.page_count; ++page) {
    for (const DrawEntry& entry : model.pages[static_cast<size_t>(page)].draw) {
      count += entry.kind == kind ? 1 : 0;
    }
  }
  return count;
}

// Checked in order: a loaded picture is ok; a name NamedFilePath will not map into the data folder
// is refused; a mapped path that exists but did not load is unreadable; otherwise it is missing.
const char* PictureState(const Workspace& workspace, const std::string& name, bool loaded) {
  if (loaded) return "ok";
  const std::optional<std::string> path =
      NamedFilePath(workspace.paths.data, name, *workspace.code_page);
  if (!path) return "refused (not a file of the data folder)";
  return FileExists(*path) ? "unreadable" : "missing";
}

// "3 (the global page and 2 more)": the global page counts as a page.
std::string PagesText(int32_t pages) {
  const std::string count = std::to_string(pages);
  // 1 gives "1 (the global page)", 2 gives "2 (the global page and 1 more)".
  if (pages <= 1) return count + " (the global page)";
  return count + " (the global page and " + std::to_string(pages - 1) + " more)";
}

// The report's notes in the order of their lines.
std::vector<LineNote> NotesByLine(const ReadReport& report) {
  std::vector<LineNote> notes = report.notes;
  // stable_sort keeps notes on the same line in the order the reader added them.
  std::stable_sort(notes.begin(), notes.end(),
                   [](const LineNote& a, const LineNote& b) { return a.line < b.line; });
  return notes;
}

}  // namespace

bool LoadForCommand(Workspace& workspace, const std::string& file, ReadReport& report,
                    std::ostream& err) {
  // The workspace is prepared before LoadDesignFile reads its project environment.
  PrepareWorkspaceForCommands(workspace);
  return LoadDesignFile(workspace, file, report, err);
}

bool LoadDesignFile(Workspace& workspace, const std::string& file, ReadReport& report,
                    std::ostream& err) {
  ProjectEnv env = workspace.ProjectEnvironment();
  // Only this copy of the environment changes; the workspace's own stays as it was.
  env.picture_files = PictureFiles::kLeave;
  const ProjectLoad load = LoadProject(file, *workspace.model, env, report);
  // A file that is no project gets its description alone; any other failed load is prefixed with
  // "cannot read project file", and a successful one writes nothing.
  if (load.outcome == ProjectLoad::kNotProject) {
    err << "rivo-designer: " << load.Describe() << "\n";
  } else if (!load) {
    err << "rivo-designer: cannot read project file " << load.Describe() << "\n";
  }
  return static_cast<bool>(load);
}

int RunCheck(const std::string& home, const std::string& file, CheckMode mode, std::ostream& out,
             std::ostream& err) {
  Workspace workspace(home);
  ReadReport report;
  if (!LoadForCommand(workspace, file, report, err)) return 1;
  const DesignModel& model = *workspace.model;
  const CodePage& code_page = *workspace.code_page;
  out << code_page.ToUtf8(file) << "\n";
  out << "Pages: " << PagesText(model.page_count) << "\n";
  out << "Items:";
  // The first kind follows "Items:" after a space and later ones after ", ", as in "Items: KIND 3,
  // KIND 0".
  const char* separator = " ";
  for (ItemKind kind : kItemKinds) {
    out << separator << KindName(kind) << " " << CountItems(model, kind);
    separator = ", ";
  }
  out << "\n";
  out << "Inputs: " << model.inputs.size() << "\n"
      << "Multi-inputs: " << model.multi_inputs.size() << "\n"
      << "Signal groups: " << model.signal_groups.size() << "\n"
      << "Users: " << model.users.size() << "\n"
      << "KVM seats: " << model.kvms.size() << "\n";
  out << "Pictures (in " << workspace.paths.data << "): " << report.pictures.size() << "\n";
  for (const auto& [name, loaded] : report.pictures) {
    out << "  " << code_page.ToUtf8(name) << ": "
        << PictureState(workspace, name, loaded);
    // What now shows a colour, or nothing, in its place.
    const std::string showers =
        ShowersText(model, report.lost_pictures, name, workspace.translation);
    if (!showers.empty()) out << " (" << code_page.ToUtf8(showers) << ")";
    out << "\n";
  }
  out << "Left out: " << report.Total() << "\n";
  for (const auto& [what, count] : report.dropped)
    out << "  " << what << ": " << count << "\n";
  out << "Ignored: " << report.notes.size() << "\n";
  for (const LineNote& note : NotesByLine(report))
    out << "  line " << note.line << ": " << code_page.ToUtf8(note.text) << "\n";
  // Strict mode fails only after the full report is printed, so the listing is still there when
  // the status is 1.
  if (mode == CheckMode::kStrict && (report.Total() > 0 || !report.notes.empty())) {
    err << "rivo-designer: " << file
        << ": not read as it stands (--strict): " << report.notes.size() << " ignored, "
        << report.Total() << " left out\n";
    return 1;
  }
  return 0;
}

bool SaveDesignFile(Workspace& workspace, const std::string& in, const std::string& out_path,
                    const ReadReport& report, std::ostream& err) {
  const std::string& data = workspace.paths.data;
  const CodePage& code_page = *workspace.code_page;
  // Every warning about the input is written before the save is tried, so the warnings appear even
  // when the write fails.
  for (const auto& [name, loaded] : report.pictures) {
    if (!loaded) {
      err << "rivo-designer: picture " << code_page.ToUtf8(name) << " is not in the data folder "
          << data << ": saved without it\n";
    }
  }
  for (const auto& [what, count] : report.dropped) {
    err << "rivo-designer: " << in << ": left out " << what << ": " << count << "\n";
  }
  for (const LineNote& note : NotesByLine(report)) {
    err << "rivo-designer: " << in << ": line " << note.line << ": "
        << workspace.code_page->ToUtf8(note.text) << "\n";
  }
  DesignModel& model = *workspace.model;
  // Taken before the save, so it holds the picture list the load left in the model.
  const std::vector<std::string> listed = PictureNames(model.picture_list);
  const ProjectEnv env = workspace.ProjectEnvironment();
  if (FileResult saved = SaveDesign(out_path, model, env); !saved) {
    err << "rivo-designer: cannot write project file " << saved.Describe() << "\n";
    return false;
  }
  // The picture list and the translation are derived on every save, from
  // the data folder and the program folder of this run: say what another
  // folder than the design's own drops.
  const std::vector<std::string> kept = PictureNames(BuildPictureList(model, data, code_page));
  std::string dropped;
  for (const std::string& name : listed) {
    // A name listed in the input but not among the pictures found in this run's data folder is
    // named in the warning.
    if (std::find(kept.begin(), kept.end(), name) == kept.end()) {
      dropped += " " + code_page.ToUtf8(name);
    }
  }
  if (!dropped.empty()) {
    err << "rivo-designer: " << out_path << ": the picture list leaves out pictures not found in "
        << "the data folder " << data << ":" << dropped << "\n";
  }
  const size_t translations = workspace.translation.size();
  // Warns only when this run holds fewer translations than the input had: 35 against 40 warns,
  // while 40 or more is silent.
  if (translations < static_cast<size_t>(report.translation_entries)) {
    err << "rivo-designer: " << out_path << ": the Language block holds the " << translations
        << " translation(s) of the program folder " << workspace.paths.program << ", not the "
        << report.translation_entries << " of " << in << "\n";
  }
  // The warnings above never fail the save; only a failed write returns false.
  return true;
}

int RunResave(const std::string& home, const std::string& in, const std::string& out_path,
              std::ostream& out, std::ostream& err) {
  Workspace workspace(home);
  ReadReport report;
  if (!LoadForCommand(workspace, in, report, err)) return 1;
  // Load and write failures both give status 1; warnings alone leave it 0.
  if (!SaveDesignFile(workspace, in, out_path, report, err)) return 1;
  out << "Saved " << out_path << "\n";
  return 0;
}

}  // namespace rivo

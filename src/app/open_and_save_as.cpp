#include "app/open_and_save_as.h"

#include <optional>
#include <string>
#include <vector>

#include "model/short_list.h"
#include "platform/file_names.h"
#include "platform/text_file.h"
#include "project/derived_sections.h"
#include "project/page_files.h"
#include "project/picture_container.h"
#include "project/picture_files.h"
#include "project/project_file.h"
#include "ui/file_chooser.h"
#include "ui/modal_dialog.h"
#include "ui/save_path.h"

namespace rivo {
namespace {

// What the result of an Open says of the lines of the file that were
// ignored: how many, and the first of them with their numbers.
std::string IgnoredLinesDetail(const ReadReport& report, const TranslationTable& tr) {
  const std::string count = std::to_string(report.notes.size());
  std::string detail = report.notes.size() == 1 ? tr.Format("%d line was ignored", {count})
                                                : tr.Format("%d lines were ignored", {count});
  std::vector<std::string> lines;
  for (const LineNote& note : report.notes)
    lines.push_back(tr.Format("line %d: %s", {std::to_string(note.line), note.text}));
  return detail + "; " + ShortList(lines, "; ", tr);
}

// Loads the project at `path` in place of the design; false when it did not
// load (the user was told why).
bool OpenProject(ScreenContext& context, const std::string& path, ReadReport& report) {
  const ProjectEnv env = context.Project();
  // A file that does not load leaves the design as it is.
  if (const ProjectLoad load = LoadProject(path, context.model, env, report); !load) {
    if (load.outcome == ProjectLoad::kNotProject) {
      context.window.Report("Not a project file!", false, context.Shown(load.error));
    } else {
      context.window.Report("Open failed!", false, context.Shown(load.error));
    }
    return false;
  }
  context.window.DesignReplaced();
  // A fill whose picture did not load became a colour fill: the user hears
  // which pictures and which items before going on with it.
  if (!report.lost_pictures.empty()) {
    context.window.Report("Pictures did not load: their items show a colour instead.", false,
                          LostPicturesText(context.model, report.lost_pictures, env.data_folder,
                                           env.code_page, context.translation));
  }
  return true;
}

// Imports the page file (`page`) or item file at `path` into the current
// page, as one step; false when it failed (the user was told why).
bool ImportFile(ScreenContext& context, const std::string& path, bool page, ReadReport& report) {
  DesignModel& model = context.model;
  const bool new_uuids = context.window.Ask("Use new UUID import?");
  const ProjectEnv env = context.Project();
  const FileResult imported =
      page ? ImportPage(path, model, env, context.design_view.current_page, new_uuids, report)
           : ImportItems(path, model, env, context.design_view.current_page, new_uuids, report);
  context.history.Commit("Import");
  if (!imported) context.window.Report("Import failed!", false, context.Shown(imported.error()));
  return static_cast<bool>(imported);
}

}  // namespace

void SaveDesignAs(ScreenContext& context) {
  const std::optional<std::string> path = AskSavePath(context, "Text File", ".txt");
  if (!path) return;
  const std::string& data = context.data_folder;
  if (FileResult saved = SaveDesign(*path, context.model, context.Project(), KeepBackup::kYes);
      !saved) {
    context.window.Report("Save failed!", false, context.Shown(saved.error()));
    return;
  }
  if (!PackPictures(data, "pic.dat",
                    PictureNames(BuildPictureList(context.model, data, context.code_page)),
                    context.code_page))
    return;
  // The pictures travel beside the saved project.
  const std::string folder = path->substr(0, path->rfind('/') + 1);
  auto bundle = ReadFileBytes(data + "pic.dat");
  const FileResult copied =
      bundle ? WriteFileAtomically(folder + "pic.dat", *bundle) : FileResult(bundle.error());
  if (!copied) context.window.Report("Save failed!", false, context.Shown(copied.error()));
}

void OpenDesignFile(ScreenContext& context, const std::function<int(ModalDialog&)>& run_chooser) {
  // Opening another project replaces the design: the working one is saved
  // first, so nothing is lost.
  if (!context.window.SaveWorkingProject()) return;
  FileChooser chooser(DialogTexts{context.translation, context.code_page},
                      FileChooser::Purpose::kOpen, context.data_folder);
  chooser.AddFilter(context.translation.Translate("Text File"), ".txt");
  chooser.AddFilter(context.translation.Translate("Page File"), ".pag");
  chooser.AddFilter(context.translation.Translate("Item File"), ".itm");
  chooser.AddFilter(context.translation.Translate("All Types"), "");
  if (run_chooser(chooser) != kDialogOk) return;
  const std::string path = chooser.path();
  ReadReport report;
  const bool page = EndsWithIgnoringCase(path, ".pag");
  if (EndsWithIgnoringCase(path, ".txt")) {
    if (!OpenProject(context, path, report)) return;
  } else if (page || EndsWithIgnoringCase(path, ".itm")) {
    if (!ImportFile(context, path, page, report)) return;
  } else {
    return;
  }
  if (!report.notes.empty()) {
    context.window.Report("Opened, with lines ignored", true,
                          IgnoredLinesDetail(report, context.translation));
  }
}

}  // namespace rivo

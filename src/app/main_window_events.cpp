#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "app/network_session.h"
#include "app/save_then_exit.h"
#include "model/short_list.h"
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

bool EndsWithEither(const std::string& path, const char* lower, const char* upper) {
  auto ends = [&path](const char* suffix) {
    const std::string s(suffix);
    return path.size() >= s.size() && path.compare(path.size() - s.size(), s.size(), s) == 0;
  };
  return ends(lower) || ends(upper);
}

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

}  // namespace

bool CMyRivoDesignerDlg::HandleEvent(const InputEvent& event) {
  // Whether the screen handled the event and can say what it changed.
  bool to_screen = false;
  const bool downloading = active_[kButtonDownload];
  switch (event.type) {
    case EventType::kTimer:
      if (event.id == kRenderTimer && Current().OnRenderTick()) damage_.AddWhole();
      if (event.id == kRenderTimer && repaint_.Due()) PaintWindow();
      if (event.id == kDownloadTimer) OnDownloadTick();
      break;
    case EventType::kMouseMove:
      OnMouseMove(event.position);
      break;
    case EventType::kLeftDown:
      if (!Current().CoversWindow()) AddHoverDamage(mouse_, event.position);
      mouse_ = event.position;
      CancelDownload();
      to_screen = OnLeftDown(event.position);
      break;
    case EventType::kLeftUp:
      Current().OnLeftUp(event.position);
      to_screen = true;
      break;
    case EventType::kLeftDoubleClick:
      Current().OnDoubleClick(event.position);
      to_screen = true;
      break;
    case EventType::kRightUp:
      Current().OnRightUp(event.position);
      to_screen = true;
      break;
    case EventType::kKeyDown:
      to_screen = OnKeyDown(event);
      break;
    case EventType::kKeyUp:
      Current().OnKeyUp(event);
      to_screen = true;
      break;
    case EventType::kClose:
      SaveThenExit(ExitRequest::kByUser);
      break;
    case EventType::kTerminate:
      SaveThenExit(ExitRequest::kBySystem);
      break;
    case EventType::kPosted:
      if (event.id == kPostedCloseRequest) SaveThenExit(ExitRequest::kByUser);
      if (event.id == kPostedTerminateRequest) SaveThenExit(ExitRequest::kBySystem);
      if (event.id == kRepliesWaiting) history_->TakeNews([&]() { network_->DrainReplies(); });
      break;
    default:
      break;
  }
  Current().EventDone();
  FollowDownload();
  // A pointer move lists what it changed itself, and so does the screen for
  // the presses and keys it handled (a download under way shows its bar);
  // any other event but the render tick may have changed anything the
  // window shows.
  const bool render_tick = event.type == EventType::kTimer && event.id == kRenderTimer;
  if (to_screen && !downloading && !active_[kButtonDownload]) {
    Current().EditDamage(damage_);
  } else if (event.type != EventType::kMouseMove && !render_tick) {
    damage_.AddWhole();
    Current().ForgetPainted();
  }
  if (!damage_.Empty()) repaint_.Invalidate();
  return !closed_;
}

void CMyRivoDesignerDlg::OnMouseMove(Point at) {
  const Point from = std::exchange(mouse_, at);
  if (!Current().CoversWindow()) AddHoverDamage(from, at);
  Current().OnMouseMove(at);
  Current().MoveDamage(damage_);
}

bool CMyRivoDesignerDlg::OnLeftDown(Point at) {
  if (Current().CoversWindow()) {
    Current().OnLeftDown(at);
    return true;
  }
  for (int b = 0; b < kTitleButtonCount; ++b) {
    if (b == kButtonRunTest && !OffersTestRun()) continue;
    if (layout_.title_buttons[static_cast<size_t>(b)].Contains(at)) {
      OnTitleButton(b);
      return false;
    }
  }
  // The hidden first tab never reacts.
  for (int s = workspace_.settings.design_enabled ? 0 : 1; s < kScreenCount; ++s) {
    if (layout_.tabs[static_cast<size_t>(s)].Contains(at)) {
      SwitchScreen(s);
      return false;
    }
  }
  if (layout_.tool_scroll.Contains(at)) {
    ScrollToolRow();
    return false;
  }
  for (int k = 0; k < kToolButtonCount; ++k) {
    if (layout_.tool_buttons[static_cast<size_t>(k)].Contains(at) && Current().ToolIcon(k) >= 0) {
      Current().OnToolPress(k);
      return false;
    }
  }
  Current().OnLeftDown(at);
  return true;
}

bool CMyRivoDesignerDlg::OnTitleButton(int button) {
  switch (button) {
    case kButtonExit:
      SaveThenExit(ExitRequest::kByUser);
      return true;
    case kButtonHide:
      host_.Minimise();
      return true;
    case kButtonSaveAs:
      SaveAs();
      return true;
    case kButtonOpen:
      OpenFile();
      return true;
    case kButtonBackOrClear:
      BackOrClear();
      return true;
    case kButtonUpload:
      Publish();
      return true;
    case kButtonDownload:
      StartDownload();
      return true;
    case kButtonRunTest:
      if (OffersTestRun()) Current().OnRunTest();
      return true;
    default:
      return false;
  }
}

void CMyRivoDesignerDlg::BackOrClear() {
  if (Current().OffersBack()) {
    EnterScreen(kScreenDesign, ScreenEntry::kBack);
    return;
  }
  // On every screen the nodes' identification lighting goes off first, so
  // starting over never leaves a screen lit.
  network_->LightenOff();
  if (!Current().ConfirmClear()) return;
  active_[kButtonBackOrClear] = true;
  PaintWindow();
  Current().Clear();
  // Clearing the design started a new history; clearing the seats or the
  // inputs of the installation is a step to undo.
  history_->Commit("Clear then New");
  active_[kButtonBackOrClear] = false;
}

void CMyRivoDesignerDlg::SaveAs() {
  active_[kButtonSaveAs] = true;
  PaintWindow();
  if (const std::optional<std::string> path = AskSavePath(*context_, "Text File", ".txt")) {
    const DesignModel& model = *workspace_.model;
    const std::string& data = workspace_.paths.data;
    const CodePage& code_page = *workspace_.code_page;
    // A project it replaces is kept as "NAME.bak", as the working project's
    // previous one is.
    if (FileResult saved =
            SaveDesign(*path, model, workspace_.ProjectEnvironment(), KeepBackup::kYes);
        !saved) {
      Report("Save failed!", false, workspace_.Shown(saved.error()));
    } else if (PackPictures(data, "pic.dat", PictureNames(BuildPictureList(model, data, code_page)),
                            code_page)) {
      // The pictures travel beside the saved project.
      const std::string folder = path->substr(0, path->rfind('/') + 1);
      auto bundle = ReadFileBytes(workspace_.paths.DataFile("pic.dat"));
      const FileResult copied =
          bundle ? WriteFileAtomically(folder + "pic.dat", *bundle) : FileResult(bundle.error());
      if (!copied) Report("Save failed!", false, workspace_.Shown(copied.error()));
    }
  }
  active_[kButtonSaveAs] = false;
}

void CMyRivoDesignerDlg::OpenFile() {
  // Opening another project replaces the design: the working one is saved
  // first, so nothing is lost.
  if (!SaveWorkingProject()) return;
  FileChooser chooser(DialogTexts{workspace_.translation, *workspace_.code_page},
                      FileChooser::Purpose::kOpen, workspace_.paths.data);
  chooser.AddFilter(workspace_.Translate("Text File"), ".txt");
  chooser.AddFilter(workspace_.Translate("Page File"), ".pag");
  chooser.AddFilter(workspace_.Translate("Item File"), ".itm");
  chooser.AddFilter(workspace_.Translate("All Types"), "");
  if (RunDialog(chooser) != kDialogOk) return;
  const std::string path = chooser.path();
  DesignModel& model = *workspace_.model;
  ReadReport report;
  const ProjectEnv env = workspace_.ProjectEnvironment();
  if (EndsWithEither(path, ".txt", ".TXT")) {
    // A file that does not load leaves the design as it is.
    if (const ProjectLoad load = LoadProject(path, model, env, report); !load) {
      if (load.outcome == ProjectLoad::kNotProject) {
        Report("Not a project file!", false, workspace_.Shown(load.error));
      } else {
        Report("Open failed!", false, workspace_.Shown(load.error));
      }
      return;
    }
    DesignReplaced();
    // A fill whose picture did not load became a colour fill: the user
    // hears which pictures and which items before going on with it.
    if (!report.lost_pictures.empty()) {
      Report("Pictures did not load: their items show a colour instead.", false,
             LostPicturesText(model, report.lost_pictures, env.data_folder, env.code_page,
                              workspace_.translation));
    }
  } else if (EndsWithEither(path, ".pag", ".PAG") || EndsWithEither(path, ".itm", ".ITM")) {
    const bool new_uuids = Ask("Use new UUID import?");
    const FileResult imported =
        EndsWithEither(path, ".pag", ".PAG")
            ? ImportPage(path, model, env, model.current_page, new_uuids, report)
            : ImportItems(path, model, env, model.current_page, new_uuids, report);
    history_->Commit("Import");
    if (!imported) {
      Report("Import failed!", false, workspace_.Shown(imported.error()));
      return;
    }
  } else {
    return;
  }
  if (!report.notes.empty()) {
    Report("Opened, with lines ignored", true, IgnoredLinesDetail(report, workspace_.translation));
  }
}

bool CMyRivoDesignerDlg::OnKeyDown(const InputEvent& event) {
  // Enter never closes the window.
  if (event.key == Key::kEnter) return false;
  Current().OnKeyDown(event);
  return true;
}

}  // namespace rivo

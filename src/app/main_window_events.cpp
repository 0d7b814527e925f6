#include <algorithm>

#include "app/dialogs/file_chooser.h"
#include "app/dialogs/modal_dialog.h"
#include "app/main_window.h"
#include "app/network_session.h"
#include "app/save_then_exit.h"
#include "model/page_order.h"
#include "platform/text_file.h"
#include "project/page_files.h"
#include "project/picture_container.h"
#include "project/project_file.h"

namespace rivo {
namespace {

bool EndsWithEither(const std::string& path, const char* lower, const char* upper) {
  auto ends = [&path](const char* suffix) {
    const std::string s(suffix);
    return path.size() >= s.size() && path.compare(path.size() - s.size(), s.size(), s) == 0;
  };
  return ends(lower) || ends(upper);
}

}  // namespace

bool CMyRivoDesignerDlg::HandleEvent(const InputEvent& event) {
  switch (event.type) {
    case EventType::kTimer:
      if (event.id == kRenderTimer) PaintWindow();
      if (event.id == kDownloadTimer) OnDownloadTick();
      break;
    case EventType::kMouseMove:
      OnMouseMove(event.position);
      break;
    case EventType::kLeftDown:
      mouse_ = event.position;
      CancelDownload();
      OnLeftDown(event.position);
      break;
    case EventType::kKeyDown:
      OnKeyDown(event);
      break;
    case EventType::kKeyUp:
      shift_held_ = ctrl_held_ = false;
      break;
    case EventType::kClose:
      SaveThenExit();
      break;
    case EventType::kPosted:
      if (event.id == kPostedCloseRequest) SaveThenExit();
      if (event.id == kRepliesWaiting) network_->DrainReplies();
      break;
    default:
      break;
  }
  return !closed_;
}

void CMyRivoDesignerDlg::OnMouseMove(Point at) {
  mouse_ = at;
  if (current_screen_ == kScreenDesign) {
    editor_.mouse_design = Point{canvas_.DesignX(mouse_.x), canvas_.DesignY(mouse_.y)};
  }
}

void CMyRivoDesignerDlg::OnLeftDown(Point at) {
  editor_.link_target = -1;
  editor_.rubber_band_active = false;
  for (int b = 0; b < kTitleButtonCount; ++b) {
    if (b == kButtonRunTest && current_screen_ != kScreenDesign) continue;
    if (layout_.title_buttons[static_cast<size_t>(b)].Contains(at)) {
      OnTitleButton(b);
      return;
    }
  }
  for (int s = workspace_.settings.design_enabled ? 0 : 1; s < kScreenCount; ++s) {
    if (layout_.tabs[static_cast<size_t>(s)].Contains(at)) {
      SwitchScreen(s);
      return;
    }
  }
}

bool CMyRivoDesignerDlg::OnTitleButton(int button) {
  switch (button) {
    case kButtonExit:
      SaveThenExit();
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
      if (current_screen_ == kScreenPanel) {
        editor_.page_list_shown = editor_.layer_list_shown = false;
        LayoutScreen(kScreenDesign);
      } else {
        ClearThenNew();
      }
      return true;
    case kButtonUpload:
      Publish();
      return true;
    case kButtonDownload:
      StartDownload();
      return true;
    default:
      // The test run belongs to the test-run code.
      return false;
  }
}

void CMyRivoDesignerDlg::ClearThenNew() {
  DesignModel& model = *workspace_.model;
  // On every screen the nodes' identification lighting goes off first, so
  // starting over never leaves a screen lit.
  network_->LightenOff();
  switch (current_screen_) {
    case kScreenDesign:
      if (!Ask("All designs will be deleted!")) return;
      active_[kButtonBackOrClear] = true;
      PaintWindow();
      ClearDesign(model);
      model.pages[0].name = workspace_.Translate("Global Page");
      editor_.selection.Clear();
      active_[kButtonBackOrClear] = false;
      break;
    case kScreenKvm:
      if (!Ask("All KVM will be deleted!")) return;
      model.kvms.clear();
      break;
    case kScreenInput:
      if (!Ask("All groups will be deleted!")) return;
      model.signal_groups.clear();
      model.multi_inputs.clear();
      model.inputs.clear();
      network_->StartDiscovery(kInputScan | kOutputScan);
      break;
    default:
      break;
  }
}

void CMyRivoDesignerDlg::SaveAs() {
  active_[kButtonSaveAs] = true;
  PaintWindow();
  FileChooser chooser(DialogTexts{workspace_.translation, *workspace_.code_page},
                      FileChooser::Purpose::kSave, workspace_.paths.data);
  chooser.AddFilter(workspace_.Translate("Text File"), ".txt");
  chooser.AddFilter(workspace_.Translate("All Types"), "");
  if (RunDialog(chooser) == kDialogOk) {
    std::string path = chooser.path();
    if (!EndsWithEither(path, ".txt", ".TXT")) path += ".txt";
    DesignModel& model = *workspace_.model;
    const ProjectEnv env = workspace_.ProjectEnvironment();
    PrepareDesignForSave(model, env);
    if (FileResult saved = SaveProject(path, model, env); !saved) {
      Report("Save failed!", false, saved.Describe());
    } else if (PackPictures(workspace_.paths.data, "pic.dat", PictureNames(model.picture_list))) {
      // The pictures travel beside the saved project.
      const std::string folder = path.substr(0, path.rfind('/') + 1);
      auto bundle = ReadFileBytes(workspace_.paths.DataFile("pic.dat"));
      const FileResult copied =
          bundle ? WriteFileAtomically(folder + "pic.dat", *bundle) : FileResult(bundle.error());
      if (!copied) Report("Save failed!", false, copied.Describe());
    }
  }
  active_[kButtonSaveAs] = false;
}

void CMyRivoDesignerDlg::OpenFile() {
  // Opening another project replaces the design: the working one is saved
  // first, so nothing is lost.
  if (FileResult saved = SaveWorkingProject(workspace_); !saved) {
    Report("Save failed!", false, saved.Describe());
    return;
  }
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
        Report("Not a project file!", false, load.Describe());
      } else {
        Report("Open failed!", false, load.Describe());
      }
      return;
    }
    editor_.selection.Clear();
    ComputeLayout();
  } else if (EndsWithEither(path, ".pag", ".PAG") || EndsWithEither(path, ".itm", ".ITM")) {
    const bool new_uuids = Ask("Use new UUID import?");
    const FileResult imported =
        EndsWithEither(path, ".pag", ".PAG")
            ? ImportPage(path, model, env, model.current_page, new_uuids, report)
            : ImportItems(path, model, env, model.current_page, new_uuids, report);
    if (!imported) Report("Import failed!", false, imported.Describe());
  }
}

void CMyRivoDesignerDlg::OnKeyDown(const InputEvent& event) {
  DesignModel& model = *workspace_.model;
  switch (event.key) {
    case Key::kEnter:
      return;  // never closes the window
    case Key::kShift:
      shift_held_ = true;
      return;
    case Key::kControl:
      ctrl_held_ = true;
      return;
    case Key::kEscape:
      editor_.selection.Clear();
      editor_.placing = false;
      model.pages[static_cast<size_t>(model.current_page)].selection.Clear();
      return;
    default:
      break;
  }
  const bool ctrl = ctrl_held_ || event.ctrl;
  if (event.key == Key::kCharacter && ctrl && current_screen_ == kScreenDesign) {
    const std::string clipboard = workspace_.paths.DataFile(kClipboardItemFile);
    const int32_t page = model.current_page;
    if (event.character == 'S') {
      if (FileResult saved = SaveWorkingProject(workspace_); !saved) {
        Report("Save failed!", false, saved.Describe());
      }
      RemoveFile(clipboard);
      return;
    }
    if (event.character == 'C') {
      const PageSelection& selected = model.pages[static_cast<size_t>(page)].selection;
      ItemSelection selection{selected.group};
      if (editor_.last_kind >= 1 && editor_.last_kind <= 9) {
        selection.kind = static_cast<ItemKind>(editor_.last_kind);
        selection.slot = selected.slot_of_kind[static_cast<size_t>(editor_.last_kind - 1)];
      }
      // With nothing selected nothing is copied, and the clipboard keeps
      // what it held.
      static_cast<void>(
          ExportItems(clipboard, model, workspace_.ProjectEnvironment(), page, selection));
      return;
    }
    if (event.character == 'V') {
      ReadReport report;
      const FileResult pasted =
          ImportItems(clipboard, model, workspace_.ProjectEnvironment(), page, true, report);
      // Without a clipboard file there is nothing to paste.
      if (!pasted && FileExists(clipboard)) Report("Import failed!", false, pasted.Describe());
      return;
    }
  }
  shift_held_ = ctrl_held_ = false;
}

}  // namespace rivo

/*
 * Turns a design into project file text and writes it. SaveDesign prepares a copy with
 * PreparedForSave, and SavePreparedDesign renders that copy with ProjectText and hands it to
 * WriteFileAtomically, with a ".bak" path only when a backup is asked for. ProjectText writes the
 * sections in a fixed order that opens with "Encrypt=1", which the reader needs to see before the
 * User blocks.
 */
#include "model/stream_port.h"
#include "platform/text_file.h"
#include "project/block_parts.h"
#include "project/derived_sections.h"
#include "project/installation_blocks.h"
#include "project/page_block.h"
#include "project/project_file.h"

namespace rivo {
namespace {

void WriteUiBlock(BlockWriter& out, const DesignModel& model, const ProjectEnv& env) {
  out.Open("UI");
  out.Size("UISize", model.ui.design_width, model.ui.design_height);
  out.Text("Font", model.ui.font);
  out.Int("SysEn", model.ui.system_buttons);
  // SmoothSwitch is written only with 3 pages or more. The reader passes it over, since it is
  // worked out from the page switches.
  if (model.page_count >= 3) out.Line(SmoothSwitchLine(model));
  WriteItemGroupLines(out, model.pages[0]);
  out.Open("LoginDlg");
  const BkRect& login = model.login.fill;
  WriteBkRect(out, login, login.rect, Identity{login.layer, login.group, login.uuid});
  out.Text("BkPic", model.login.background_picture);
  out.Close();
  // Page 0's items are written inside the UI block itself. Pages 1 and up follow as Page blocks,
  // each selected through writer.page.
  ItemWriter writer{model, env, out, 0};
  WritePageItems(writer);
  for (int32_t page = 1; page < model.page_count; ++page) {
    writer.page = page;
    WritePageBlock(writer);
  }
  out.Close();
}

void WriteLanguageBlock(BlockWriter& out, const TranslationTable& translation) {
  out.Open("Language");
  for (const auto& [key, text] : translation.entries())
    out.Line(key + "=" + text);
  out.Close();
  // Language is the last block, so the file ends without a final line end.
  out.DropLastLineEnd();
}

}  // namespace

void PrepareDesignForSave(DesignModel& model, const ProjectEnv& env) {
  for (InputNode& input : model.inputs) {
    // Only empty snapshot addresses are filled in. One that was already set is kept as it is.
    if (input.snapshot_stream.empty()) {
      input.snapshot_stream = PlannedStreamAddress(input, kSnapshotStream);
    }
  }
  for (int32_t page = 0; page < model.page_count; ++page)
    PreparePageForWriting(model, page);
  // The picture list is rebuilt from the data folder on every save, replacing what was read from
  // the file.
  model.picture_list = BuildPictureList(model, env.data_folder, env.code_page);
}

DesignModel PreparedForSave(const DesignModel& model, const ProjectEnv& env) {
  DesignModel prepared = model;
  PrepareDesignForSave(prepared, env);
  return prepared;
}

std::string ProjectText(const DesignModel& model, const ProjectEnv& env) {
  BlockWriter out;
  out.Line("Encrypt=1");
  WriteTransmitNodesBlock(out, model, env.nodes);
  WriteInputsBlock(out, model, env.settings, InputLineName::kWith);
  WriteMultiInputsBlock(out, model);
  WriteSignalGroupBlocks(out, model, GroupName::kWith);
  WriteRtspBlock(out, model);
  WriteUiBlock(out, model, env);
  WriteKvmBlocks(out, model);
  WriteUserBlocks(out, model, PasswordForm::kEncrypted);
  WritePanelLinkBlocks(out, model);
  out.Open("PicFiles");
  out.Line(model.picture_list);
  out.Close();
  WriteLanguageBlock(out, env.translation);
  return out.Take();
}

FileResult SaveDesign(const std::string& path, const DesignModel& model, const ProjectEnv& env,
                      KeepBackup backup) {
  return SavePreparedDesign(path, PreparedForSave(model, env), env, backup);
}

FileResult SavePreparedDesign(const std::string& path, const DesignModel& prepared,
                              const ProjectEnv& env, KeepBackup backup) {
  const std::string text = ProjectText(prepared, env);
  const std::string backup_path = path + ".bak";
  // The backup path is passed only for KeepBackup::kYes. With kNo, a null pointer asks for no
  // backup.
  return WriteFileAtomically(path, text, backup == KeepBackup::kYes ? &backup_path : nullptr);
}

}  // namespace rivo

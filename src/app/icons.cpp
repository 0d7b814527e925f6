/*
 * Loads the toolbox and system icon pictures, named in two fixed tables, from the workspace base
 * path into the workspace's icon arrays, and counts how many loaded. Name tables and icon arrays
 * are indexed in parallel. Tool icons still in picture mode after loading are fitted into the 70
 * by 60 box, keeping their aspect ratio.
 */
#include "app/icons.h"

#include "platform/picture.h"

namespace rivo {

// Indexed in parallel with workspace.tool_icons, so entry i names the picture for slot i.
const std::array<std::string_view, kToolIconCount> kToolIconNames = {
    "design_new_page.png",
    "design_new_rect.png",
    "design_new_text.png",
    "design_new_button.png",
    "design_new_slider.png",
    "design_new_signal.png",
    "design_new_panel.png",
    "design_new_list.png",
    "design_new_get_back.png",
    "design_new_matrix.png",
    "scan_node.png",
    "panel_dock_add.png",
    "panel_dock.png",
    "panel_audio_follow.png",
    "kvm_1x1.png",
    "kvm_1x2.png",
    "kvm_1x3.png",
    "kvm_1x4.png",
    "kvm_2x1.png",
    "kvm_2x2.png",
    "kvm_2x3.png",
    "kvm_2x4.png",
    "signal_group_add.png",
    "signal_group_1x2.png",
    "signal_group_1x3.png",
    "signal_group_1x4.png",
    "signal_group_2x2.png",
    "signal_group_2x3.png",
    "signal_group_2x4.png",
    "transmit_auto_assign.png",
    "user_add.png",
    "table_import.png",
    "table_export.png",
};

const std::array<std::string_view, kSystemIconCount> kSystemIconNames = {
    "main_menu_exit.png",  "main_menu_min.png",  "main_menu_user.png",  "toolbar_scene.png",
    "toolbar_cutline.png", "toolbar_preset.png", "toolbar_publish.png", "toolbar_subtitle.png",
    "toolbar_refresh.png", "toolbar_clear.png",
};

namespace {

template <size_t N>
int LoadIcons(std::array<BkRect, N>& icons, const std::array<std::string_view, N>& names,
              const Workspace& workspace, PictureFiles files) {
  // Each slot is reset and set to picture mode, named after its file, before loading, so no
  // earlier picture survives in a slot.
  int loaded = 0;
  for (size_t i = 0; i < N; ++i) {
    icons[i] = BkRect();
    icons[i].mode = kFillPicture;
    icons[i].picture = std::string(names[i]);
    if (TakeInFillPicture(icons[i], workspace.base_path, *workspace.code_page, files)) ++loaded;
  }
  return loaded;
}

void FitToolIcon(BkRect& icon) {
  const int64_t width = icon.image->width();
  const int64_t height = icon.image->height();
  icon.rect = Rect{0, 0, kToolIconBoxWidth, kToolIconBoxHeight};
  // Aspect ratios are compared by cross-multiplying in 64 bits; e.g. a 140 by 60 picture is wider
  // than 70:60, so its box becomes 70 by 30.
  if (height * kToolIconBoxWidth < width * kToolIconBoxHeight) {
    icon.rect.bottom = static_cast<int32_t>(height * kToolIconBoxWidth / width);
  } else if (width * kToolIconBoxHeight < height * kToolIconBoxWidth) {
    // Taller pictures keep height 60 and narrow the width, e.g. 30 by 60 gives 30 by 60; equal
    // ratios keep the full box.
    icon.rect.right = static_cast<int32_t>(width * kToolIconBoxHeight / height);
  }
}

}  // namespace

int LoadToolIcons(Workspace& workspace, PictureFiles files) {
  int loaded = LoadIcons(workspace.tool_icons, kToolIconNames, workspace, files);
  for (BkRect& icon : workspace.tool_icons) {
    if (icon.mode == kFillPicture) FitToolIcon(icon);
  }
  return loaded;
}

int LoadSystemIcons(Workspace& workspace, PictureFiles files) {
  return LoadIcons(workspace.system_icons, kSystemIconNames, workspace, files);
}

}  // namespace rivo

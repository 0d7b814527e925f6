/*
 * Builds the property rows for the project's settings and paints the login dialog preview under
 * them. ProjectSettingsRows adds rows whose callbacks write straight into the model's ui and login
 * records through captured pointers. A change to the design size makes the window lay itself out
 * again. ShowsProjectSettings decides when the panel shows these rows. PaintLoginPreview fits a
 * box of the design's shape into the room below the rows, paints the background picture or a plain
 * fill, then the login fill and a miniature dialog in its middle.
 */
#include "editor/project_settings_panel.h"

#include <algorithm>
#include <array>

#include "editor/item_painters.h"
#include "editor/paint_context.h"
#include "platform/picture.h"
#include "project/picture_files.h"
#include "ui/theme.h"

namespace rivo {
namespace {

// The smallest design a panel runs.
constexpr int32_t kMinimumDesignWidth = 800;
constexpr int32_t kMinimumDesignHeight = 600;

constexpr Colour kFieldBar = theme::kDisabledText;
constexpr Colour kButtonFrame = theme::kMenuIcon;

void SetBackground(DesignModel& model, const ScreenContext& context, const std::string& name) {
  model.login.background = LoadBackgroundPicture(context.data_folder, name, context.code_page);
  // A picture that does not load leaves the blank background and no name.
  model.login.background_picture = model.login.background ? name : "";
}

void SystemButtonRows(RowBuilder& b) {
  ProjectUiSettings* ui = &b.env.model().ui;
  // Each option gets its own callback, which flips its bit with XOR, so pressing the option again
  // clears it.
  auto toggle = [ui](int32_t bit) { return [ui, bit] { ui->system_buttons ^= bit; }; };
  // The checked states are read once, when the rows are built.
  const int32_t bits = ui->system_buttons;
  b.Options("System Button",
            {{"Login Button", (bits & kSysLoginButton) != 0, toggle(kSysLoginButton)},
             {"Min Button", (bits & kSysMinimiseButton) != 0, toggle(kSysMinimiseButton)},
             {"Exit Button", (bits & kSysExitButton) != 0, toggle(kSysExitButton)}});
}

// The login dialog as the panel shows it, drawn small in `box`.
void PaintMiniatureDialog(Painter& painter, const Rect& box, const ScreenContext& context) {
  const FontStyle font{context.Face(), 6, 0, false};
  static constexpr std::array<const char*, 4> kFields = {"IP", "Server", "Name", "Password"};
  // Rows 15 pixels apart where the box is deep enough, closer in a flat one.
  const int step = std::min(15, box.Height() / 6);
  const int caption_right = box.left + box.Width() / 3;
  // The first row starts half a step below the box's top.
  int y = box.top + step / 2;
  for (const char* field : kFields) {
    painter.Text(context.Tr(field), Point{box.left + 3, y}, TextAnchor::kLeftTop, font,
                 theme::kText);
    // Each field's entry bar is a 5-pixel strip from a third of the way across to 4 pixels short
    // of the right edge.
    painter.FillRect(Rect{caption_right, y, box.right - 4, y + 5}, kFieldBar);
    y += step;
  }
  // After the loop, y lies one step below the last field, where the Remember box goes.
  painter.FrameRect(Rect{caption_right, y, caption_right + 5, y + 5}, theme::kText);
  painter.Text(context.Tr("Remember"), Point{caption_right + 7, y}, TextAnchor::kLeftTop, font,
               theme::kText);
  y += step;
  const int middle = (box.left + box.right) / 2;
  // Two 8-pixel-high buttons, each a quarter of the box wide, sit 2 pixels to either side of the
  // middle.
  const int width = box.Width() / 4;
  const std::array<std::pair<Rect, const char*>, 2> buttons = {
      std::pair{Rect{middle - width - 2, y, middle - 2, y + 8}, "OK"},
      std::pair{Rect{middle + 2, y, middle + width + 2, y + 8}, "Cancel"}};
  for (const auto& [rect, caption] : buttons) {
    painter.FrameRect(rect, kButtonFrame);
    painter.Text(context.Tr(caption), Point{(rect.left + rect.right) / 2, rect.top + 1},
                 TextAnchor::kCentreTop, font, theme::kText);
  }
}

}  // namespace

bool ShowsProjectSettings(const PropertyEnv& env) {
  const Selection& selection = env.view.selection;
  // Only on page 0, with no item of a kind selected and no group chosen.
  return env.page() == 0 && selection.LastSlot() < 0 && selection.group < 0;
}

void ProjectSettingsRows(RowBuilder& b) {
  DesignModel& model = b.env.model();
  ScreenContext* context = &b.env.context;
  ProjectUiSettings* ui = &model.ui;
  b.Heading("UI Size");
  // The canvas takes the design's new shape.
  b.Integer("Width", ui->design_width, [ui, context](int32_t width) {
    // A value below the minimum is raised to it: typing 640 stores 800.
    ui->design_width = std::max(width, kMinimumDesignWidth);
    context->window.Relayout();
  });
  b.Integer("Height", ui->design_height, [ui, context](int32_t height) {
    ui->design_height = std::max(height, kMinimumDesignHeight);
    context->window.Relayout();
  });
  b.Heading("System");
  SystemButtonRows(b);
  b.Text("Global Font", ui->font, [ui](const std::string& typed) { ui->font = typed; });
  DesignModel* m = &model;
  const PropertyEnv* env = &b.env;
  PropertyRow& picture =
      b.Opener("Backgroud Picture", model.login.background_picture, [m, env](const RowPress&) {
        // Pressing the value opens the picture chooser; cancelling it leaves the picture as it
        // was.
        if (auto name = ChoosePictureFile(*env)) {
          SetBackground(*m, env->context, *name);
        }
      });
  // Pressing the label clears both the name and the loaded picture, returning to the blank
  // background.
  picture.on_label = [m] {
    m->login.background_picture.clear();
    m->login.background.reset();
  };
  b.Heading("Login Dialog");
  FillRows(b, model.login.fill);
}

void PaintLoginPreview(Painter& painter, const Rect& room, const ScreenContext& context) {
  constexpr int kSmallest = 40;
  const DesignModel& model = context.model;
  // Both sizes are kept at least 1 and widened to 64 bits, so the ratio below neither divides by
  // zero nor overflows.
  const int64_t design_width = std::max(model.ui.design_width, 1);
  const int64_t design_height = std::max(model.ui.design_height, 1);
  int width = room.Width() - 10;
  // The width is fitted first, then the height. In a 310 x 200 room with a 1920 x 1080 design,
  // width 300 gives height 168. In a 310 x 100 room the height drops to 90 and the width to 160.
  int height = static_cast<int>(width * design_height / design_width);
  if (height > room.Height() - 10) {
    height = room.Height() - 10;
    width = static_cast<int>(height * design_width / design_height);
  }
  // Below 40 pixels either way, nothing is painted.
  if (width < kSmallest || height < kSmallest) return;
  const int left = (room.left + room.right - width) / 2;
  // The preview is centred across the room, 5 pixels above its bottom.
  const Rect preview{left, room.bottom - 5 - height, left + width, room.bottom - 5};
  PainterStateSaver saved(painter);
  painter.ClipTo(preview);
  if (model.login.background) {
    painter.DrawPicture(*model.login.background, preview);
  } else {
    painter.FillRect(preview, theme::kCaptionBackground);
  }
  const Point centre{(preview.left + preview.right) / 2, (preview.top + preview.bottom) / 2};
  // The dialog is a quarter of the preview's width and height, centred in it.
  const Rect dialog{centre.x - width / 8, centre.y - height / 8, centre.x + width / 8,
                    centre.y + height / 8};
  // The box is painted through a context with a default Canvas and no run values.
  PaintContext paint{painter,           Canvas{},
                     context.code_page, context.translation,
                     context.settings,  context.system_icons};
  PaintBox(paint, model.login.fill, dialog);
  // The clip narrows to the dialog, so the miniature stays inside it; the saver restores the clip
  // on return.
  painter.ClipTo(dialog);
  PaintMiniatureDialog(painter, dialog, context);
}

}  // namespace rivo

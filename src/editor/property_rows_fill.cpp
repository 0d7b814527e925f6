// "Fill": the box of every item, and the picture choice.

#include <optional>
#include <string>

#include "editor/property_sections.h"
#include "model/fill_picture.h"
#include "platform/file_names.h"
#include "project/picture_files.h"
#include "ui/file_chooser.h"

namespace rivo {
namespace {

bool NamesPicture(const std::string& name) {
  return EndsWith(name, ".png") || EndsWith(name, ".jpg");
}

// A picture chosen for `fill`: a box that was not showing a picture loses
// its edge and transparency, which suit a colour rather than a picture. A
// file that does not read as a picture leaves the fill as it was and says
// so, rather than turning the box into a plain colour.
void ChooseFillPicture(const PropertyEnv& env, BkRect& fill) {
  const ScreenContext& context = env.context;
  const std::optional<std::string> name = ChoosePictureFile(env);
  if (!name) return;
  BkRect chosen = fill;
  if (chosen.mode != kFillPicture) {
    chosen.edge_width = 0;
    chosen.transparency = 0;
  }
  chosen.picture = *name;
  chosen.mode = kFillPicture;
  if (!TakeInFillPicture(chosen, context.data_folder, context.code_page,
                         PictureFiles::kNormalise)) {
    context.window.Report("Open failed!", false,
                          context.translation.Format("picture %s cannot be read", {*name}));
    return;
  }
  fill = std::move(chosen);
}

void SetColourMode(BkRect& fill, int32_t mode) {
  fill.mode = mode;
  fill.picture.clear();
  fill.image.reset();
}

}  // namespace

std::optional<std::string> ChoosePictureFile(const PropertyEnv& env) {
  const ScreenContext& context = env.context;
  const TranslationTable& tr = context.translation;
  FileChooser chooser(DialogTexts{tr, context.code_page}, FileChooser::Purpose::kOpen,
                      context.data_folder);
  const std::string picture = tr.Translate("Picture");
  chooser.AddFilter(tr.Translate("All Types"), "");
  chooser.AddFilter("PNG " + picture, ".png");
  chooser.AddFilter("JPEG " + picture, ".jpg");
  chooser.AddFilter("BMP " + picture, ".bmp");
  if (context.window.RunModal(chooser) != kDialogOk) return std::nullopt;
  const std::string& path = chooser.path();
  // The picture list of the project file names pictures between "|".
  if (path.substr(path.rfind('/') + 1).find('|') != std::string::npos) {
    context.window.Report("Open failed!", false, tr.Format("Not allowed here: %s", {"|"}));
    return std::nullopt;
  }
  FileContent<std::string> taken = CopyPictureIntoDataFolder(path, context.data_folder, context.code_page);
  if (!taken) {
    context.window.Report("Open failed!", false, context.Shown(taken.error()));
    return std::nullopt;
  }
  return *taken;
}

void FillSection(RowBuilder& b, const SectionKey& key, BkRect& fill) {
  if (b.Section("Fill", key)) FillRows(b, fill);
}

void FillRows(RowBuilder& b, BkRect& fill) {
  const PropertyEnv& env = b.env;
  BkRect* f = &fill;
  b.Options("Mode", {{"Pure Color", fill.mode == kFillSolid, [f] { SetColourMode(*f, kFillSolid); }},
                     {"Vertical 2 Color", fill.mode == kFillVerticalGradient,
                      [f] { SetColourMode(*f, kFillVerticalGradient); }},
                     {"Horizontal 2 Color", fill.mode == kFillHorizontalGradient,
                      [f] { SetColourMode(*f, kFillHorizontalGradient); }},
                     {"Picture", fill.mode == kFillPicture, [f, &env] {
                        if (!NamesPicture(f->picture)) return ChooseFillPicture(env, *f);
                        f->mode = kFillPicture;
                        LoadFillPicture(*f, env.context.data_folder, env.context.code_page);
                      }}});
  b.ColourRow("Fill Color", fill.colour, [f](Colour c) { f->colour = c; });
  b.ColourRow("Fill Color", fill.colour2, [f](Colour c) { f->colour2 = c; }).label += "2";
  b.Opener("Picture Name", fill.picture,
           [f, &env](const RowPress&) { ChooseFillPicture(env, *f); });
  b.Percent("Transparency", fill.transparency, [f](int32_t t) { f->transparency = t; });
  b.Integer("Edge Width", fill.edge_width, kLength, [f](int32_t w) { f->edge_width = w; });
  b.ColourRow("Edge Color", fill.edge_colour, [f](Colour c) { f->edge_colour = c; });
}

}  // namespace rivo

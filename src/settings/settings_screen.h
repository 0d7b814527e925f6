#pragma once

#include <string>
#include <string_view>

#include "ui/screen.h"

namespace rivo {

// The regions the settings screens share: the list column on the left, the
// information panel and the lower list on the right, the work area between
// them, and how many 22-pixel rows each list shows.
struct SettingsRegions {
  Rect left_list;
  Rect right_panel;
  Rect right_list;  // empty on a screen without one
  Rect work_area;
  int left_list_rows = 0;
  int right_panel_rows = 0;
  int right_list_rows = 0;
};

// What the five settings screens have in common: their regions, the four
// buttons under each list, the scan tool and the translated tool captions.
class SettingsScreen : public Screen {
 public:
  explicit SettingsScreen(ScreenContext& context) : context_(context) {}

  void Layout(const ScreenFrame& frame) override;
  Rect WorkArea() const override { return regions_.work_area; }
  void Paint(Painter& painter) const override;
  std::string ToolCaption(int k) const override;

  const SettingsRegions& regions() const { return regions_; }

 protected:
  // The English caption of tool `k`, "" for none; screens with formatted
  // captions override ToolCaption instead.
  virtual std::string_view ToolEnglish(int /*k*/) const { return ""; }
  // How far below the title box's top the information panel ends.
  virtual int RightPanelDepth() const { return 264; }
  virtual bool HasRightList() const { return true; }
  // Screens with a work area of their own shape lay it out here.
  virtual void LayoutWorkArea(const ScreenFrame& /*frame*/) {}
  // The screen's own painting over the regions.
  virtual void PaintContents(Painter& /*painter*/) const {}

  // "%dx%d " and the translated `word`: the captions of the shape tools.
  std::string ShapeCaption(int rows, int columns, std::string_view word) const;

  ScreenContext& context_;
  SettingsRegions regions_;
};

}  // namespace rivo

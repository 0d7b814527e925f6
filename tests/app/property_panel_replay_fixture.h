#pragma once

// The right column of "UI Design" driven by event scripts: designs to start
// from, the canvas beside the open panel, and the script lines of clicks on
// the canvas and on the panel's rows.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/workspace.h"
#include "editor/canvas.h"
#include "model/item_fields.h"
#include "model/new_items.h"
#include "model/start_up_templates.h"
#include "project/project_file.h"
#include "replay_fixture.h"
#include "support/model_builder.h"

namespace rivo {

// The right panel of the 1920 x 1080 window and its side tabs.
constexpr int kPanelLeft = 1525;
constexpr int kPanelTop = 30;
const std::string kSettingTab = "click @side:Setting\n";
const std::string kLinkTab = "click @side:Link\n";

class PropertyPanelReplay : public Replay {
 protected:
  // The canvas beside the open panel.
  PropertyPanelReplay() : canvas(FitCanvas(Rect{30, 115, 1520, 1075}, 1920, 1080)) {}

  // A design made by `build` on a fresh model, saved as the start of a run.
  std::string Design(const std::function<void(DesignModel&)>& build) {
    Workspace workspace(scratch.path());
    // The tools make items as the designer's do.
    ApplyStartUpTemplates(workspace.model->templates, workspace.settings, workspace.translation);
    build(*workspace.model);
    const ProjectEnv env = workspace.ProjectEnvironment();
    const std::string path = File("start.txt");
    EXPECT_TRUE(SaveDesign(path, *workspace.model, env));
    return path;
  }
  // A design of one item of `kind` covering `r`; its slot in `slot`.
  std::string OneItem(ItemKind kind, const Rect& r, int32_t& slot) {
    return Design([&](DesignModel& model) {
      slot = testing::AddItem(model, 0, kind);
      *FieldsOf(model, kind, slot).rect = r;
    });
  }
  // Places an item of `kind` as the toolbox does, centred on (x, y); its
  // slot.
  static int32_t Place(DesignModel& model, ItemKind kind, int32_t x, int32_t y) {
    ItemTemplates tools = model.templates;
    Selection selection;
    const int32_t free = FindFreeSlot(model, kind);
    EXPECT_TRUE(PlaceNewItem(model, 0, kind, Point{x, y}, tools, "Panel", selection));
    return free;
  }

  // A design of one item placed as the toolbox places it, centred on
  // (x, y): the file, the item's slot and its rectangle.
  struct Placed {
    std::string design;
    int32_t slot = -1;
    Rect rect;
  };
  Placed OnePlaced(ItemKind kind, int32_t x, int32_t y) {
    Placed placed;
    placed.design = Design([&](DesignModel& model) {
      placed.slot = Place(model, kind, x, y);
      placed.rect = *FieldsOf(model, kind, placed.slot).rect;
    });
    return placed;
  }
  // Pages "Lobby" and "Hall" besides the global page.
  static void LobbyAndHall(DesignModel& model) {
    model.page_count = 3;
    model.pages[1].name = "Lobby";
    model.pages[2].name = "Hall";
  }
  // Two clicks near the top-left corner of `r`: the first selects the
  // group of a composite, the second the item inside it.
  std::string Member(const Rect& r) const {
    return Click(r.left + 3, r.top + 3) + Click(r.left + 3, r.top + 3);
  }

  // A click on design point (x, y).
  static std::string Click(int32_t x, int32_t y) {
    return "click @canvas:" + std::to_string(x) + "," + std::to_string(y) + "\n";
  }
  // A click on row `row` of the panel, `x` pixels right of its left edge
  // (the value column begins at 160).
  static std::string Row(int row, int x = 250) {
    return "click " + std::to_string(kPanelLeft + x) + " " +
           std::to_string(kPanelTop + 22 * row + 11) + "\n";
  }
  // A click on the row labelled `label`.
  static std::string Row(const std::string& label) { return "click @row:" + label + "\n"; }
  // The edit box of row `row`: what it holds is replaced by `typed`.
  static std::string Edit(int row, const std::string& typed, int x = 250) {
    return Replaced(Row(row, x), typed);
  }
  static std::string Edit(const std::string& label, const std::string& typed) {
    return Replaced(Row(label), typed);
  }
  // What `open` opened holds `typed` instead of its text.
  static std::string Replaced(const std::string& open, const std::string& typed) {
    std::string script = open;
    for (int i = 0; i < 16; ++i)
      script += "key Backspace\n";
    return script + "type " + typed + "\nkey Enter\n";
  }

  const Canvas canvas;
};

}  // namespace rivo

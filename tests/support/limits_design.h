#pragma once

#include <string>

#include "model/design_model.h"
#include "model/groups.h"
#include "model/item_fields.h"
#include "model/new_items.h"

namespace rivo::testing {

// The page of LimitsDesign that is full.
inline constexpr int32_t kFullPage = 1;

// Every input (1024 encoder channels), 256 signal groups of eight members
// and 256 users with rights on every page.
inline void FillInstallation(DesignModel& model) {
  for (int i = 0; i < kMaxInputs; ++i) {
    InputNode input = model.templates.input;
    input.address =
        Ipv4::FromOctets(10, 1, static_cast<uint32_t>(i / 200), static_cast<uint32_t>(i % 200));
    input.name = "Input " + std::to_string(i);
    input.main_stream = "udp://224.168.0.0:1";
    input.sub_stream = "udp://224.168.0.0:2";
    input.type = "S";
    model.inputs.push_back(input);
  }
  for (int g = 0; g < kMaxSignalGroups; ++g) {
    SignalGroup group = model.templates.signal_group;
    group.name = "Group " + std::to_string(g);
    for (int m = 0; m < 8; ++m) {
      const InputNode& input = model.inputs[static_cast<size_t>((g * 8 + m) % kMaxInputs)];
      group.members.push_back({input.address, input.channel});
    }
    model.signal_groups.push_back(group);
  }
  for (int u = 0; u < kMaxUsers; ++u) {
    UserDef user = model.templates.user;
    user.name = u == 0 ? "admin" : "user" + std::to_string(u);
    user.password = "Password" + std::to_string(u);
    user.pages.set();
    model.users.push_back(user);
  }
}

// A design at the limits users reach: all 64 pages; page 1 holds 64 panels
// and 64 matrices placed as the toolbox places them (with their tool bars,
// titles and buttons, each in its group), filled up with rectangles, texts
// with captions and buttons with commands to 1024 draw entries; the other
// pages a few items each; 1024 inputs, 256 signal groups of eight members
// and 256 users with rights on every page.
inline void BuildLimitsDesign(DesignModel& model) {
  model.page_count = kMaxPages;
  ItemTemplates tools = model.templates;
  Selection selection;
  for (int n = 0; n < 64; ++n) {
    const Point at{100 + (n % 8) * 220, 100 + (n / 8) * 120};
    PlaceNewItem(model, kFullPage, ItemKind::kPanel, at, tools, "Wall " + std::to_string(n),
                 selection);
    PlaceNewItem(model, kFullPage, ItemKind::kMatrix, Point{at.x + 60, at.y + 40}, tools, "",
                 selection);
  }
  const ItemKind fill[3] = {ItemKind::kRectangle, ItemKind::kText, ItemKind::kButton};
  for (int n = 0; model.pages[kFullPage].draw.size() < kMaxDrawEntries; ++n) {
    const ItemKind kind = fill[n % 3];
    const Point at{(n * 137) % 1800 + 50, (n * 89) % 1000 + 40};
    if (!PlaceNewItem(model, kFullPage, kind, at, tools, "", selection)) break;
    if (kind == ItemKind::kButton) {
      ButtonItem& button = model.buttons[static_cast<size_t>(selection.Of(kind))];
      button.states[0].commands.Slot(0).data =
          "{\"cmd\":\"switch\",\"input\":" + std::to_string(n) + ",\"output\":1}";
      button.states[0].command_count = 1;
    }
  }
  for (int32_t page = 2; page < kMaxPages; ++page) {
    model.pages[static_cast<size_t>(page)].name = "Page " + std::to_string(page);
    for (int n = 0; n < 4; ++n)
      PlaceNewItem(model, page, fill[n % 3], Point{200 + 300 * n, 300}, tools, "", selection);
  }
  FillInstallation(model);
}

}  // namespace rivo::testing

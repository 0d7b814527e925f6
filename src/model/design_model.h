#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/templates.h"

namespace rivo {

// The whole design: pages, item pools and the installation records. Items are
// not stored in pages: each kind has one pool and a page owns some of its
// slots. Every table keeps its exact capacity.
struct DesignModel {
  DesignModel();

  ItemTemplates templates;

  std::vector<Page> pages;  // kMaxPages records; 0 .. page_count - 1 in use
  int32_t page_count = 1;

  std::vector<RectItem> rects;
  std::vector<TextItem> texts;
  std::vector<ButtonItem> buttons;
  std::vector<SliderItem> sliders;
  std::vector<PreviewItem> signals;
  std::vector<PanelItem> panels;
  std::vector<ListItem> lists;
  std::vector<ListenItem> get_backs;
  std::vector<MatrixItem> matrices;

  CappedVector<InputNode, kMaxInputs> inputs;
  CappedVector<MultiInput, kMaxMultiInputs> multi_inputs;
  CappedVector<SignalGroup, kMaxSignalGroups> signal_groups;
  CappedVector<UserDef, kMaxUsers> users;
  CappedVector<KvmDef, kMaxKvms> kvms;
  ProjectUiSettings ui;
  LoginDlgSettings login;

  // The project's picture list ("|a.png|b.jpg|"), rebuilt on every save.
  std::string picture_list;

  bool operator==(const DesignModel&) const = default;
};

// Resets every page from the page template and every slot of every pool from
// its kind's template; one page. Installation untouched.
void ClearDesign(DesignModel& model);

// Empties the installation tables: inputs, multi-inputs, signal groups, users
// and seats. Project interface settings and the login dialog keep their
// values until a file sets them.
void ClearInstallation(DesignModel& model);

// First input whose address and channel both match, or -1.
int32_t FindInput(const DesignModel& model, Ipv4 address, int32_t channel);

// Takes input `index` out of the design: out of every signal group's members,
// out of the input lines of every matrix in use (the lines are emptied) and
// out of every multi-input cell that holds it; then deletes the entry.
// Nothing keeps pointing at an input that no longer exists.
void WithdrawInput(DesignModel& model, size_t index);

// Calls `visit` for every input that a signal group includes: its members,
// then the cells of its multi-inputs, in order (an input may come twice).
void ForEachGroupInput(const DesignModel& model, const SignalGroup& group,
                       const std::function<void(const InputRef&)>& visit);

// Sets the in-use flag of exactly the inputs that a signal group includes,
// directly or through one of its multi-inputs.
void MarkInputsInUse(DesignModel& model);

}  // namespace rivo

#pragma once

#include "model/basic_items.h"
#include "model/control_items.h"
#include "model/installation.h"
#include "model/list_item.h"
#include "model/matrix_item.h"
#include "model/page.h"
#include "model/panel_item.h"
#include "model/signal_item.h"

namespace rivo {

// The default record of every kind: resetting a slot copies its template.
// Start-up adjusts them (default sizes, translated names, interface colours);
// the installation records' defaults live here too so that a new signal
// group, seat or user starts from one place.
struct ItemTemplates {
  Page page;
  RectItem rect;
  TextItem text;
  ButtonItem button;
  SliderItem slider;
  PreviewItem signal;
  PanelItem panel;
  ListItem list;
  ListenItem get_back;
  MatrixItem matrix;

  InputNode input;  // the blank record a new input entry starts from
  MultiInput multi_input;
  SignalGroup signal_group;
  UserDef user;
  KvmDef kvm;

  // What a project file that does not set them gives.
  ProjectUiSettings ui;
  LoginDlgSettings login;
  bool operator==(const ItemTemplates&) const = default;
};

}  // namespace rivo

/*
 * Builds the link panel's rows and its lower list for the item the selection last touched.
 * SubjectNow works out what that item is from the selection's last kind and slot, whether the
 * current page owns it, and, for a matrix, the view's chosen row or column. Rows, PaintList,
 * ListTargets and PressList each call SubjectNow again, so they follow the current selection. The
 * row callbacks hold raw pointers into the model, the view and the translation table, and are
 * valid only while these live. The list shows either the design's inputs or the known nodes. Lines
 * fills only the visible rows, Highlighted finds the row matching the subject's address, and a
 * press passes the chosen index to ChooseLine.
 */
#include "editor/link_panel.h"

#include <algorithm>

#include "editor/property_rules.h"
#include "editor/property_sections.h"
#include "editor/property_values.h"
#include "model/node_use.h"
#include "model/panel_name.h"
#include "model/signal_labels.h"

namespace rivo {
namespace {

// The row colours for a present node, a present control panel, and an absent node or input.
constexpr Colour kPresentNode = Rgb(35, 255, 149);
constexpr Colour kPresentControl = Rgb(255, 255, 64);
constexpr Colour kAbsent = Rgb(255, 255, 255);
// Matrix line texts are stored between ";" in the project file and
// substituted into commands whose fields ";" separates.
constexpr const char* kLineSeparators = ";";

// "%s(%d)": a translated title and how many things it heads.
std::string CountedTitle(const ScreenContext& context, std::string_view english, size_t count) {
  return context.Tr(english) + "(" + std::to_string(count) + ")";
}

void SetAllGroups(const DesignModel& model, PreviewItem& signal, bool on,
                  const TranslationTable& translation) {
  // Only the first `signal_groups.size()` flags are set. The labels are then rebuilt to match the
  // new groups.
  for (size_t g = 0; g < model.signal_groups.size(); ++g)
    signal.signal_groups[g] = on;
  RebuildSignalLabels(signal, model, translation);
}

void SignalGroupRows(RowBuilder& b, PreviewItem& signal, int first, int count) {
  const DesignModel& model = b.env.model();
  const ScreenContext& context = b.env.context;
  const size_t groups = model.signal_groups.size();
  // The flag starts false when there are no groups, so the header is unchecked for an empty group
  // list.
  bool all = groups > 0;
  for (size_t g = 0; g < groups; ++g)
    all = all && signal.signal_groups[g];
  // Pointers are captured because the callbacks run after this function returns.
  const DesignModel* m = &model;
  const TranslationTable* tr = &context.translation;
  PreviewItem* s = &signal;
  PropertyRow& header = b.Halves("Signal Group", "Cancel All", "Select All", 0,
                                 [m, s, tr](int half) { SetAllGroups(*m, *s, half == 1, *tr); });
  header.type = RowType::kAllOrNone;
  header.checked = all;
  header.label = CountedTitle(context, "Signal Group", groups);
  // Only the window from `first` to `first + count` is built, cut short at the last group. With 25
  // groups, `first` 20 and `count` 10, groups 20 to 24 are shown.
  for (int g = first; g < first + count && g < static_cast<int>(groups); ++g) {
    const auto group = static_cast<size_t>(g);
    PropertyRow& row = b.Check("", "Signal Group", signal.signal_groups[group], [m, s, tr, group] {
      // Toggles just this group, then rebuilds the labels.
      s->signal_groups.flip(group);
      RebuildSignalLabels(*s, *m, *tr);
    });
    row.type = RowType::kLeftCheck;
    // The stored name is converted from the code page to UTF-8 for display.
    row.label = context.code_page.ToUtf8(model.signal_groups[group].name);
    // A group goes by its name, which no language changes.
    row.english_label = row.label;
  }
}

void CommandRow(RowBuilder& b, CmdSpec& command) {
  const PropertyEnv* env = &b.env;
  CmdSpec* c = &command;
  b.Opener("Command", "......", [env, c](const RowPress& press) {
     // Opens the command editor on this one command only.
     EditCommands(*env, press.row, {c});
   }).background = kLinkedRow;
}

void MatrixLineRows(RowBuilder& b, MatrixLine& line, bool input) {
  b.Heading("Direction");
  // Relies on Heading having added exactly one row at the back. Input lines get a "Y " prefix and
  // output lines an "X " prefix.
  b.rows.back().label = (input ? "Y " : "X ") + b.rows.back().label;
  MatrixLine* l = &line;
  b.Text("IP", line.address.ToText(),
         [l](const std::string& typed) { l->address = ParseTypedAddress(typed); });
  const std::string prefix = input ? "$Y_CD" : "$X_CD";
  for (size_t t = 0; t < line.texts.size(); ++t) {
    // Text 0 is the line's name. The others are labelled with the prefix and their index, such as
    // "$Y_CD1".
    const std::string label = t == 0 ? "Line Name" : prefix + std::to_string(t);
    PropertyRow& row =
        b.Text(label, line.texts[t], [l, t](const std::string& typed) { l->texts[t] = typed; });
    // The displayed value is worked out separately from the stored text and converted to UTF-8.
    row.shown = b.env.context.code_page.ToUtf8(ShownLineValue(line.texts[t]));
    row.refused = kLineSeparators;
  }
}

}  // namespace

void LinkPanel::Layout(const Rect& panel, const Rect& list) {
  panel_ = panel;
  list_.Place(list);
}

LinkPanel::Subject LinkPanel::SubjectNow() const {
  const DesignModel& model = context_.model;
  const Selection& selection = view_.selection;
  const int32_t slot = selection.LastSlot();
  const Page& page = model.pages[static_cast<size_t>(context_.design_view.current_page)];
  // There is no subject when nothing is selected, or when the current page does not own the
  // selected slot of that kind.
  if (slot < 0 || !page.owned.Owns(selection.last_kind, slot)) return Subject::kNone;
  switch (selection.last_kind) {
    case ItemKind::kSignal:
      return Subject::kSignal;
    case ItemKind::kSlider:
      return Subject::kSlider;
    case ItemKind::kGetBack:
      return Subject::kGetBack;
    case ItemKind::kMatrix: {
      const MatrixItem& matrix = model.matrices[static_cast<size_t>(slot)];
      // For a matrix, a chosen input row wins over a chosen output column. With neither chosen in
      // range, there is no subject.
      if (view_.matrix_row >= 0 && view_.matrix_row < matrix.input_count) {
        return Subject::kMatrixInput;
      }
      if (view_.matrix_column >= 0 && view_.matrix_column < matrix.output_count) {
        return Subject::kMatrixOutput;
      }
      return Subject::kNone;
    }
    case ItemKind::kNone:
    case ItemKind::kRectangle:
    case ItemKind::kText:
    case ItemKind::kButton:
    case ItemKind::kPanel:
    case ItemKind::kList:
      break;
  }
  return Subject::kNone;
}

int LinkPanel::GroupRows() const {
  return ListVisibleRows(panel_);
}

PropertyRows LinkPanel::Rows(const PropertyEnv& env) const {
  RowBuilder b(env);
  DesignModel& model = env.model();
  // The slot is used only in cases other than kNone, which SubjectNow returns only for a slot of 0
  // or more.
  const auto slot = static_cast<size_t>(view_.selection.LastSlot());
  switch (SubjectNow()) {
    case Subject::kSignal:
      SignalGroupRows(b, model.signals[slot], group_first_, GroupRows());
      break;
    case Subject::kSlider:
      b.Heading("Basic Attribute");
      CommandRow(b, model.sliders[slot].command);
      break;
    case Subject::kGetBack: {
      EditorView* view = &env.view;
      // The clamp keeps an out-of-range view value from indexing past the commands.
      const int tab = std::clamp(view->get_back_command, 0, ListenItem::kMaxCommands - 1);
      b.Heading("Basic Attribute");
      b.Halves("Command", "Query", "Receive", tab,
               [view](int half) { view->get_back_command = half; });
      CommandRow(b, model.get_backs[slot].commands[tab]);
      break;
    }
    case Subject::kMatrixInput:
      MatrixLineRows(b, model.matrices[slot].inputs[static_cast<size_t>(view_.matrix_row)], true);
      break;
    case Subject::kMatrixOutput:
      MatrixLineRows(b, model.matrices[slot].outputs[static_cast<size_t>(view_.matrix_column)],
                     false);
      break;
    case Subject::kNone:
      break;
  }
  return std::move(b.rows);
}

std::vector<ListLine> LinkPanel::Lines(Subject subject) const {
  const DesignModel& model = context_.model;
  const CodePage& cp = context_.code_page;
  std::vector<ListLine> lines;
  // Only the rows in view are worked out: where a node is used takes a
  // search of the design.
  const int first = list_.first();
  // `last` is one past the last visible row.
  const int last = first + ListVisibleRows(list_.area());
  auto in_view = [&](size_t index) {
    return static_cast<int>(index) >= first && static_cast<int>(index) < last;
  };
  if (subject == Subject::kMatrixInput) {
    for (size_t i = 0; i < model.inputs.size(); ++i) {
      const InputNode& input = model.inputs[i];
      // Every index gets a line, so the vector's size matches the count and row indices match list
      // indices. Lines out of view stay empty.
      ListLine& line = lines.emplace_back();
      if (!in_view(i)) continue;
      line.first = input.address.ToText();
      line.second = cp.ToUtf8(ShownValue(input.name));
      line.colour = input.present ? kPresentNode : kAbsent;
    }
    return lines;
  }
  for (size_t i = 0; i < context_.nodes.size(); ++i) {
    const NodeInfo& node = context_.nodes[i];
    ListLine& line = lines.emplace_back();
    if (!in_view(i)) continue;
    line.first = node.ip.ToText();
    // Absent nodes are white, present control panels yellow, and other present nodes green.
    line.colour = !node.present ? kAbsent : node.IsControlPanel() ? kPresentControl : kPresentNode;
    if (node.IsControlPanel()) {
      // Control panels show a translated "Control" and skip the search for where the node is used.
      line.second = context_.Tr("Control");
      continue;
    }
    const NodeUse use = FindNodeUse(model, node.ip);
    // A panel cell wins over a KVM screen, which wins over a matrix line. A node with none of
    // these leaves its second column empty.
    if (use.bits & kUsedByPanelCell) {
      line.second = cp.ToUtf8(PanelName(model, model.panels[static_cast<size_t>(use.panel)]));
    } else if (use.bits & kUsedByKvmScreen) {
      line.second = cp.ToUtf8(model.kvms[static_cast<size_t>(use.kvm)].name);
    } else if (use.bits & kUsedByMatrixLine) {
      line.second = context_.Tr("Matrix");
    }
  }
  return lines;
}

int LinkPanel::Highlighted(Subject subject) const {
  const DesignModel& model = context_.model;
  const auto slot = static_cast<size_t>(view_.selection.LastSlot());
  switch (subject) {
    case Subject::kSlider:
      return context_.nodes.FindNodeByIp(model.sliders[slot].address);
    case Subject::kGetBack:
      return context_.nodes.FindNodeByIp(model.get_backs[slot].address);
    case Subject::kMatrixOutput: {
      const Ipv4 address =
          model.matrices[slot].outputs[static_cast<size_t>(view_.matrix_column)].address;
      // A zero address means no node is set on the line, so nothing is highlighted and no search
      // is made.
      return address.IsZero() ? -1 : context_.nodes.FindNodeByIp(address);
    }
    case Subject::kMatrixInput: {
      const MatrixLine& line = model.matrices[slot].inputs[static_cast<size_t>(view_.matrix_row)];
      // Inputs are matched by address and channel, giving an index into the design's inputs.
      return FindInput(model, line.address, line.channel);
    }
    default:
      return -1;
  }
}

void LinkPanel::PaintList(Painter& painter) const {
  const Subject subject = SubjectNow();
  if (subject == Subject::kNone) return;
  if (subject == Subject::kSignal) {
    // For a signal, only the group scroll buttons are painted, with no list.
    PaintListButtons(painter, panel_, GroupRows());
    return;
  }
  const bool inputs = subject == Subject::kMatrixInput;
  // The header's count matches the length of the list that Lines builds.
  const size_t count = inputs ? context_.model.inputs.size() : context_.nodes.size();
  const std::string header = CountedTitle(context_, inputs ? "Input List" : "Output List", count);
  list_.Paint(painter, context_.Face(), header, Lines(subject), Highlighted(subject),
              context_.settings.list, context_.settings.selection);
}

void LinkPanel::ListTargets(TargetList& list) const {
  const Subject subject = SubjectNow();
  // Signal groups are rows, not list lines, so they add no list targets.
  if (subject != Subject::kNone && subject != Subject::kSignal)
    list_.ListTargets(list, Lines(subject));
}

bool LinkPanel::PressList(Point at) {
  const Subject subject = SubjectNow();
  if (subject == Subject::kNone) return false;
  if (subject == Subject::kSignal) {
    const int rows = GroupRows();
    const int groups = static_cast<int>(context_.model.signal_groups.size());
    if (ListButton(panel_, rows, kListScrollUp).Contains(at)) {
      // Paging moves by one screenful of groups. Paging down stops while no further group remains:
      // with 10 rows and 25 groups, `group_first_` goes 0, 10, 20 and then stays at 20.
      group_first_ = std::max(0, group_first_ - rows);
      return true;
    }
    if (ListButton(panel_, rows, kListScrollDown).Contains(at)) {
      if (group_first_ + rows < groups) group_first_ += rows;
      return true;
    }
    return false;
  }
  if (!list_.area().Contains(at)) return false;
  const bool inputs = subject == Subject::kMatrixInput;
  const size_t count = inputs ? context_.model.inputs.size() : context_.nodes.size();
  // A press in the list area is taken whether or not it lands on a row. Only a row index leads to
  // ChooseLine and a "Link" change.
  if (const auto index = list_.Press(at, static_cast<int>(count))) {
    ChooseLine(subject, *index);
    view_.Changed("Link");
  }
  return true;
}

void LinkPanel::ChooseLine(Subject subject, int index) {
  DesignModel& model = context_.model;
  const int32_t page = context_.design_view.current_page;
  const int32_t slot = view_.selection.LastSlot();
  if (subject == Subject::kMatrixInput) {
    // For an input line, the index points into the design's inputs, not the nodes.
    GiveInputToLine(model, slot, view_.matrix_row, index, context_.translation);
    return;
  }
  // The index points into `context_.nodes`, in the same order that Lines built them.
  NodeInfo& node = context_.nodes[static_cast<size_t>(index)];
  // A control panel is no audio source and drives no matrix output.
  if (node.IsControlPanel()) return;
  switch (subject) {
    case Subject::kSlider:
      LinkSliderToNode(model, page, slot, node.ip);
      break;
    case Subject::kGetBack:
      LinkGetBackToNode(model, slot, node.ip, index);
      break;
    case Subject::kMatrixOutput: {
      const MatrixLine& line = model.matrices[static_cast<size_t>(slot)]
                                   .outputs[static_cast<size_t>(view_.matrix_column)];
      // Choosing the node the output line already has changes nothing, including the node's
      // assignment.
      if (line.address == node.ip) return;
      GiveNodeToOutputLine(model, slot, view_.matrix_column, node.ip);
      // The node is marked as a matrix output after the line takes its address.
      node.assignment = kAssignedMatrixOutput;
      break;
    }
    default:
      break;
  }
}

}  // namespace rivo

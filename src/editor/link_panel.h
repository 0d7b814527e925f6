#pragma once

#include <vector>

#include "editor/editor_view.h"
#include "platform/painter.h"
#include "ui/property_rows.h"
#include "ui/screen.h"
#include "ui/scroll_list.h"

namespace rivo {

struct PropertyEnv;

// The link panel (side tab "Link"): a Signal's signal groups, a Slider's
// or "Get Back"'s command and node, a matrix line's address, texts and
// input or output node. The nodes and inputs to choose from stand in the
// list below the rows.
class LinkPanel {
 public:
  LinkPanel(ScreenContext& context, EditorView& view) : context_(context), view_(view) {}

  // `panel` is the right panel, `list` the list in its lower part.
  void Layout(const Rect& panel, const Rect& list);

  // The rows at the panel's top for the selection; none when the selection
  // links to nothing.
  PropertyRows Rows(const PropertyEnv& env) const;
  // The list (nodes or inputs) or the signal groups' scroll buttons.
  void PaintList(Painter& painter) const;
  // A press on the list or on the scroll buttons; true when it was theirs.
  bool PressList(Point at);
  // The rows of the list as "list:" targets.
  void ListTargets(TargetList& list) const;

 private:
  enum class Subject { kNone, kSignal, kSlider, kGetBack, kMatrixInput, kMatrixOutput };
  Subject SubjectNow() const;
  // What the list shows for the subject: the nodes, or the inputs for a
  // matrix's input line; and the row that names the subject's node.
  std::vector<ListLine> Lines(Subject subject) const;
  int Highlighted(Subject subject) const;
  // The signal groups shown as rows below the header.
  int GroupRows() const;
  void ChooseLine(Subject subject, int index);

  ScreenContext& context_;
  EditorView& view_;
  Rect panel_;
  ScrollList list_;
  int group_first_ = 0;
};

}  // namespace rivo

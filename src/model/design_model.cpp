#include "model/design_model.h"

#include <algorithm>

namespace rivo {

DesignModel::DesignModel()
    : pages(kMaxPages),
      rects(static_cast<size_t>(PoolCapacity(ItemKind::kRectangle))),
      texts(static_cast<size_t>(PoolCapacity(ItemKind::kText))),
      buttons(static_cast<size_t>(PoolCapacity(ItemKind::kButton))),
      sliders(static_cast<size_t>(PoolCapacity(ItemKind::kSlider))),
      signals(static_cast<size_t>(PoolCapacity(ItemKind::kSignal))),
      panels(static_cast<size_t>(PoolCapacity(ItemKind::kPanel))),
      lists(static_cast<size_t>(PoolCapacity(ItemKind::kList))),
      get_backs(static_cast<size_t>(PoolCapacity(ItemKind::kGetBack))),
      matrices(static_cast<size_t>(PoolCapacity(ItemKind::kMatrix))) {}

void ClearDesign(DesignModel& model) {
  for (Page& page : model.pages)
    page = model.templates.page;
  std::fill(model.rects.begin(), model.rects.end(), model.templates.rect);
  std::fill(model.texts.begin(), model.texts.end(), model.templates.text);
  std::fill(model.buttons.begin(), model.buttons.end(), model.templates.button);
  std::fill(model.sliders.begin(), model.sliders.end(), model.templates.slider);
  std::fill(model.signals.begin(), model.signals.end(), model.templates.signal);
  std::fill(model.panels.begin(), model.panels.end(), model.templates.panel);
  std::fill(model.lists.begin(), model.lists.end(), model.templates.list);
  std::fill(model.get_backs.begin(), model.get_backs.end(), model.templates.get_back);
  std::fill(model.matrices.begin(), model.matrices.end(), model.templates.matrix);
  model.page_count = 1;
  model.current_page = 0;
}

void ClearInstallation(DesignModel& model) {
  model.inputs.clear();
  model.multi_inputs.clear();
  model.signal_groups.clear();
  model.users.clear();
  model.kvms.clear();
}

int32_t FindInput(const DesignModel& model, Ipv4 address, int32_t channel) {
  for (size_t i = 0; i < model.inputs.size(); ++i) {
    if (model.inputs[i].address == address && model.inputs[i].channel == channel) {
      return static_cast<int32_t>(i);
    }
  }
  return -1;
}

void WithdrawInput(DesignModel& model, size_t index) {
  if (index >= model.inputs.size()) return;
  const InputRef withdrawn{model.inputs[index].address, model.inputs[index].channel};
  // Every place that names it, a member named twice or a second line
  // included: nothing may name an input that is gone.
  for (SignalGroup& group : model.signal_groups) {
    for (size_t m = group.members.size(); m-- > 0;) {
      if (group.members[m] == withdrawn) group.members.erase(m);
    }
  }
  for (MatrixItem& matrix : model.matrices) {
    if (matrix.uuid == -1) continue;
    for (MatrixLine& line : matrix.inputs) {
      if (line.address == withdrawn.address && line.channel == withdrawn.channel) {
        line.address = Ipv4();
        line.channel = 0;
        for (std::string& text : line.texts)
          text.clear();
      }
    }
  }
  for (MultiInput& grid : model.multi_inputs) {
    for (InputRef& cell : grid.cells) {
      if (cell == withdrawn) cell = InputRef{};
    }
  }
  model.inputs.erase(index);
}

void ForEachGroupInput(const DesignModel& model, const SignalGroup& group,
                       const std::function<void(const InputRef&)>& visit) {
  for (const InputRef& member : group.members)
    visit(member);
  for (size_t m = 0; m < model.multi_inputs.size(); ++m) {
    if (!group.multi_inputs[m]) continue;
    const MultiInput& grid = model.multi_inputs[m];
    const int rows = std::clamp(grid.rows, 0, MultiInput::kMaxRows);
    const int columns = std::clamp(grid.columns, 0, MultiInput::kMaxColumns);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c)
        visit(grid.Cell(r, c));
    }
  }
}

void MarkInputsInUse(DesignModel& model) {
  for (InputNode& input : model.inputs)
    input.in_use = false;
  for (const SignalGroup& group : model.signal_groups) {
    ForEachGroupInput(model, group, [&model](const InputRef& ref) {
      const int32_t index = FindInput(model, ref.address, ref.channel);
      if (index >= 0) model.inputs[static_cast<size_t>(index)].in_use = true;
    });
  }
}

}  // namespace rivo

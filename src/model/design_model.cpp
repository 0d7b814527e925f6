/*
 * Builds and edits the design record. The constructor and ClearDesign give every page and pool its
 * fixed size and its template values, and ClearInstallation empties the installation tables. The
 * input helpers find an input, withdraw one along with every reference to it, and walk the inputs
 * a signal group reaches. MarkInputsInUse combines that walk with FindInput to refresh the in-use
 * flags.
 */
#include "model/design_model.h"

#include <algorithm>

namespace rivo {

DesignModel::DesignModel() : pages(kMaxPages) {
  // Each pool is sized to its kind's capacity, so every slot below the capacity exists from the
  // start.
  ForEachKind(
      [this](auto kind) { kind.Pool(*this).resize(static_cast<size_t>(kind.Facts().capacity)); });
}

void ClearDesign(DesignModel& model) {
  for (Page& page : model.pages)
    page = model.templates.page;
  ForEachKind([&model](auto kind) {
    auto& pool = kind.Pool(model);
    std::fill(pool.begin(), pool.end(), kind.Template(model.templates));
  });
  // The pages past the first still hold the page template but no longer count as in use.
  model.page_count = 1;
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
  // Address and channel are taken out as a value before any loop runs, because the entry itself is
  // erased only at the end.
  const InputRef withdrawn{model.inputs[index].address, model.inputs[index].channel};
  // Every place that names it, a member named twice or a second line
  // included: nothing may name an input that is gone.
  for (SignalGroup& group : model.signal_groups) {
    // Walking backwards lets each erase shift the later members without skipping the one after it.
    for (size_t m = group.members.size(); m-- > 0;) {
      if (group.members[m] == withdrawn) group.members.erase(m);
    }
  }
  for (MatrixItem& matrix : model.matrices) {
    // Matrices with a uuid of -1 are skipped and keep their lines as they are.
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
    // A negative or oversized count is clamped, so a malformed grid visits nothing, or at most the
    // full grid.
    const int rows = std::clamp(grid.rows, 0, MultiInput::kMaxRows);
    const int columns = std::clamp(grid.columns, 0, MultiInput::kMaxColumns);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c)
        visit(grid.Cell(r, c));
    }
  }
}

void MarkInputsInUse(DesignModel& model) {
  // Every flag is cleared first, so an input that no group reaches any more ends up unset;
  // references to inputs that are not found are skipped.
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

/*
 * Keeps the texts of the matrices' lines in step with inputs and output nodes elsewhere in the
 * design. Both setters go through SetFirstLineText, which takes the line array as a member pointer
 * and a predicate that matches a line, and writes texts[1] while leaving the name in texts[0].
 * FindMatrixOutputLine skips only unused matrices, whatever their mode.
 */
#include "model/matrix_lines.h"

namespace rivo {
namespace {

// The first line of `lines` in every switching matrix in use for which
// `names` holds gets `text`.
template <class Lines, class Names>
void SetFirstLineText(DesignModel& model, Lines MatrixItem::*lines, const Names& names,
                      const std::string& text) {
  for (MatrixItem& matrix : model.matrices) {
    // Unused slots and matrices that switch neither audio nor video are left untouched.
    if (matrix.uuid == -1 || matrix.mode == 0) continue;
    for (MatrixLine& line : matrix.*lines) {
      if (names(line)) {
        line.texts[1] = text;
        // Only the first match in each matrix changes; later lines naming the same source keep
        // their text.
        break;
      }
    }
  }
}

}  // namespace

void SetMatrixInputLineText(DesignModel& model, InputRef input, const std::string& text) {
  auto names = [input](const MatrixLine& line) {
    return line.address == input.address && line.channel == input.channel;
  };
  SetFirstLineText(model, &MatrixItem::inputs, names, text);
}

void SetMatrixOutputLineText(DesignModel& model, Ipv4 node, const std::string& text) {
  auto names = [node](const MatrixLine& line) { return line.address == node; };
  SetFirstLineText(model, &MatrixItem::outputs, names, text);
}

std::string MatrixStream(const InputNode& input) {
  if (input.relay_address.IsZero()) return input.main_stream;
  // Example: the pair "a,b" gives "a"; with no comma, find returns npos and the whole pair is
  // kept.
  return input.stream_pair.substr(0, input.stream_pair.find(','));
}

void CarryMatrixStream(DesignModel& model, const InputNode& input) {
  SetMatrixInputLineText(model, InputRef{input.address, input.channel}, MatrixStream(input));
}

MatrixLine* FindMatrixOutputLine(DesignModel& model, Ipv4 node, MatrixItem** matrix) {
  for (MatrixItem& candidate : model.matrices) {
    if (candidate.uuid == -1) continue;
    for (MatrixLine& line : candidate.outputs) {
      if (line.address == node) {
        if (matrix) *matrix = &candidate;
        return &line;
      }
    }
  }
  return nullptr;
}

}  // namespace rivo

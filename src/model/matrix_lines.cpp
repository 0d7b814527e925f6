#include "model/matrix_lines.h"

namespace rivo {
namespace {

template <class Lines>
void SetFirstLineText(DesignModel& model, Lines MatrixItem::*lines, Ipv4 address,
                      const std::string& text) {
  for (MatrixItem& matrix : model.matrices) {
    if (matrix.uuid == -1 || matrix.mode == 0) continue;
    for (MatrixLine& line : matrix.*lines) {
      if (line.address == address) {
        line.texts[1] = text;
        break;
      }
    }
  }
}

}  // namespace

void SetMatrixInputLineText(DesignModel& model, Ipv4 address, const std::string& text) {
  SetFirstLineText(model, &MatrixItem::inputs, address, text);
}

void SetMatrixOutputLineText(DesignModel& model, Ipv4 node, const std::string& text) {
  SetFirstLineText(model, &MatrixItem::outputs, node, text);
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

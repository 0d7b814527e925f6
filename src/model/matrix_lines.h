#pragma once

#include <string>

#include "model/design_model.h"

namespace rivo {

// The matrices keep, per input and output line, the texts the panels put
// into their commands. When a stream or a node changes elsewhere in the
// design, the line that carries it follows.

// In every matrix in use that switches audio or video (mode not 0), the
// first input line that names `input` (address and channel) gets `text` as
// its first data text.
void SetMatrixInputLineText(DesignModel& model, InputRef input, const std::string& text);

// The same for the first output line driven by `node`.
void SetMatrixOutputLineText(DesignModel& model, Ipv4 node, const std::string& text);

// The stream the switching matrices' input lines carry for `input`: the
// first of its stream pair while a node relays it, else its main stream.
std::string MatrixStream(const InputNode& input);
// Gives the input line of `input` in every switching matrix that stream.
void CarryMatrixStream(DesignModel& model, const InputNode& input);

// The first output line of the matrices in use (slot order, lines in order)
// driven by `node`, or null; `matrix` is set to its matrix.
MatrixLine* FindMatrixOutputLine(DesignModel& model, Ipv4 node, MatrixItem** matrix);

}  // namespace rivo

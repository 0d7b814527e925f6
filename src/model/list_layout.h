#pragma once

#include <cstdint>

#include "model/list_item.h"

namespace rivo {

struct DesignModel;

// How many rows a list lays out in its box at vertical scale `scale_y`: row 0
// starts ItemOffset inside the top, each row is ItemH high and the next one
// ItemOffset + ItemH lower, while a row's bottom plus ItemOffset stays at
// least 30 units above the box's bottom; at most 64 rows.
int32_t ListRowsThatFit(const ListItem& list, double scale_y = 1.0);

// The rows a list shows after its box changed size: a page-switching list
// one per ordinary page, a list of a signal group one per input the group
// includes (named by the input), in either case no more than fit. Other
// lists keep their rows.
void FitListRows(const DesignModel& model, ListItem& list);

}  // namespace rivo

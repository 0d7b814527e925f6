#pragma once

#include <string>

#include "model/control_items.h"

namespace rivo {

// The caption a slider or get back shows at `value` while testing: its text is a
// template "prefix a,b suffix" onto which the current value is mapped from
// Min..Max to a..b ("0,100%" at 50 of 0..100 shows "50%"; "-60,0dB" shows
// "-30dB"; "0.0,1.0" shows "0.500"). A text without "," or a control whose Min and Max truncate to
// the same whole number shows the text unchanged.
std::string ValueCaption(const ControlItem& control, float value, const std::string& text);

}  // namespace rivo

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/property_rows.h"

namespace rivo {

// The rows the information panels of the settings screens are made of.
// Labels and shown values are UTF-8; values handed to an edit are bytes of
// the code page.

// A section's title.
PropertyRow HeadingRow(std::string label);
// A text across the row; a blank row without one.
PropertyRow NoteRow(std::string label = {});
// A text shown as `shown`, edited from `value`; `on_text` takes what was
// typed (none: the row only shows it).
PropertyRow TextRow(std::string label, std::string shown, std::string value,
                    std::function<void(const std::string&)> on_text);
// A number, typed in the edit's number mode.
PropertyRow NumberRow(std::string label, int32_t number,
                      std::function<void(const std::string&)> on_text);
// A caption (the first of a group of options has one), a box and its
// label; a press on the box's side runs `on_press` (none: it only shows).
PropertyRow CheckRow(std::string caption, std::string label, bool checked,
                     std::function<void()> on_press);

}  // namespace rivo

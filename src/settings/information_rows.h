#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/property_rows.h"

namespace rivo {

// The rows the information panels of the settings screens are made of.
// Shown values are UTF-8; values handed to an edit are bytes of the code
// page.

// A label or caption as painted (UTF-8) and in English, which event
// scripts name the row by whatever the interface language ("row:User
// Name"; a translation may give two English texts one translated text).
struct RowText {
  std::string shown;
  std::string english;
};

// A section's title.
PropertyRow HeadingRow(RowText label);
// A text across the row; a blank row without one.
PropertyRow NoteRow(RowText label = {});
// A text shown as `shown`, edited from `value`; `on_text` takes what was
// typed (none: the row only shows it).
PropertyRow TextRow(RowText label, std::string shown, std::string value,
                    std::function<void(const std::string&)> on_text);
// A number, typed in the edit's number mode.
PropertyRow NumberRow(RowText label, int32_t number,
                      std::function<void(const std::string&)> on_text);
// A caption (the first of a group of options has one), a box and its
// label; a press on the box's side runs `on_press` (none: it only shows).
// The row goes by its caption where it has one.
PropertyRow CheckRow(RowText caption, RowText label, bool checked, std::function<void()> on_press);

}  // namespace rivo

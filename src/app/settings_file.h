#pragma once

#include <string>
#include <vector>

#include "model/ui_settings.h"
#include "platform/file_result.h"

namespace rivo {

// "set.txt": one "KEY=value" line per interface setting.

// Applies the lines of a settings file: tabs are removed first, the key is
// the text before the first "=" (when that is not the first character) and
// is compared exactly; unknown keys are ignored; a later line wins.
void ApplySettingsLines(const std::vector<std::string>& lines, UiSettings& settings);

// The seven lines that store `settings`, in their fixed order.
std::vector<std::string> SettingsLines(const UiSettings& settings);

// Reads "set.txt" into `settings`; when it cannot be read, writes the
// default file instead and keeps the built-in defaults. False when the file
// could not be read.
bool ReadOrCreateSettingsFile(const std::string& path, UiSettings& settings);

FileResult WriteSettingsFile(const std::string& path, const UiSettings& settings);

}  // namespace rivo

/*
 * Reads and writes "set.txt". SettingsLines and WriteSettingsFile store each setting as a
 * KEY=value line, and ApplySettingsLines reads such lines back. ReadOrCreateSettingsFile does the
 * reading at start-up and writes a default file when there is none to read.
 */
#include "app/settings_file.h"

#include <algorithm>

#include "model/value_text.h"
#include "platform/text_file.h"

namespace rivo {

void ApplySettingsLines(const std::vector<std::string>& lines, UiSettings& settings) {
  // Each line is a copy, so removing tabs leaves the caller's lines as they were:
  // "UI_SCALE\t=\t150" becomes "UI_SCALE=150". Spaces stay, so "UI_SCALE = 150" has the key
  // "UI_SCALE " and is ignored.
  for (std::string line : lines) {
    line.erase(std::remove(line.begin(), line.end(), '\t'), line.end());
    size_t equals = line.find('=');
    if (equals == std::string::npos || equals == 0) continue;
    const std::string key = line.substr(0, equals);
    // The value is everything after the first "=", further "=" signs included.
    const std::string value = line.substr(equals + 1);
    if (key == "CLR_UI_BK") {
      settings.background = ParseColour(value);
    } else if (key == "CLR_UI_TITLE") {
      settings.title = ParseColour(value);
    } else if (key == "CLR_UI_LIST") {
      settings.list = ParseColour(value);
    } else if (key == "CLR_UI_SEL") {
      settings.selection = ParseColour(value);
    } else if (key == "DESIGN_EN") {
      // Any nonzero leading number turns a flag on.
      settings.design_enabled = ParseLeadingInt(value) != 0;
    } else if (key == "PAGE_LIST_W") {
      settings.page_list_width = ParseLeadingInt(value);
    } else if (key == "TRANSMIT_SUB_ONLY") {
      settings.transmit_sub_only = ParseLeadingInt(value) != 0;
    } else if (key == "UI_SCALE") {
      settings.interface_scale = ParseLeadingInt(value);
    }
  }
}

std::vector<std::string> SettingsLines(const UiSettings& settings) {
  return {
      "CLR_UI_BK=" + FormatColour(settings.background),
      "CLR_UI_TITLE=" + FormatColour(settings.title),
      "CLR_UI_LIST=" + FormatColour(settings.list),
      "CLR_UI_SEL=" + FormatColour(settings.selection),
      "DESIGN_EN=" + std::to_string(settings.design_enabled ? 1 : 0),
      "PAGE_LIST_W=" + std::to_string(settings.page_list_width),
      "TRANSMIT_SUB_ONLY=" + std::to_string(settings.transmit_sub_only ? 1 : 0),
      "UI_SCALE=" + std::to_string(settings.interface_scale),
  };
}

bool ReadOrCreateSettingsFile(const std::string& path, UiSettings& settings) {
  if (auto lines = ReadTextLines(path)) {
    ApplySettingsLines(*lines, settings);
    return true;
  }
  // A default file that cannot be written now is written again at the exit,
  // which says so.
  static_cast<void>(WriteSettingsFile(path, UiSettings()));
  return false;
}

FileResult WriteSettingsFile(const std::string& path, const UiSettings& settings) {
  return WriteFileAtomically(path, JoinTextLines(SettingsLines(settings)));
}

}  // namespace rivo

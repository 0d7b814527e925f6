// Feeds arbitrary text to the event-script reader, split into lines as
// `replay` reads a script, and checks what it hands back: either steps in
// the order of their lines, or no step at all and one short message naming
// the line that could not be read.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/replay_script.h"
#include "platform/text_file.h"

namespace {

// The longest message a line can earn: the usage of a drag, or a quoted
// token of at most 40 bytes and the range it missed.
constexpr size_t kLongestMessage = 100;

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = rivo::SplitTextLines(text);
  const rivo::ReplayScript script = rivo::ParseReplayScript(lines);
  if (!script.error.empty()) {
    Check(script.steps.empty());
    Check(script.error_line >= 1 && static_cast<size_t>(script.error_line) <= lines.size());
    Check(script.error.size() <= kLongestMessage);
    return 0;
  }
  Check(script.error_line == 0);
  int line = 0;
  for (const rivo::ReplayStep& step : script.steps) {
    Check(step.line > line && static_cast<size_t>(step.line) <= lines.size());
    line = step.line;
  }
  return 0;
}

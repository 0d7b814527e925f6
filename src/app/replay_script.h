#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

namespace rivo {

// The render timer's period, which `tick` keeps.
inline constexpr int kTickMs = 50;

// One step of an event script, in the order the window gets it.
struct ReplayStep {
  enum class Kind {
    kEvents,   // `events`, queued together as the window would receive them
    kTicks,    // `count` ticks of the render timer, 50 ms apart
    kShot,     // the frame shown, written to `file` as PNG
    kSave,     // the design, written to `file` as a project file
    kTargets,  // the window's named targets, written to `file`, one a line
  };
  // Where a mouse line's events happen: window pixels, or a named target
  // of the window (`@NAME`) found when the line runs.
  struct Position {
    Point at;
    std::string name;  // without the "@"; empty: `at`
  };
  Kind kind = Kind::kEvents;
  int line = 0;  // the script's line, from 1
  std::vector<InputEvent> events;
  // A mouse line's positions; a drag's `moves` lie between them, the
  // events of any other line all happen at `from`.
  Position from, to;
  int moves = 0;
  int count = 0;
  std::string file;
};

// A script read whole before anything runs: its steps, or the first line
// that cannot be read and why.
struct ReplayScript {
  std::vector<ReplayStep> steps;
  int error_line = 0;  // 0: the script reads
  std::string error;
};

// Reads the lines of an event script: one event a line, blank lines and
// lines starting with "#" skipped, positions in window pixels or by name
// (`@NAME`, found as the line runs: see PlaceMouseEvents); a UTF-8
// byte-order mark before the first line is passed over. A held Ctrl or
// Shift (keydown) shows on every event until its keyup, as the window's
// modifier state does. An error quotes at most 40 bytes of what it names.
ReplayScript ParseReplayScript(const std::vector<std::string>& lines);

// Whether a step's mouse events wait for names to be found.
bool HasNames(const ReplayStep& step);
// Puts the mouse events of `step` at `from` and `to`: a drag's press at
// `from`, its moves in equal steps and its release at `to`; the events of
// any other mouse line at `from`.
void PlaceMouseEvents(ReplayStep& step, Point from, Point to);

}  // namespace rivo

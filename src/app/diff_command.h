#pragma once

#include <ostream>
#include <string>

namespace rivo {

// What `diff` is asked to compare.
struct DiffCommand {
  std::string home;
  std::string a;  // the old design
  std::string b;  // the new design
  // The data folders of a and b: with both, pictures are compared by their
  // bytes.
  std::string data_a;
  std::string data_b;
  bool stat = false;  // counts only
  // As git's external diff driver: the path git names, and a or b may be
  // /dev/null (a design added or deleted, compared with the empty design).
  bool git = false;
  std::string git_path;
  std::string git_new_path;  // where a renamed design went, or empty
};

// `diff A B`: prints what differs between two designs by meaning, one line
// per change; nothing when they are the same. 0 the same, 1 they differ,
// 2 a design cannot be read, as diff(1) does. As git's driver it prints a
// header naming the path before the lines and exits 0 whether or not the
// designs differ, since git stops at a driver that exits otherwise.
int RunDiff(const DiffCommand& command, std::ostream& out, std::ostream& err);

}  // namespace rivo

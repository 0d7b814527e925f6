/*
 * Passes the arguments after the program name, the standard streams and the build's release and
 * commit to RunCommandLine, and returns its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "build_commit.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return rivo::RunCommandLine(arguments, std::cout, std::cerr,
                              rivo::BuildInfo{RIVO_RELEASE, RIVO_COMMIT});
}

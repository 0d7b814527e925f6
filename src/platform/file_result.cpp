/*
 * Builds the one-line English text of a FileError, leaving out the line part when its line is 0,
 * and reads errno's reason.
 */
#include "platform/file_result.h"

#include <cerrno>
#include <system_error>

namespace rivo {

std::string DescribeFileError(const FileError& error) {
  std::string text = error.path + ": ";
  if (error.line > 0) text += "line " + std::to_string(error.line) + ": ";
  return text + English(error.reason);
}

std::string SystemReason() {
  return std::generic_category().message(errno);
}

}  // namespace rivo

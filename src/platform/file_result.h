#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "platform/wording.h"

namespace rivo {

// Why a file could not be read or written: the file (UTF-8, as the file
// system names it), the line to blame (0 when no one line is) and the reason
// in a few words ("Permission denied", "not a project file").
struct FileError {
  std::string path;
  int line = 0;
  Wording reason;
};

// "PATH: line 12: reason", or "PATH: reason" when no line is to blame, in
// English (the window shows it translated: model/translation.h).
std::string DescribeFileError(const FileError& error);

// The reason the system gives for the last failed call (errno).
std::string SystemReason();

// What an operation on a file came to: done, or the error that stopped it.
class [[nodiscard]] FileResult {
 public:
  FileResult() = default;
  FileResult(FileError error) : error_(std::move(error)) {}

  explicit operator bool() const { return !error_; }
  // Only for a failed result.
  const FileError& error() const { return *error_; }
  std::string Describe() const { return error_ ? DescribeFileError(*error_) : std::string(); }

 private:
  std::optional<FileError> error_;
};

// What was read from a file, or the error that stopped the reading.
template <class T>
class [[nodiscard]] FileContent {
 public:
  FileContent(T value) : state_(std::move(value)) {}
  FileContent(FileError error) : state_(std::move(error)) {}

  explicit operator bool() const { return std::holds_alternative<T>(state_); }
  // Only for a successful read.
  T& operator*() { return std::get<T>(state_); }
  const T& operator*() const { return std::get<T>(state_); }
  T* operator->() { return &std::get<T>(state_); }
  const T* operator->() const { return &std::get<T>(state_); }
  // Only for a failed read.
  const FileError& error() const { return std::get<FileError>(state_); }

 private:
  std::variant<T, FileError> state_;
};

}  // namespace rivo

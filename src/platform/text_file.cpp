#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <optional>

namespace rivo {
namespace {

Wording TooLarge() {
  return Wording("is larger than %d MB", {Wording::Literal(std::to_string(kMostFileBytes >> 20))});
}

// Why a file of this kind and size is not read, or nothing.
std::optional<Wording> Refusal(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return "is a folder, not a file";
  if (!S_ISREG(st.st_mode)) return "is not a regular file";
  if (st.st_size > kMostFileBytes) return TooLarge();
  return std::nullopt;
}

FileContent<std::string> ReadOpenFile(int fd, const std::string& path) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return FileError{path, 0, SystemReason()};
  if (auto refused = Refusal(st)) return FileError{path, 0, *refused};
  std::string bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  // A file may grow while it is read, or call itself empty as the files of
  // /proc do: the limit holds for what is read as well.
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof(buffer));
    if (n == 0) return bytes;
    if (n < 0) {
      if (errno == EINTR) continue;
      return FileError{path, 0, SystemReason()};
    }
    bytes.append(buffer, static_cast<size_t>(n));
    if (static_cast<int64_t>(bytes.size()) > kMostFileBytes) return FileError{path, 0, TooLarge()};
  }
}

}  // namespace

FileResult CheckFileToRead(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return FileError{path, 0, SystemReason()};
  if (auto refused = Refusal(st)) return FileError{path, 0, *refused};
  return {};
}

FileContent<std::string> ReadFileBytes(const std::string& path) {
  // Without blocking: opening a pipe would otherwise wait for a writer
  // before the file could be refused.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return FileError{path, 0, SystemReason()};
  FileContent<std::string> bytes = ReadOpenFile(fd, path);
  ::close(fd);
  return bytes;
}

FileContent<std::vector<std::string>> ReadTextLines(const std::string& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return bytes.error();
  return SplitTextLines(*bytes);
}

std::vector<std::string> SplitTextLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string_view rest(bytes);
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string TemporarySibling(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  std::string extension;
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    extension = path.substr(dot);
  }
  return path + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(counter++) + extension;
}

FileResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                               const std::string* backup) {
  std::string temp = TemporarySibling(path);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return FileError{path, 0, SystemReason()};
  auto fail = [&](Wording reason) {
    ::unlink(temp.c_str());
    return FileError{path, 0, std::move(reason)};
  };
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string reason = SystemReason();
      ::close(fd);
      return fail(reason);
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    std::string reason = SystemReason();
    ::close(fd);
    return fail(reason);
  }
  if (::close(fd) != 0) return fail(SystemReason());
  if (backup && FileExists(path)) {
    // A hard link keeps the old file under its backup name while the rename
    // below swaps the new one in, so `path` never goes missing.
    ::unlink(backup->c_str());
    if (::link(path.c_str(), backup->c_str()) != 0) {
      // File systems without hard links get a copy.
      auto old_bytes = ReadFileBytes(path);
      if (!old_bytes) return fail(Wording("cannot keep the previous file: %s", {old_bytes.error().reason}));
      if (FileResult copied = WriteFileAtomically(*backup, *old_bytes); !copied) {
        return fail(Wording("cannot keep the previous file as %s: %s",
                            {Wording::Literal(*backup), copied.error().reason}));
      }
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) return fail(SystemReason());
  return {};
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeDirectory(const std::string& path) {
  return ::mkdir(path.c_str(), 0755) == 0 || IsDirectory(path);
}

bool MakeDirectories(const std::string& path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    MakeDirectory(path.substr(0, slash));
  }
  return MakeDirectory(path);
}

bool RemoveFile(const std::string& path) {
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool RenameFile(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace rivo

/*
 * Reads, writes and checks the program's files with POSIX calls, refusing anything but regular
 * files up to kMostFileBytes. Reads open the file first and judge the descriptor, so the file that
 * is checked is the one that is read. Writes go to a hidden temporary sibling, are flushed to disk
 * and are renamed over the target after its symbolic links are followed. Each temporary name
 * carries the writer's process number, so RemoveStaleTemporaryFiles can delete only files whose
 * owner no longer runs.
 */
#include "platform/text_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace rivo {
namespace {

constexpr std::string_view kTemporaryEnding = ".tmp";

// The system's own bound on a chain of symbolic links (MAXSYMLINKS).
constexpr int kMostLinks = 40;

Wording TooLarge() {
  // kMostFileBytes >> 20 turns bytes into MB: 64 << 20 gives 64.
  return Wording("is larger than %d MB", {Wording::Literal(std::to_string(kMostFileBytes >> 20))});
}

// Why a file of this kind and size is not read, or nothing.
std::optional<Wording> Refusal(const struct stat& st) {
  // The folder test comes first, so a folder gets its own reason rather than "is not a regular
  // file"; a pipe or device never reaches the size test.
  if (S_ISDIR(st.st_mode)) return "is a folder, not a file";
  if (!S_ISREG(st.st_mode)) return "is not a regular file";
  if (st.st_size > kMostFileBytes) return TooLarge();
  return std::nullopt;
}

FileContent<std::string> ReadOpenFile(int fd, const std::string& path) {
  struct stat st {};
  // fstat on the open descriptor judges the very file that will be read, even if the path is
  // replaced meanwhile.
  if (::fstat(fd, &st) != 0) return FileError{path, 0, SystemReason()};
  if (auto refused = Refusal(st)) return FileError{path, 0, *refused};
  std::string bytes;
  // The size is only a hint for the reservation; the loop reads until the end whatever fstat
  // claimed.
  bytes.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  // A file may grow while it is read, or call itself empty as the files of
  // /proc do: the limit holds for what is read as well.
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof(buffer));
    // A read of 0 is the end of the file, and the bytes so far are the whole content.
    if (n == 0) return bytes;
    if (n < 0) {
      if (errno == EINTR) continue;
      return FileError{path, 0, SystemReason()};
    }
    bytes.append(buffer, static_cast<size_t>(n));
    // The check follows each append, so at most one buffer beyond the limit is held before the
    // read is refused.
    if (static_cast<int64_t>(bytes.size()) > kMostFileBytes) return FileError{path, 0, TooLarge()};
  }
}

// The number of the process that named a temporary file (TemporarySibling:
// ".NAME.PID_N.tmp"), or nothing for any other name.
std::optional<pid_t> TemporaryFileOwner(std::string_view name) {
  // ".a.txt.1234_7.tmp" loses ".tmp", the part after the last dot is "1234_7", the serial "7" is
  // all digits, and 1234 is returned.
  if (name.size() < 2 || name[0] != '.' || !name.ends_with(kTemporaryEnding)) return std::nullopt;
  name.remove_suffix(kTemporaryEnding.size());
  const std::string_view numbers = name.substr(name.rfind('.') + 1);
  const size_t underscore = numbers.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  const std::string_view serial = numbers.substr(underscore + 1);
  if (serial.empty() || serial.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  pid_t pid = 0;
  const char* end = numbers.data() + underscore;
  const auto [stop, fault] = std::from_chars(numbers.data(), end, pid);
  // A zero or negative number is refused, since kill with it would address groups of processes
  // rather than one.
  if (fault != std::errc() || stop != end || pid <= 0) return std::nullopt;
  return pid;
}

// A process of another user that still runs answers "not permitted".
bool ProcessRuns(pid_t pid) {
  // Signal 0 sends nothing and only checks that the process exists and may be signalled.
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

FileResult CheckFileToRead(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return FileError{path, 0, SystemReason()};
  if (auto refused = Refusal(st)) return FileError{path, 0, *refused};
  return {};
}

FileResult CheckFileToWrite(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  // "/x" gives "/" (slash at 0, kept at length 1), "a/b" gives "a", and a bare "b" gives ".".
  const std::string folder =
      slash == std::string::npos ? "." : path.substr(0, std::max<size_t>(slash, 1));
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) {
    const bool missing = errno == ENOENT;
    return FileError{
        path, 0, "the folder " + folder + (missing ? " does not exist" : ": " + SystemReason())};
  }
  if (!S_ISDIR(st.st_mode)) return FileError{path, 0, folder + " is not a folder"};
  if (::access(folder.c_str(), W_OK) != 0) {
    return FileError{path, 0, "the folder " + folder + " cannot be written: " + SystemReason()};
  }
  // Checked last, so a missing or read-only folder is reported before this.
  if (IsDirectory(path)) return FileError{path, 0, "is a folder, not a file"};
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
  // A read failure passes its FileError on unchanged.
  if (!bytes) return bytes.error();
  return SplitTextLines(*bytes);
}

// "a\r\nb\n" gives "a" and "b" with no empty last line, "a\n\nb" gives "a", "" and "b", and a CR
// that does not precede LF stays in the line.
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
    // Even the last line gets CR LF, so splitting the result gives back the same lines.
    text += "\r\n";
  }
  return text;
}

std::string TemporarySibling(const std::string& path) {
  // Atomic, so threads that name temporaries at once never get the same number.
  static std::atomic<unsigned> counter{0};
  // rfind gives npos without a slash, and npos + 1 wraps to 0. For "docs/a.rvd" in process 42 with
  // counter 0 the name is "docs/.a.rvd.42_0.tmp".
  const size_t name = path.rfind('/') + 1;  // 0 without a folder
  return path.substr(0, name) + "." + path.substr(name) + "." + std::to_string(getpid()) + "_" +
         std::to_string(counter++) + std::string(kTemporaryEnding);
}

FileContent<std::string> FollowLinks(const std::string& path) {
  std::filesystem::path file(path);
  for (int hops = 0; hops < kMostLinks; ++hops) {
    std::error_code not_a_link;
    // Any error, including a path that does not exist yet, ends the walk and treats `file` as the
    // final file.
    const std::filesystem::path target = std::filesystem::read_symlink(file, not_a_link);
    if (not_a_link) return file.string();
    // A relative target is resolved from the link's own folder, not from the working directory.
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  // After kMostLinks links the chain counts as a loop and gets the system's ELOOP message.
  return FileError{path, 0, std::generic_category().message(ELOOP)};
}

FileResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                               const std::string* backup) {
  // Renaming over a link would put a file in its place and leave the file
  // it leads to as it was.
  const FileContent<std::string> target = FollowLinks(path);
  if (!target) return target.error();
  const std::string& file = *target;
  // The temporary sits in the folder of the resolved file, so the rename below stays within one
  // file system and the link itself is kept.
  const std::string temp = TemporarySibling(file);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return FileError{path, 0, SystemReason()};
  // After the temporary exists, every failure removes it and reports `path`, the name the caller
  // gave.
  auto fail = [&](Wording reason) {
    ::unlink(temp.c_str());
    return FileError{path, 0, std::move(reason)};
  };
  const char* data = bytes.data();
  size_t left = bytes.size();
  // write may take fewer bytes than asked, so the loop moves on by what was written until nothing
  // is left.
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
  // The bytes reach the disk before the rename, so a crash cannot leave the name on an empty or
  // partly written file.
  if (::fsync(fd) != 0) {
    std::string reason = SystemReason();
    ::close(fd);
    return fail(reason);
  }
  if (::close(fd) != 0) return fail(SystemReason());
  if (backup && FileExists(file)) {
    // A hard link keeps the old file under its backup name while the rename
    // below swaps the new one in, so the file never goes missing.
    ::unlink(backup->c_str());
    if (::link(file.c_str(), backup->c_str()) != 0) {
      // File systems without hard links get a copy.
      auto old_bytes = ReadFileBytes(file);
      if (!old_bytes) return fail(Wording("cannot keep the previous file: %s", {old_bytes.error().reason}));
      // The copy is written atomically too but without a backup of its own, so the recursion stops
      // there.
      if (FileResult copied = WriteFileAtomically(*backup, *old_bytes); !copied) {
        return fail(Wording("cannot keep the previous file as %s: %s",
                            {Wording::Literal(*backup), copied.error().reason}));
      }
    }
  }
  // rename swaps the file in at once, so readers see either the old content or the new.
  if (std::rename(temp.c_str(), file.c_str()) != 0) return fail(SystemReason());
  return {};
}

void RemoveStaleTemporaryFiles(const std::string& folder) {
  std::error_code error;
  // With an error code the iterator does not throw; a folder that cannot be read yields no entries
  // and nothing is removed.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::optional<pid_t> owner = TemporaryFileOwner(entry.path().filename().string());
    std::error_code kind_error;
    // Only regular files with a valid owner number are touched; folders and other names are
    // skipped.
    if (!owner || !entry.is_regular_file(kind_error)) continue;
    if (*owner == getpid() || !ProcessRuns(*owner)) RemoveFile(entry.path().string());
  }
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
  // An existing folder counts as success, and mkdir failing because it is already there then
  // passes the IsDirectory test.
  return ::mkdir(path.c_str(), 0755) == 0 || IsDirectory(path);
}

bool MakeDirectories(const std::string& path) {
  // The search starts at 1 so the leading slash of an absolute path does not make an empty folder
  // name; only the last mkdir decides the result.
  for (size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    MakeDirectory(path.substr(0, slash));
  }
  return MakeDirectory(path);
}

bool RemoveFile(const std::string& path) {
  // ENOENT is success, so removing twice succeeds.
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool RenameFile(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace rivo

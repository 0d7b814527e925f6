/*
 * Helpers that find where the program and the user's data live, and read facts about files through
 * POSIX calls. Each stands alone and shares no state, and every folder result ends in "/" so a
 * file name can be appended directly.
 */
#include "platform/program_paths.h"

#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace rivo {

std::string ExecutablePath() {
  char buffer[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  // A failed readlink (-1) or an empty result gives the empty string.
  if (n <= 0) return {};
  return std::string(buffer, static_cast<size_t>(n));
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  // A bare name such as "rivo" gives "./", while "/usr/bin/rivo" gives "/usr/bin/" with the slash
  // kept.
  if (slash == std::string::npos) return "./";
  return path.substr(0, slash + 1);
}

std::string NormaliseFolder(const std::string& folder) {
  std::string result = folder.empty() ? std::string(".") : folder;
  // A relative folder such as "data" with working folder "/home/u" becomes "/home/u/data/"; if
  // getcwd fails it stays relative.
  if (result.front() != '/') {
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof(cwd))) result = std::string(cwd) + "/" + result;
  }
  if (result.back() != '/') result += '/';
  return result;
}

std::string UserDataFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // Relative values are to be ignored, as the XDG base directory rules say.
  if (data_home && data_home[0] == '/') return NormaliseFolder(data_home);
  const char* home = std::getenv("HOME");
  // A missing or relative HOME falls back to the password entry, and to "/tmp" when there is none.
  if (!home || home[0] != '/') {
    const passwd* entry = ::getpwuid(::getuid());
    home = entry ? entry->pw_dir : "/tmp";
  }
  return NormaliseFolder(std::string(home) + "/.local/share");
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  // Both stats must succeed, and equal device and inode numbers mean the same object.
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::optional<std::time_t> FileModificationTime(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return st.st_mtime;
}

std::string VersionLabelOf(std::string_view word, std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  char text[48];
  // tm_mon counts from 0, hence the +1; each field takes two digits, eight in all.
  std::snprintf(text, sizeof(text), "%02d%02d%02d%02d", local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min);
  return std::string(word) + text;
}

}  // namespace rivo

#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace rivo {

// Path of the running executable (/proc/self/exe), or empty when unknown.
std::string ExecutablePath();

// Folder of `path` with a trailing "/", or "./" for a bare name.
std::string FolderOf(const std::string& path);

// Makes `folder` absolute when it is relative and ends it with "/".
std::string NormaliseFolder(const std::string& folder);

// The user's data folder: $XDG_DATA_HOME, else ~/.local/share; ends in "/".
std::string UserDataFolder();

// True when both paths name the same existing file or folder (links and
// "." or ".." steps resolved).
bool SameFile(const std::string& a, const std::string& b);

// Last-modification time of a file, or nothing when it cannot be read.
std::optional<std::time_t> FileModificationTime(const std::string& path);

// `word` followed by "MMDDhhmm" of a time, in local time: the version label
// of the program ("Ver." and the time of the program file).
std::string VersionLabelOf(std::string_view word, std::time_t time);

}  // namespace rivo

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_result.h"

namespace rivo {

// Text files of the workspace are bytes of the workstation code page. A line
// ends at LF; a CR right before the LF is dropped. A last line without LF
// still counts. A folder or a file that cannot be read gives its reason.
FileContent<std::vector<std::string>> ReadTextLines(const std::string& path);

// The lines of a text as ReadTextLines finds them in a file.
std::vector<std::string> SplitTextLines(std::string_view bytes);

// Joins lines with CR LF after each, the line ending of every file the
// program writes.
std::string JoinTextLines(const std::vector<std::string>& lines);

// The bytes of a file; a folder gives its reason.
FileContent<std::string> ReadFileBytes(const std::string& path);

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and
// renames it over `path`, so a failure half-way never leaves a damaged file.
// With `backup`, the file being replaced is kept under that name (an older
// backup goes). A failure names `path` and the system's reason.
FileResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                               const std::string* backup = nullptr);

bool FileExists(const std::string& path);
bool IsDirectory(const std::string& path);
bool MakeDirectory(const std::string& path);
// Makes `path` with every missing folder above it, as `mkdir -p` does.
bool MakeDirectories(const std::string& path);
// Removes a file; a file that is not there counts as removed.
bool RemoveFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);

// A name for a temporary file in the folder of `path`, unique within this
// process, keeping `path`'s extension so encoders chosen by extension work.
std::string TemporarySibling(const std::string& path);

}  // namespace rivo

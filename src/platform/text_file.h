#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_result.h"

namespace rivo {

// The most bytes the program reads of one file. The largest real files (a
// design with its pictures, which a panel takes up to 24 MB) stay far below
// it, so a file beyond it is a mistake, and it is refused before it can fill
// the memory.
inline constexpr int64_t kMostFileBytes = int64_t{64} << 20;

// Text files of the workspace are bytes of the workstation code page. A line
// ends at LF; a CR right before the LF is dropped. A last line without LF
// still counts. A file that cannot be read gives its reason, as
// ReadFileBytes does.
FileContent<std::vector<std::string>> ReadTextLines(const std::string& path);

// The lines of a text as ReadTextLines finds them in a file.
std::vector<std::string> SplitTextLines(std::string_view bytes);

// Joins lines with CR LF after each, the line ending of every file the
// program writes.
std::string JoinTextLines(const std::vector<std::string>& lines);

// The whole of a regular file of at most kMostFileBytes. Anything else is
// refused with its reason, without waiting: a folder, a device or a pipe
// ("is not a regular file": /dev/zero would never end, a pipe would wait for
// a writer), a larger file ("is larger than 64 MB").
FileContent<std::string> ReadFileBytes(const std::string& path);

// What ReadFileBytes would refuse `path` for, for readers that hand the path
// to a library (pictures): done when it is a regular file of at most
// kMostFileBytes, else its reason.
FileResult CheckFileToRead(const std::string& path);

// Why `path` cannot be written, for writers that hand the path to a library
// (pictures), naming the folder when it is to blame: it does not exist, is
// no folder or may not be written; or `path` is a folder. Done otherwise.
FileResult CheckFileToWrite(const std::string& path);

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and
// renames it over `path`, so a failure half-way never leaves a damaged file.
// When `path` is a symbolic link, the file it leads to is written and the
// link stays. With `backup`, the file being replaced is kept under that name
// (an older backup goes). A failure names `path` and the system's reason.
FileResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                               const std::string* backup = nullptr);

// The file that writing `path` replaces: `path` itself, or where its
// symbolic links lead when it is one (the file there need not exist yet).
FileContent<std::string> FollowLinks(const std::string& path);

bool FileExists(const std::string& path);
bool IsDirectory(const std::string& path);
bool MakeDirectory(const std::string& path);
// Makes `path` with every missing folder above it, as `mkdir -p` does.
bool MakeDirectories(const std::string& path);
// Removes a file; a file that is not there counts as removed.
bool RemoveFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);

// A name for a temporary file in the folder of `path`, unique within this
// process: ".NAME.PID_N.tmp". Hidden and of an ending no design file has, so
// one left behind by a process that was killed never shows in the file
// chooser or passes for a design.
std::string TemporarySibling(const std::string& path);

// Removes from `folder` the temporary files (TemporarySibling) of processes
// that no longer run, and nothing else. Called at start-up, before this
// process writes there: a name with its own number is from an earlier
// process that had it.
void RemoveStaleTemporaryFiles(const std::string& folder);

}  // namespace rivo

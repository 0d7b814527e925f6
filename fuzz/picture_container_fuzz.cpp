// Feeds arbitrary bytes to the picture unpacker as a container downloaded
// from a node, with a name list that mixes plain names and names that try to
// leave the data folder, and aborts when anything is written anywhere but
// under a plain name inside that folder.
//
//   (CTest runs it in the fuzz build tree of scripts/test; by hand:)
//   clang++ -std=c++20 -fsanitize=fuzzer,address -I src fuzz/picture_container_fuzz.cpp \
//     src/project/picture_container.cpp src/platform/text_file.cpp src/platform/file_names.cpp
//   mkdir -p corpus && ./a.out -max_total_time=20 corpus fuzz/seeds/picture_container
//
// New inputs go to the first folder, so the seeds stay as checked in.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"
#include "project/picture_container.h"

namespace {

namespace fs = std::filesystem;

// <root>/data/ is the data folder; <root>/sentinel/ and <root> itself must
// stay as they are.
struct Workspace {
  std::string root;
  std::string data;
  std::string sentinel;
};

// Made once per process and never destroyed, so the exit handler that
// removes it can still read its paths.
const Workspace& TheWorkspace() {
  static const Workspace* workspace = [] {
    std::string pattern = (fs::temp_directory_path() / "rivo-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    auto* w = new Workspace{pattern + "/", pattern + "/data/", pattern + "/sentinel/"};
    std::error_code error;
    fs::create_directory(w->data, error);
    if (!error) fs::create_directory(w->sentinel, error);
    if (error) std::abort();
    // Removed at exit so repeated runs do not fill the temporary folder.
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(TheWorkspace().root, ignored);
    });
    return w;
  }();
  return *workspace;
}

const std::vector<std::string> kNames = {
    "a.png",   "../escape.png", "..",       "sub/b.png", "x\\y.png", "",
    "c.jpg",   "../sentinel/s", "/tmp/abs", "..\\up",    "d..e.bmp", "kvm_bk.jpg",
    "pic.dat", "f.gif",         ".",        "g.png",
};

// The only entries the data folder may hold after unpacking ("d..e.bmp" is
// a plain name: only "." and ".." alone lead elsewhere).
const std::set<std::string> kAllowed = {"a.png", "c.jpg", "d..e.bmp", "pic.dat", "f.gif", "g.png"};

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "picture container fuzz: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Workspace& w = TheWorkspace();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(static_cast<bool>(rivo::WriteFileAtomically(w.data + "pic.dat", bytes)),
        "cannot write the container");
  static const rivo::CodePage code_page("CP936");
  Check(static_cast<bool>(rivo::UnpackPictures(w.data, "pic.dat", kNames, code_page)),
        "an existing container did not open");

  std::error_code error;
  size_t root_entries = 0;
  for (const auto& entry : fs::directory_iterator(w.root, error)) {
    const std::string name = entry.path().filename().string();
    Check(name == "data" || name == "sentinel", "a file appeared beside the data folder");
    ++root_entries;
  }
  Check(!error && root_entries == 2, "the workspace folders changed");
  Check(fs::is_empty(w.sentinel, error) && !error, "a file appeared in the sentinel folder");

  for (const auto& entry : fs::directory_iterator(w.data, error)) {
    const std::string name = entry.path().filename().string();
    Check(entry.is_regular_file() && kAllowed.count(name) == 1,
          "an unexpected entry appeared in the data folder");
    fs::remove(entry.path(), error);
  }
  Check(!error, "cannot list or clean the data folder");
  return 0;
}

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"
#include "platform/file_result.h"

namespace rivo {

// The container the designer moves a design's pictures in ("pic.dat" in the
// data folder): one record per picture, in picture-list order, each a 32-bit
// little-endian byte count followed by the picture file's bytes. There is no
// header and there are no names; the design's picture list names the records,
// in the code page like every name of the design, while the files of the
// data folder have their UTF-8 names (platform/named_files.h).

// The picture names of a picture list as kept in memory and in the project
// file ("|a.png|b.jpg|", or "|" alone): the non-empty texts between "|"s, in
// order. Callers hand these names, not the list text, to the packer and the
// unpacker, so the leading "|" never stands for an empty first name.
std::vector<std::string> PictureNames(std::string_view picture_list);

// What packing came to: the container written, or why not, and then the
// first listed picture that could not be packed (empty when the list was
// empty or the container itself could not be written).
struct [[nodiscard]] PackResult {
  FileResult written;
  std::string failed_picture;
  explicit operator bool() const { return static_cast<bool>(written); }
};

// Packs the named pictures of `data_folder` (which ends in "/") into the
// container `container_name` there, which must be a plain file name. An
// empty picture is an empty record (count 0). Fails, leaving no container at
// all, when `names` is empty, when a name is not a plain file name, when a
// picture does not open, or when one is 4 GiB or more (its size cannot be
// counted in 32 bits). Pictures of any smaller size are packed whole. The
// container is written through a temporary file, so a failure never leaves
// half a container.
PackResult PackPictures(const std::string& data_folder, const std::string& container_name,
                        const std::vector<std::string>& names, const CodePage& code_page);

// Unpacks the container `container_name` of `data_folder` into files of that
// folder, taking names from `names` in order. A record with the count 0 is an
// empty picture and takes its name like any other, so the names after it
// stay with their own pictures; a record longer than what remains ends the
// unpacking and keeps the pictures before it. A record with no name left, or
// whose name is not a plain file name, still takes its name but is not
// written, so nothing is ever written outside the data folder.
// Afterwards "kvm_bk.jpg" and "kvm_list.jpg" of the data folder are deleted.
// Fails, saying why, only when the container does not open (or
// `container_name` is not a plain file name).
FileResult UnpackPictures(const std::string& data_folder, const std::string& container_name,
                          const std::vector<std::string>& names, const CodePage& code_page);

}  // namespace rivo

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rivo {

// The container the designer moves a design's pictures in ("pic.dat" in the
// data folder): one record per picture, in picture-list order, each a 32-bit
// little-endian byte count followed by the picture file's bytes. There is no
// header and there are no names; the design's picture list names the records.

// The picture names of a picture list as kept in memory and in the project
// file ("|a.png|b.jpg|", or "|" alone): the non-empty texts between "|"s, in
// order. Callers hand these names, not the list text, to the packer and the
// unpacker, so the leading "|" never stands for an empty first name.
std::vector<std::string> PictureNames(std::string_view picture_list);

// Packs the named pictures of `data_folder` (which ends in "/") into the
// container `container_name` there, which must be a plain file name. Fails,
// leaving no container at all, when `names` is empty, when a name is not a
// plain file name, when a picture does not open or is empty (its record of
// count 0 would be skipped on unpacking, shifting the names after it), or
// when one is 4 GiB or more (its size cannot be counted in 32 bits).
// Pictures of any smaller size are packed whole. The container is written
// through a temporary file, so a failure never leaves half a container.
bool PackPictures(const std::string& data_folder, const std::string& container_name,
                  const std::vector<std::string>& names);

// Unpacks the container `container_name` of `data_folder` into files of that
// folder, taking names from `names` in order. Records with the count 0 are
// skipped without taking a name; a record longer than what remains ends the
// unpacking and keeps the pictures before it. A record with no name left, or
// whose name is not a plain file name, still takes its name but is not
// written, so nothing is ever written outside the data folder.
// Afterwards "kvm_bk.jpg" and "kvm_list.jpg" of the data folder are deleted.
// Fails only when the container does not open (or `container_name` is not a
// plain file name).
bool UnpackPictures(const std::string& data_folder, const std::string& container_name,
                    const std::vector<std::string>& names);

}  // namespace rivo

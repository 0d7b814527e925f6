#pragma once

#include <string>

#include "model/fill.h"
#include "platform/file_result.h"

namespace rivo {

// Largest picture kept on disk; larger ones are shrunk once, in place.
inline constexpr int kMaxPictureWidth = 4096;
inline constexpr int kMaxPictureHeight = 2160;

// Whether a picture taken into the workspace has its file normalised: the
// designer does; commands that only inspect a design leave every file as it
// is.
enum class PictureFiles { kNormalise, kLeave };

// Keeps the picture file `name` of `folder` (which ends in "/") in the shape
// the panels expect: a picture larger than 4096 x 2160 is shrunk to fit, and
// a side of 200 pixels or more that is not a multiple of 4 is cut down to one
// (GIFs excepted). A picture already in shape is left alone without being
// decoded. The file is rewritten through a temporary file, so a failure never
// damages it. Fails, naming the file and why, for a name that is not a plain
// file name, a file that is no picture, or one that cannot be rewritten (a
// GIF, a read-only folder).
FileResult NormalisePictureFile(const std::string& folder, const std::string& name);

// Takes the picture file at `source` into `folder` (which ends in "/")
// under `name`, a plain file name (bytes as the design names it; a "|",
// which would split the design's picture list, becomes "_"). A file of that
// name already there is never overwritten: when it holds the same bytes
// (or is `source` itself) nothing is copied; when it is another picture,
// which other items or the panels may use, both are kept and the picture
// goes in under the first free name "stem_2.ext", "stem_3.ext", ... (or
// one of those that holds the same bytes). Returns the name the picture
// has in the folder, or why it could not be read or written. The fills of
// fill pictures, the seats' backgrounds and the login background all come
// in this way.
FileContent<std::string> TakeInPictureFile(const std::string& source, const std::string& folder,
                                           std::string name);

// Loads the picture of a fill that is being taken into the workspace (a
// design loaded or imported by the designer, its icons), with
// PictureFiles::kNormalise normalising its file first. A file that cannot
// be rewritten is loaded as it is. Returns what LoadFillPicture returns.
bool TakeInFillPicture(BkRect& fill, const std::string& folder, PictureFiles files);

}  // namespace rivo

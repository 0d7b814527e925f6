#pragma once

#include <string>

#include "model/fill.h"
#include "platform/code_page.h"

namespace rivo {

// Loads the picture named by a fill in picture mode from `folder` (which ends
// in "/"), as the file is: the normalisation that rewrites picture files
// belongs to the code that takes pictures into the workspace
// (project/picture_files.h). The name, in `code_page`, must end in ".jpg",
// ".png", ".bmp", ".gif" or their upper-case forms and be a plain file name;
// the file has its UTF-8 name (platform/named_files.h). On any failure the
// fill falls back to a solid colour without picture name and false is
// returned.
bool LoadFillPicture(BkRect& fill, const std::string& folder, const CodePage& code_page);

}  // namespace rivo

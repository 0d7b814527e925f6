#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/fill.h"
#include "model/shown_pictures.h"
#include "platform/code_page.h"
#include "platform/file_result.h"

namespace rivo {

// Largest picture kept on disk; larger ones are shrunk once, in place.
inline constexpr int kMaxPictureWidth = 4096;
inline constexpr int kMaxPictureHeight = 2160;

// Whether a picture taken into the workspace has its file normalised: the
// designer does; commands that only inspect a design leave every file as it
// is.
enum class PictureFiles { kNormalise, kLeave };

// The names below are the design's, in `code_page`; the files have their
// UTF-8 names (platform/named_files.h).

// Keeps the picture file `name` of `folder` (which ends in "/") in the shape
// the panels expect: a picture larger than 4096 x 2160 is shrunk to fit, and
// a side of 200 pixels or more that is not a multiple of 4 is cut down to one
// (GIFs excepted). A picture already in shape is left alone without being
// decoded. The file is rewritten through a temporary file, so a failure never
// damages it. Fails, naming the file and why, for a name that is not a plain
// file name, a file that is no picture, or one that cannot be rewritten (a
// GIF, a read-only folder).
FileResult NormalisePictureFile(const std::string& folder, const std::string& name,
                                const CodePage& code_page);

// Loads the picture of a fill that is being taken into the workspace (a
// design loaded or imported by the designer, its icons), with
// PictureFiles::kNormalise normalising its file first. A file that cannot
// be rewritten is loaded as it is. Returns what LoadFillPicture returns.
bool TakeInFillPicture(BkRect& fill, const std::string& folder, const CodePage& code_page,
                       PictureFiles files);

// Takes the picture file at `source` into the data folder `folder` (which
// ends in "/") and returns the design's name for it: its own name when the
// folder's file of that name is the one chosen, holds the same bytes or does
// not exist; else the first free name "name_2.png", "name_3.png", ... A
// different file of the same name is never overwritten. Fails, naming the
// file, when the source cannot be read, the copy cannot be written, or its
// name holds a character the code page has no place for (the design could
// not name it).
FileContent<std::string> CopyPictureIntoDataFolder(const std::string& source,
                                                   const std::string& folder,
                                                   const CodePage& code_page);

// A background picture of `folder`: none when the name is empty, leads
// outside the folder or the picture does not load.
std::shared_ptr<const Picture> LoadBackgroundPicture(const std::string& folder,
                                                     const std::string& name,
                                                     const CodePage& code_page);

// The pictures the design shows that a publication cannot send: files not
// in `folder` (a name that would lead out of it counts as missing) and seat
// backgrounds that do not decode. Seats marked skipped are passed over.
std::vector<ShownPicture> MissingPictures(const DesignModel& model, const std::string& folder,
                                          const CodePage& code_page);

// What shows `name` among `pictures`, translated: "Button 300001 on page
// Main, Login Dialog".
std::string ShowersText(const DesignModel& model, std::span<const ShownPicture> pictures,
                        const std::string& name, const TranslationTable& translation);

// Which of `pictures` are missing from `folder` or cannot be read, and what
// shows each: one line per picture, joined by "; " ("picture backdrop.png is
// missing: Button 300001 on page Main"). Translated, in the code page.
std::string LostPicturesText(const DesignModel& model, std::span<const ShownPicture> pictures,
                             const std::string& folder, const CodePage& code_page,
                             const TranslationTable& translation);

}  // namespace rivo

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/design_model.h"
#include "model/translation.h"

namespace rivo {

// What shows a picture of the design.
struct PictureShower {
  enum class Kind { kItem, kLogin, kKvmSeat };
  Kind kind = Kind::kItem;
  ItemKind item = ItemKind::kNone;  // kItem: the item's kind, slot and page
  int32_t slot = -1;
  int32_t page = -1;
  int32_t seat = -1;  // kKvmSeat: the seat's index
  bool operator==(const PictureShower&) const = default;
};

struct ShownPicture {
  std::string name;  // a file of the data folder
  PictureShower shower;
};

// Every picture the design shows, once per item (a button's two states
// count once) or record that shows it: the login dialog's fill and
// background, the fills of every page's items in page order, then each KVM
// seat's background. Whether the files exist is not asked.
std::vector<ShownPicture> ShownPictures(const DesignModel& model);

// What shows a picture, in the user's words (translated, in the code page):
// "Button 300001 on page Main", "Login Dialog", "KVM seat Desk".
std::string ShowerText(const DesignModel& model, const PictureShower& shower,
                       const TranslationTable& translation);

}  // namespace rivo

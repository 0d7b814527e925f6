/*
 * Gathers every picture name the design uses and tags each one with what shows it. The sources are
 * the login dialog, then each page's owned items in page order, then the KVM seats. ShowerText
 * turns such a tag into a translated label for the user.
 */
#include "model/shown_pictures.h"

#include <algorithm>

#include "model/item_fields.h"

namespace rivo {

std::vector<ShownPicture> ShownPictures(const DesignModel& model) {
  std::vector<ShownPicture> shown;
  auto add = [&shown](const std::string& name, const PictureShower& shower) {
    // An empty name means no picture, so nothing is added.
    if (name.empty()) return;
    // Duplicates are judged on name and shower together. A file used by two items is listed twice,
    // but a button's two state fills naming one file are listed once.
    const bool known = std::any_of(shown.begin(), shown.end(), [&](const ShownPicture& s) {
      return s.name == name && s.shower == shower;
    });
    if (!known) shown.push_back({name, shower});
  };
  const PictureShower login{PictureShower::Kind::kLogin};
  // The login fill counts only in picture mode, while its background picture always counts.
  if (model.login.fill.mode == kFillPicture) add(model.login.fill.picture, login);
  add(model.login.background_picture, login);
  for (int32_t page = 0; page < model.page_count; ++page) {
    ForEachOwnedItem(model, page, [&](ItemKind kind, int32_t slot) {
      for (const BkRect* fill : FillsOf(model, kind, slot)) {
        // Null fill pointers are skipped, as are fills that are not in picture mode.
        if (fill && fill->mode == kFillPicture)
          add(fill->picture, PictureShower{PictureShower::Kind::kItem, kind, slot, page});
      }
    });
  }
  // Only the seat index is stored; the item fields keep their empty values.
  for (size_t k = 0; k < model.kvms.size(); ++k) {
    add(model.kvms[k].picture, PictureShower{PictureShower::Kind::kKvmSeat, ItemKind::kNone, -1, -1,
                                             static_cast<int32_t>(k)});
  }
  return shown;
}

std::string ShowerText(const DesignModel& model, const PictureShower& shower,
                       const TranslationTable& translation) {
  // Item showers break out of the switch and are labelled by translated kind name, uuid and page
  // name.
  switch (shower.kind) {
    case PictureShower::Kind::kLogin:
      return translation.Translate("Login Dialog");
    case PictureShower::Kind::kKvmSeat:
      return translation.Format("KVM seat %s", {model.kvms[static_cast<size_t>(shower.seat)].name});
    case PictureShower::Kind::kItem:
      break;
  }
  return translation.Format("%s %d on page %s",
                            {translation.Translate(KindName(shower.item)),
                             std::to_string(FieldsOf(model, shower.item, shower.slot).uuid),
                             model.pages[static_cast<size_t>(shower.page)].name});
}

}  // namespace rivo

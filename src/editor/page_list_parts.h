#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/paint_context.h"
#include "platform/code_page.h"
#include "platform/geometry.h"
#include "ui/side_page_list.h"

namespace rivo {

// What the two lists of the design screen's left column share, and where
// the page list puts things, in window pixels.

inline constexpr int kListHeaderHeight = 22;
inline constexpr int kLeftListMinWidth = 150;

// The two vertical tabs that open the lists: 24 pixels wide on the list's
// right edge (on the window's left edge while no list is open), "Page List"
// from the list's top down 70 pixels, "Layer" from 72 to 142.
enum class LeftTab { kPageList, kLayer };
Rect LeftTabRect(const Rect& list, bool open, LeftTab tab);

// The header row of an open list, and its two scroll ends (30 pixels each).
Rect ListHeader(const Rect& list);
bool OnHeaderBack(const Rect& list, Point at);
bool OnHeaderForward(const Rect& list, Point at);

// A list's header caption: "Page List(12)", the name translated.
std::string CountedCaption(const PaintContext& context, std::string_view english, int count);

// An open list's background (black at the top to (96,96,96) at the bottom)
// and header: the caption centred, a triangle at each end in cyan where the
// list scrolls that way and in grey where it does not.
void PaintListFrame(PaintContext& context, const Rect& list, const std::string& caption,
                    bool back, bool forward);
// The tab of `tab`, its caption written downwards; highlighted when its list
// is open.
void PaintLeftTab(PaintContext& context, const Rect& tab, std::string_view english, bool open,
                  Colour highlight);

// The page list's thumbnails: (list width - 40) wide at list left + 20,
// as high as the design's shape makes them; the first one's top at list top
// + 62, each next one 50 pixels below the one before. Each has its page
// number and name on the 20 pixels above it.
struct PageListLayout {
  PageListLayout(const Rect& list, int32_t design_width, int32_t design_height);

  // The thumbnail shown `k`-th (0 the first shown), uncut.
  Rect Thumbnail(int k) const;
  // How much of it the list shows: down to the list's bottom - 10.
  int VisibleHeight(int k) const;
  // Whether it shows at all: a thumbnail less than 11 pixels in view is
  // neither painted nor clickable, and ends the list.
  bool Shown(int k) const { return VisibleHeight(k) >= 11; }
  // Where a click picks it: 30 pixels above its top to 10 below its bottom,
  // within the list.
  Rect ClickZone(int k) const;
  // Where a double-click renames it: its left + 30 to its right - 15, from
  // 25 to 3 pixels above its top.
  Rect NameZone(int k) const;
  // How many thumbnails make a screenful (at least one).
  int Screenful() const;
  // The first page of the screenful that holds `page`.
  int FirstOfScreenful(int page) const { return page - page % Screenful(); }

  Rect list;
  int width = 0;
  int height = 0;
};

// A page name as the list shows it: a name longer than (thumbnail width
// - 40) / 10 bytes keeps its first ((thumbnail width - 40) / 10 - 3) bytes,
// rounded down to an even number and then to a whole character of the code
// page, followed by "...". Bytes of the code page in, UTF-8 out.
std::string ShownPageName(std::string_view name, int thumbnail_width, const CodePage& code_page);

}  // namespace rivo

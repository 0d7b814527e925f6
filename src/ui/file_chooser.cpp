/*
 * Shows a modal file chooser over one folder path that always ends in "/". Place centres the
 * dialog and lists the folder. Refresh rebuilds the entries: "../" first except at the root, then
 * sorted folders ending in "/", then sorted files that pass the current filter; it also resets
 * scroll and selection. A click on a folder calls Enter, which changes folder_ and lists it again.
 * A click on a file copies its name into the name field, and Accept turns that field into path_,
 * or enters it when it names a folder. Every rectangle derives from client_, so Place must run
 * before painting or hit testing.
 */
#include "ui/file_chooser.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/code_page.h"
#include "platform/file_names.h"
#include "platform/text_file.h"
#include "ui/dialog_button.h"
#include "ui/theme.h"

namespace rivo {
namespace {

// Height in pixels of one entry row; the list area's height divided by it gives VisibleRows.
constexpr int kRow = 22;

// An empty extension is the "All Types" filter.
bool HasExtension(const std::string& name, const std::string& extension) {
  return extension.empty() || EndsWithIgnoringCase(name, extension);
}

}  // namespace

FileChooser::FileChooser(DialogTexts texts, Purpose purpose, std::string folder)
    : texts_(texts), purpose_(purpose), folder_(std::move(folder)) {
  // Keeps the trailing slash that Enter and Accept rely on when they append a name; an empty
  // folder becomes "/".
  if (folder_.empty() || folder_.back() != '/') folder_ += '/';
  // Typing stops once the name holds 255 characters.
  name_.max_characters = 255;
}

void FileChooser::AddFilter(const std::string& caption_bytes, const std::string& extension) {
  // The caption bytes become UTF-8 and gain the pattern: extension ".txt" adds " (*.txt)", an
  // empty extension " (*.*)".
  std::string caption = texts_.code_page.ToUtf8(caption_bytes) + " (*" +
                        (extension.empty() ? std::string(".*") : extension) + ")";
  filters_.push_back({caption, extension});
}

void FileChooser::Refresh() {
  entries_.clear();
  std::vector<std::string> folders;
  std::vector<std::string> files;
  std::error_code error;
  // The error_code overload means a missing or unreadable folder lists nothing instead of
  // throwing, which leaves only "../".
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const std::string name = entry.path().filename().string();
    // Names starting with a dot are hidden.
    if (!name.empty() && name[0] == '.') continue;
    std::error_code kind_error;
    // When the kind cannot be read, the entry counts as a file and goes through the filter.
    if (entry.is_directory(kind_error)) {
      folders.push_back(name + "/");
    } else if (filters_.empty() || HasExtension(name, filters_[filter_].extension)) {
      files.push_back(name);
    }
  }
  // Folders and files are sorted apart, so every folder comes before any file.
  std::sort(folders.begin(), folders.end());
  std::sort(files.begin(), files.end());
  if (folder_ != "/") entries_.push_back("../");
  entries_.insert(entries_.end(), folders.begin(), folders.end());
  entries_.insert(entries_.end(), files.begin(), files.end());
  // Resetting the selection keeps selected_ from pointing into the old listing; the double-click
  // check in OnEvent depends on this.
  scroll_ = 0;
  selected_ = -1;
}

void FileChooser::Enter(const std::string& name) {
  if (name == "../") {
    // Going up drops the trailing slash and then cuts after the previous one: "/a/b/" gives
    // "/a/b", then "/a/". A path with no other slash gives "", which becomes "/".
    std::string parent = folder_.substr(0, folder_.size() - 1);
    parent = parent.substr(0, parent.rfind('/') + 1);
    folder_ = parent.empty() ? "/" : parent;
  } else {
    // A folder entry already ends in "/", so folder_ keeps its trailing slash.
    folder_ += name;
  }
  Refresh();
}

void FileChooser::Place(Size client) {
  const int left = (client.width - kSize.width) / 2;
  const int top = (client.height - kSize.height) / 2;
  client_ = Rect{left, top, left + kSize.width, top + kSize.height};
  Refresh();
}

Rect FileChooser::ListArea() const {
  // The list lies between the folder line and the filter box, inset 20 pixels; at the fixed size
  // it is 350 pixels high, or 15 rows.
  return Rect{client_.left + 20, client_.top + 70, client_.right - 20, client_.bottom - 120};
}

int FileChooser::VisibleRows() const {
  // At least one row, so paging always moves and the scroll bar never divides by zero.
  return std::max(1, ListArea().Height() / kRow);
}

Rect FileChooser::EntryRow(int index) const {
  const Rect area = ListArea();
  // Rows are placed relative to scroll_, so a row above the scroll position lands above the area;
  // callers clip to the area or ask only for rows in view.
  const int top = area.top + (index - scroll_) * kRow;
  return Rect{area.left, top, area.right, top + kRow};
}

Rect FileChooser::FilterBox() const {
  return Rect{client_.left + 20, client_.bottom - 110, client_.right - 20, client_.bottom - 86};
}

Rect FileChooser::NameField() const {
  return Rect{client_.left + 20, client_.bottom - 80, client_.right - 20, client_.bottom - 58};
}

Rect FileChooser::OkButton() const {
  const int centre = (client_.left + client_.right) / 2;
  return Rect{centre - 90, client_.bottom - 45, centre - 10, client_.bottom - 15};
}

Rect FileChooser::CancelButton() const {
  const int centre = (client_.left + client_.right) / 2;
  return Rect{centre + 10, client_.bottom - 45, centre + 90, client_.bottom - 15};
}

void FileChooser::ListTargets(TargetList& list) const {
  const Rect area = ListArea();
  for (int i = scroll_; i < static_cast<int>(entries_.size()) && i < scroll_ + VisibleRows(); ++i)
    list.Add("list", entries_[static_cast<size_t>(i)], Intersection(EntryRow(i), area));
  list.Add("dialog", "OK", OkButton());
  list.Add("dialog", "Cancel", CancelButton());
}

std::optional<int> FileChooser::Accept() {
  const std::string& name = name_.text();
  // With an empty name nothing happens and the dialog stays open.
  if (name.empty()) return std::nullopt;
  // A name starting with "/" is used as it is; any other name is taken relative to the current
  // folder.
  path_ = name[0] == '/' ? name : folder_ + name;
  // A name that is a folder is entered instead of answered, and the field is cleared for the next
  // name.
  if (IsDirectory(path_)) {
    folder_ = path_.back() == '/' ? path_ : path_ + "/";
    name_.SetText("");
    Refresh();
    return std::nullopt;
  }
  // Open needs an existing file; Save accepts any path that is not a folder.
  if (purpose_ == Purpose::kOpen && !FileExists(path_)) return std::nullopt;
  return kDialogOk;
}

void FileChooser::Paint(Painter& painter) {
  painter.FillRoundRect(client_, 12, theme::kDialogBackground);
  const FontStyle font{texts_.Face(), 15, 0, false};
  const FontStyle title{texts_.Face(), 18, 0, false};
  painter.Text(texts_.Tr(purpose_ == Purpose::kOpen ? "Open" : "Save as..."),
               Point{client_.left + 20, client_.top + 15}, TextAnchor::kLeftTop, title,
               theme::kText);
  {
    // The saver restores the clip after the block, so a long folder path cannot paint past its
    // line.
    PainterStateSaver saved(painter);
    painter.ClipTo(Rect{client_.left + 20, client_.top + 40, client_.right - 20, client_.top + 62});
    painter.Text(folder_, Point{client_.left + 20, client_.top + 44}, TextAnchor::kLeftTop, font,
                 theme::kSecondary);
  }

  const Rect area = ListArea();
  painter.FillRect(area, theme::kPanelBackground);
  {
    PainterStateSaver saved(painter);
    painter.ClipTo(area);
    for (int i = scroll_; i < static_cast<int>(entries_.size()) && i < scroll_ + VisibleRows();
         ++i) {
      const Rect row = EntryRow(i);
      if (i == selected_) painter.FillRect(row, theme::kDefaultSelection);
      const std::string& entry = entries_[static_cast<size_t>(i)];
      // Folders show in the accent colour. entry.back() is defined because no entry is empty:
      // names are non-empty and folders add "/".
      painter.Text(entry, Point{row.left + 8, row.top + 3}, TextAnchor::kLeftTop, font,
                   entry.back() == '/' ? theme::kAccent : theme::kText);
    }
  }
  if (static_cast<int>(entries_.size()) > VisibleRows()) {
    // The thumb is the visible share of the area, at least 20 pixels, offset by scroll_ over the
    // largest scroll. For 40 entries, 15 rows and height 350: bar 131, and scroll 10 gives top
    // offset 219*10/25 = 87.
    const double share = static_cast<double>(VisibleRows()) / entries_.size();
    const int bar = std::max(20, static_cast<int>(area.Height() * share));
    const int top =
        area.top + static_cast<int>((area.Height() - bar) * scroll_ /
                                    std::max<double>(1, entries_.size() - VisibleRows()));
    painter.FillRect(Rect{area.right - 6, top, area.right, top + bar}, theme::kAccent);
  }

  const Rect filter = FilterBox();
  painter.FrameRect(filter, theme::kSecondary);
  // filter_ is used as an index only when filters exist.
  if (!filters_.empty()) {
    painter.Text(filters_[filter_].caption, Point{filter.left + 6, filter.top + 4},
                 TextAnchor::kLeftTop, font, theme::kText);
  }
  name_.Paint(painter, NameField(), font, theme::kAccent, theme::kDefaultList);
  PaintDialogButton(painter, OkButton(), texts_.Tr("OK"), theme::kAccent, font);
  PaintDialogButton(painter, CancelButton(), texts_.Tr("Cancel"), theme::kSecondary, font);
}

std::optional<int> FileChooser::OnEvent(const InputEvent& event) {
  if (event.type == EventType::kKeyDown) {
    if (event.key == Key::kEnter) return Accept();
    if (event.key == Key::kEscape) return kDialogCancel;
    if (event.key == Key::kDown || event.key == Key::kUp) {
      // Up and Down page the list by a screen, clamped so the last page stays full; they scroll
      // without moving the selection.
      const int step = event.key == Key::kDown ? VisibleRows() : -VisibleRows();
      const int last = std::max(0, static_cast<int>(entries_.size()) - VisibleRows());
      scroll_ = std::clamp(scroll_ + step, 0, last);
      return std::nullopt;
    }
    // Every other key goes to the name field.
    name_.OnEvent(event);
    return std::nullopt;
  }
  if (event.type == EventType::kText) {
    name_.OnEvent(event);
    return std::nullopt;
  }
  const bool double_click = event.type == EventType::kLeftDoubleClick;
  // Presses are ignored; only releases and double-clicks act.
  if (event.type != EventType::kLeftUp && !double_click) return std::nullopt;
  const Point at = event.position;
  if (OkButton().Contains(at)) return Accept();
  if (CancelButton().Contains(at)) return kDialogCancel;
  if (FilterBox().Contains(at) && !filters_.empty()) {
    // Each click on the filter box moves to the next filter, wrapping to the first, and lists the
    // folder again.
    filter_ = (filter_ + 1) % filters_.size();
    Refresh();
    return std::nullopt;
  }
  if (ListArea().Contains(at)) {
    // The row is the y offset in rows plus scroll_: 50 pixels below the top with scroll 3 gives 2
    // + 3 = 5.
    const int index = (at.y - ListArea().top) / kRow + scroll_;
    if (index < 0 || index >= static_cast<int>(entries_.size())) return std::nullopt;
    // The entry is copied because Enter rebuilds entries_, which would leave a reference dangling.
    const std::string entry = entries_[static_cast<size_t>(index)];
    if (entry.back() == '/') {
      // Only a plain release enters a folder; a double-click event on a folder row does nothing.
      if (!double_click) Enter(entry);
      return std::nullopt;
    }
    // A double-click accepts only the file its first click chose, never
    // whatever a folder change put under the mouse.
    if (double_click) return index == selected_ ? Accept() : std::nullopt;
    // A single click selects the file and puts its name in the field, ready for Accept.
    selected_ = index;
    name_.SetText(entry);
  }
  return std::nullopt;
}

}  // namespace rivo

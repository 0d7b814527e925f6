#pragma once

#include <string>
#include <vector>

#include "ui/line_edit.h"
#include "ui/modal_dialog.h"

namespace rivo {

// The program's own file chooser for "Open" and "Save as...": a folder
// listing (folders first), a filter, a name field, OK and Cancel. A click on
// a folder enters it, a click on a file takes its name, a double-click on a
// file or Enter answers OK.
class FileChooser : public ModalDialog {
 public:
  enum class Purpose { kOpen, kSave };
  static constexpr Size kSize{720, 540};

  FileChooser(DialogTexts texts, Purpose purpose, std::string folder);

  // A filter shown as "caption (*.ext)"; an empty extension shows all files.
  void AddFilter(const std::string& caption_bytes, const std::string& extension);

  // The chosen path (UTF-8, as the file system names it) after OK.
  const std::string& path() const { return path_; }
  const std::string& folder() const { return folder_; }
  const std::vector<std::string>& entries() const { return entries_; }

  // Where things are, for tests.
  Rect EntryRow(int index) const;  // index into entries(), while visible
  Rect FilterBox() const;
  Rect NameField() const;
  Rect OkButton() const;
  Rect CancelButton() const;
  // "dialog:OK", "dialog:Cancel" and the entries in view ("list:NAME",
  // a folder's name ending in "/").
  void ListTargets(TargetList& list) const override;

 protected:
  void Place(Size client) override;
  void Paint(Painter& painter) override;
  std::optional<int> OnEvent(const InputEvent& event) override;
  bool WantsTextInput() const override { return true; }

 private:
  struct Filter {
    std::string caption;  // UTF-8
    std::string extension;
  };
  void Refresh();
  void Enter(const std::string& name);
  std::optional<int> Accept();
  int VisibleRows() const;
  Rect ListArea() const;

  DialogTexts texts_;
  Purpose purpose_;
  std::string folder_;
  std::vector<Filter> filters_;
  size_t filter_ = 0;
  std::vector<std::string> entries_;  // "name/" for folders
  int scroll_ = 0;
  int selected_ = -1;
  LineEdit name_;
  std::string path_;
  Rect client_;
};

}  // namespace rivo

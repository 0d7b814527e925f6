#pragma once

#include <string>
#include <vector>

#include "ui/modal_dialog.h"
#include "platform/geometry.h"

namespace rivo {

// The bind address dialog: the user picks the local address every socket
// binds to. Cancel (the close cross) ends the program.
class CLoginDlg : public ModalDialog {
 public:
  // The area the dialog's own resource takes above the painted list.
  static constexpr Size kResource{400, 40};

  CLoginDlg(DialogTexts texts, std::vector<Ipv4> addresses, Colour selection,
            std::string version_label);

  // Takes line 1 (address) and line 2 (translation file) of "local.txt"; an
  // address the machine no longer has selects the first local address.
  void Start(const std::string& saved_address, const std::string& translation_file);

  Ipv4 chosen() const { return addresses_.empty() ? Ipv4() : addresses_[chosen_]; }
  const std::string& translation_file() const { return translation_file_; }
  Rect client() const { return client_; }
  Rect CloseBox() const;
  Rect AddressBox(size_t index) const;

 protected:
  void Place(Size client) override;
  void Paint(Painter& painter) override;
  std::optional<int> OnEvent(const InputEvent& event) override;

 private:
  DialogTexts texts_;
  std::vector<Ipv4> addresses_;
  Colour selection_;
  std::string version_label_;
  std::string translation_file_ = "language_ch.txt";
  size_t chosen_ = 0;
  Rect client_;
};

}  // namespace rivo

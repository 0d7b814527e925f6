#include "settings/kvm_screen.h"

#include "net/discovery.h"

namespace rivo {

int KvmScreen::ToolIcon(int k) const {
  if (k == 0) return 10;
  return k <= 8 ? 20 + k : -1;
}

std::string KvmScreen::ToolCaption(int k) const {
  if (k == 0) return context_.Tr("Scan Output");
  if (k <= 4) return ShapeCaption(1, k, "KVM");
  return k <= 8 ? ShapeCaption(2, k - 4, "KVM") : "";
}

void KvmScreen::OnToolPress(int k) {
  if (k == 0) context_.network.Scan(kOutputScan);
}

bool KvmScreen::ConfirmClear() { return context_.window.Ask("All KVM will be deleted!"); }

void KvmScreen::Clear() { context_.model.kvms.clear(); }

void KvmScreen::LayoutWorkArea(const ScreenFrame& /*frame*/) {
  SettingsRegions& r = regions_;
  int c = (r.right_list.left - r.left_list.right - 50) / 4;
  const int g = ((r.left_list.Height() - 5) / 2 - 40) / 2;
  if (g * 16 < c * 9) c = g * 16 / 9;
  r.work_area = Rect{r.left_list.right + 5, r.left_list.top, r.right_list.left - 5,
                     r.left_list.top + c * 18 / 16 + 40};
}

}  // namespace rivo

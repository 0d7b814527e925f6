#include "settings/transmit_screen.h"

#include "net/discovery.h"

namespace rivo {

void TransmitScreen::OnToolPress(int k) {
  if (k == 0) context_.network.Scan(kOutputScan);
}

}  // namespace rivo

// The tool row while a scan runs: the scan tools light up, and only they.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "screen_fixture.h"
#include "settings/input_screen.h"
#include "settings/kvm_screen.h"
#include "settings/panel_screen.h"
#include "settings/transmit_screen.h"
#include "settings/user_screen.h"

namespace rivo {
namespace {

class ScanToolTest : public SettingsScreenTest {
 protected:
  // The captions of the tools shown highlighted.
  std::vector<std::string> Lit() {
    std::vector<std::string> lit;
    for (const Tool& tool : current->Tools())
      if (tool.highlighted) lit.push_back(tool.caption);
    return lit;
  }
  // The design screen's selection, which the panel list chooses in.
  Selection selection;
};

TEST_F(ScanToolTest, OnlyTheScanToolsLightUpWhileAScanRuns) {
  network.scanning = true;
  Open<PanelScreen>(selection, std::make_unique<ClosedPageList>());
  EXPECT_EQ(Lit(), std::vector<std::string>{"Scan Output"});
  Open<KvmScreen>();
  EXPECT_EQ(Lit(), std::vector<std::string>{"Scan Output"});
  Open<InputScreen>();
  EXPECT_EQ(Lit(), std::vector<std::string>{"Scan Input"});
  Open<TransmitScreen>();
  EXPECT_EQ(Lit(), std::vector<std::string>{"Scan Output"});
  // The User screen has no scan: "New User" is no scan tool.
  Open<UserScreen>();
  EXPECT_TRUE(Lit().empty());
  network.scanning = false;
  Open<KvmScreen>();
  EXPECT_TRUE(Lit().empty());
}

}  // namespace
}  // namespace rivo

/*
 * Checks the English texts built for upload reports. DeliveryText names, for each kind of file in
 * a Delivery, the nodes that confirmed it. DesignNodesText lists absent nodes, each with the
 * design item that drives it.
 */
#include "net/report_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/model_builder.h"

namespace rivo {
namespace {

// Loopback addresses keep the expected texts short: Node(41) reads 127.0.0.41.
constexpr Ipv4 Node(uint32_t last) {
  return Ipv4::FromOctets(127, 0, 0, last);
}

TEST(ReportTexts, TheResultSaysWhoConfirmedWhichFiles) {
  const TranslationTable translation;
  const std::vector<Ipv4> panel = {Node(41)};
  const std::vector<Ipv4> wall = {Node(11), Node(12), Node(13), Node(41)};
  const std::vector<Ipv4> seats = {Node(21), Node(22)};
  struct Case {
    Delivery delivery;
    std::string text;
  };
  // Each Delivery lists its design-file, picture and seat-file nodes in that order. Equal design
  // and picture lists share one clause. The four-node list shows its first two addresses and "and
  // 2 more". An all-empty Delivery gives the no-file sentence.
  const Case cases[] = {
      {{panel, panel, {}}, "design file and pictures confirmed by 127.0.0.41"},
      {{wall, {}, seats},
       "design file confirmed by 127.0.0.11, 127.0.0.12 and 2 more; seat files confirmed by "
       "127.0.0.21, 127.0.0.22"},
      {{wall, panel, {}},
       "design file confirmed by 127.0.0.11, 127.0.0.12 and 2 more; pictures confirmed by "
       "127.0.0.41"},
      {{{}, {}, seats}, "seat files confirmed by 127.0.0.21, 127.0.0.22"},
      {{}, "no file to send: no node of the design takes one"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DeliveryText(translation, c.delivery), c.text);
}

TEST(ReportTexts, AbsentNodesAreNamedWithWhatTheyDrive) {
  const TranslationTable translation;
  DesignModel model;
  const int32_t slot = testing::AddItem(model, 0, ItemKind::kPanel);
  model.panels[static_cast<size_t>(slot)].name = "Hall";
  model.panels[static_cast<size_t>(slot)].cells[PanelItem::CellIndex(0, 0)].address = Node(11);
  KvmDef seat;
  seat.name = "Desk";
  seat.Screen(0, 0) = Node(21);
  model.kvms.push_back(seat);
  const std::vector<Ipv4> absent = {Node(11), Node(21), Node(99)};
  EXPECT_EQ(DesignNodesText(translation, model, absent),
            "127.0.0.11 (Hall), 127.0.0.21 (Desk), 127.0.0.99");
  // An empty list of absent nodes gives an empty text.
  EXPECT_EQ(DesignNodesText(translation, model, {}), "");
}

}  // namespace
}  // namespace rivo

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/design_model.h"
#include "model/translation.h"
#include "platform/code_page.h"

namespace rivo {

// The texts of a report in UTF-8: its captions through the translation
// table, as the window shows them, and the design's own texts from the
// workstation code page.
struct ReportLanguage {
  const TranslationTable& translation;
  const CodePage& code_page;

  std::string Tr(std::string_view english) const {
    return code_page.ToUtf8(translation.Translate(english));
  }
  std::string Utf8(std::string_view bytes) const { return code_page.ToUtf8(bytes); }
};

struct ReportColumn {
  std::string caption;
  int weight = 1;  // its share of the page's width
};

// A table of the report: a cell may hold several lines ("\n").
struct ReportTable {
  std::string title;
  std::vector<ReportColumn> columns;
  std::vector<std::vector<std::string>> rows;
};

// The distinct addresses of the nodes the design names: inputs, camera
// relays, the screens of walls and KVM seats.
size_t CountDesignNodes(const DesignModel& model);

// Every input with its streams (their multicast addresses and ports, as the
// plan gives them) and hot key.
ReportTable InputTable(const DesignModel& model, const ReportLanguage& language);
ReportTable SignalGroupTable(const DesignModel& model, const ReportLanguage& language);
ReportTable MultiInputTable(const DesignModel& model, const ReportLanguage& language);
// Users with their level and rights; never a password.
ReportTable UserTable(const DesignModel& model, const ReportLanguage& language);
// Every seat with its grid and the node of each screen.
ReportTable KvmSeatTable(const DesignModel& model, const ReportLanguage& language);
// Every picture the design names, with its size in `data_folder` (which
// ends in "/"), or that it is missing.
ReportTable PictureTable(const DesignModel& model, const std::string& data_folder,
                         const ReportLanguage& language);
// The dock positions of a wall, by dock.
ReportTable DockTable(const PanelItem& panel, const ReportLanguage& language);

}  // namespace rivo

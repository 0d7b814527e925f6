#pragma once

#include <memory>

#include "ui/screen.h"
#include "ui/side_page_list.h"

namespace rivo {

// The page list the design screen shows, for a screen beside it: the list
// of thumbnails with its header, and the page list's tab, without the
// operations bar, the rename and the splitter, which edit the pages.
std::unique_ptr<SidePageList> MakeSidePageList(ScreenContext& context);

}  // namespace rivo

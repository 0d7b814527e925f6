// The writers against files checked by eye once, and the readers against the
// writers: a design saved, loaded and saved again gives the same bytes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "golden_design.h"
#include "model/start_up_templates.h"
#include "platform/text_file.h"
#include "project/kvm_seat_file.h"
#include "project/page_files.h"
#include "project/project_file.h"
#include "support/model_builder.h"
#include "support/temp_dir.h"
#include "support/test_pictures.h"

namespace rivo {
namespace {

// Compares `actual` with a golden file; with RIVO_UPDATE_GOLDEN=1 in the
// environment the golden file is rewritten instead (then read it by eye).
void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::string path = std::string(RIVO_GOLDEN_DIR) + "/" + name;
  if (const char* update = std::getenv("RIVO_UPDATE_GOLDEN"); update && *update == '1') {
    std::ofstream(path, std::ios::binary) << actual;
  }
  auto expected = ReadFileBytes(path);
  ASSERT_TRUE(expected) << path;
  EXPECT_EQ(actual, *expected) << "differs from " << path;
}

class GoldenFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"backdrop.png", "pressed.png", "login.jpg"}) {
      testing::WriteSolidPicture(data.File(name), 8, 8, *PictureFormatOfName(name));
    }
    Reset(model);
    testing::AddGoldenNodes(nodes);
    testing::BuildGoldenDesign(model);
  }
  void Reset(DesignModel& design) {
    ApplyStartUpTemplates(design.templates, settings, translation);
    ClearDesign(design);
    ClearInstallation(design);
  }

  testing::TempDir data;
  TranslationTable translation;
  UiSettings settings;
  NodeTable nodes;
  CodePage code_page{"CP936"};
  ProjectEnv env{translation, settings, nodes, code_page, data.path()};
  DesignModel model;
};

TEST_F(GoldenFiles, ProjectFileIsWrittenAsExpectedAndReadBackUnchanged) {
  PrepareDesignForSave(model, env);
  const std::string text = ProjectText(model, env);
  ExpectGolden("design.txt", text);

  DesignModel loaded;
  Reset(loaded);
  ReadReport report;
  LoadProjectLines(*ReadTextLines(std::string(RIVO_GOLDEN_DIR) + "/design.txt"), loaded, env,
                   report);
  EXPECT_EQ(report.Total(), 0);
  EXPECT_TRUE(report.notes.empty()) << "no line of what the designer writes is ignored";
  EXPECT_EQ(ProjectText(loaded, env), text) << "as read, before anything is settled again";
  PrepareDesignForSave(loaded, env);
  EXPECT_EQ(ProjectText(loaded, env), text);
}

// Publish saves the copy it sends, which is prepared already: preparing it
// again changes nothing, and the design itself is left as it was.
TEST_F(GoldenFiles, APreparedDesignSavesAsTheDesignDoes) {
  const DesignModel before = model;
  ASSERT_TRUE(SaveDesign(data.File("design.txt"), model, env));
  ASSERT_TRUE(SaveDesign(data.File("prepared.txt"), PreparedForSave(model, env), env));
  EXPECT_EQ(data.Read("prepared.txt"), data.Read("design.txt"));
  ExpectGolden("design.txt", data.Read("design.txt"));
  EXPECT_TRUE(model == before) << "saving prepares a copy";
}

TEST_F(GoldenFiles, KvmSeatFile) {
  PrepareDesignForSave(model, env);  // snapshot addresses are planned on save
  ExpectGolden("kvm_seat.txt", KvmSeatText(model, env, 0));
}

TEST_F(GoldenFiles, ItemFilesOfGroups) {
  PrepareDesignForSave(model, env);
  // Group 5 holds a button and group 4 (a text and a rectangle).
  ASSERT_TRUE(ExportItems(data.File("nested.itm"), model, env, 1, testing::GroupOf(5)));
  ExpectGolden("nested_group.itm", data.Read("nested.itm"));
  // Group 1 is the wall's: the panel with its title and tool bar.
  ASSERT_TRUE(ExportItems(data.File("wall.itm"), model, env, 1, testing::GroupOf(1)));
  ExpectGolden("wall_group.itm", data.Read("wall.itm"));
}

}  // namespace
}  // namespace rivo

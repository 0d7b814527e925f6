#include "app/project_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/save_then_exit.h"
#include "app/start_up.h"
#include "support/temp_dir.h"

namespace rivo {
namespace {

constexpr const char* kProject =
    "Encrypt=1\nInNodes{\n10.0.0.1-0,cam,udp://224.168.0.1:1,udp://224.168.0.1:2,224.169.0.1:3\n}\n"
    "UI{\nBkRect{\nMode=3\nPic=here.png\nLayer=0\n}\nBkRect{\nMode=3\nPic=gone.png\nLayer=1\n}\n"
    "Page{\nID=1\nText{\nLayer=0\nLinkLayer=1\n}\nButton{\nLayer=1\nLinkLayer=5000\n}\n}\n}\n"
    "User{\nName=op\n}\nKVM{\nScale=1x1\n}\n";

TEST(ProjectCommands, CheckSummarisesADesign) {
  testing::TempDir home;
  std::filesystem::create_directory(home.File("data"));
  home.Write("data/here.png", "not really a picture");
  const std::string file = home.Write("design.txt", kProject);
  std::ostringstream out, err;
  ASSERT_EQ(RunCheck(home.path(), file, out, err), 0) << err.str();
  const std::string text = out.str();
  for (const char* line :
       {"Pages: 2\n", "Items: Rectangle 2, Text 1, Button 1, Slider 0", "Inputs: 1\n", "Users: 2\n",
        "KVM seats: 1\n", "  gone.png: missing\n", "  here.png: unreadable\n", "Left out: 1\n",
        "  linked layers outside the draw list: 1\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  EXPECT_FALSE(home.Exists("set.txt")) << "checking touches nothing";
  EXPECT_EQ(home.Read("data/here.png"), "not really a picture");
}

TEST(ProjectCommands, UnreadableInputFailsWithOneLine) {
  testing::TempDir home;
  std::ostringstream out, err;
  EXPECT_EQ(RunCheck(home.path(), home.File("nope.txt"), out, err), 1);
  EXPECT_EQ(err.str(), "rivo-designer: cannot read project file " + home.File("nope.txt") + "\n");
  err.str("");
  EXPECT_EQ(RunResave(home.path(), home.path(), home.File("out.txt"), out, err), 1);
  EXPECT_EQ(err.str(), "rivo-designer: cannot read project file " + home.path() + "\n");
  EXPECT_FALSE(home.Exists("out.txt"));
}

TEST(ProjectCommands, ResaveWritesWhatThePanelsGet) {
  testing::TempDir home;
  const std::string in = home.Write("in.txt", kProject);
  std::ostringstream out, err;
  ASSERT_EQ(RunResave(home.path(), in, home.File("out.txt"), out, err), 0);
  const std::string saved = home.Read("out.txt");
  EXPECT_EQ(saved.rfind("Encrypt=1\r\nTransmitNodes{\r\n}\r\nInNodes{\r\n", 0), 0u);
  EXPECT_NE(saved.find("User{\r\nName=admin\r\n"), std::string::npos);
  EXPECT_NE(err.str().find("picture gone.png"), std::string::npos);
}

TEST(WorkingProject, AnUnreadableOneIsKeptAsideBeforeSaving) {
  testing::TempDir home;
  std::filesystem::create_directories(home.File("data/local_config.txt"));  // not a file
  Workspace workspace(home.path());
  PrepareWorkspace(workspace, 0);
  EXPECT_TRUE(workspace.project_unreadable);
  ASSERT_TRUE(SaveThenExitFiles(workspace, 300).empty());
  EXPECT_TRUE(std::filesystem::is_directory(home.File("data/local_config.txt.unreadable")));
  EXPECT_TRUE(std::filesystem::is_regular_file(home.File("data/local_config.txt")));
}

TEST(WorkingProject, TheDesignSurvivesARestart) {
  testing::TempDir home;
  std::filesystem::create_directory(home.File("data"));
  home.Write("data/local_config.txt", kProject);
  {
    Workspace workspace(home.path());
    PrepareWorkspace(workspace, 0);
    EXPECT_EQ(workspace.model->users.size(), 2u);
    workspace.model->ui.system_buttons = 3;
    ASSERT_TRUE(SaveThenExitFiles(workspace, 300).empty());
  }
  EXPECT_EQ(home.Read("data/local_config.txt.bak"), kProject);
  Workspace again(home.path());
  PrepareWorkspace(again, 0);
  EXPECT_EQ(again.model->ui.system_buttons, 3);
  EXPECT_EQ(again.model->inputs.size(), 1u);
}

}  // namespace
}  // namespace rivo

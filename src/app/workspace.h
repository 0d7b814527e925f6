#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/design_model.h"
#include "model/node_table.h"
#include "model/translation.h"
#include "model/ui_settings.h"
#include "platform/code_page.h"
#include "project/item_io.h"

namespace rivo {

class Picture;

// The folders of a workspace, each ending in "/".
struct WorkspacePaths {
  explicit WorkspacePaths(const std::string& program_folder);

  std::string program;   // "set.txt", "local.txt", the translation file, the logo
  std::string pictures;  // program + "pic/": the tool icons
  std::string data;      // program + "data/": the project, its pictures, system icons

  std::string ProgramFile(std::string_view name) const { return program + std::string(name); }
  std::string DataFile(std::string_view name) const { return data + std::string(name); }
};

inline constexpr size_t kToolIconCount = 33;
inline constexpr size_t kSystemIconCount = 10;

// Everything the program holds for one run: paths, settings, translation,
// the design and the discovered nodes. Tests build as many as they like.
struct Workspace {
  explicit Workspace(const std::string& program_folder);
  ~Workspace();

  WorkspacePaths paths;
  // Where picture names resolve: the picture folder while the tool icons
  // load, the data folder from then on.
  std::string base_path;
  // Where the commands read the icons and the translation file the program
  // folder lacks: the files the program ships with. Empty for the designer,
  // which copies them in instead.
  std::string fallback_folder;
  std::unique_ptr<CodePage> code_page;
  UiSettings settings;
  TranslationTable translation;
  std::string translation_file = "language_ch.txt";
  std::string version_label;
  // The machine's IPv4 addresses and the one every socket binds to.
  std::vector<Ipv4> local_addresses;
  Ipv4 bind_address = Ipv4::FromOctets(127, 0, 0, 1);
  // A run without a network (a script replayed without --bind): the
  // window's network session opens no socket, so it sends nothing and no
  // scan ever finds a node.
  bool offline = false;
  std::shared_ptr<const Picture> logo;  // null when there is none
  std::array<BkRect, kToolIconCount> tool_icons;
  std::array<BkRect, kSystemIconCount> system_icons;
  std::unique_ptr<DesignModel> model;
  std::unique_ptr<NodeTable> nodes;
  // Lines worth telling the user about start-up (a refused name, an unknown
  // code page); nothing here stops the program.
  std::vector<std::string> notes;

  // The working project file existed at start-up but could not be read; it
  // is kept aside before the design is saved over it.
  bool project_unreadable = false;

  std::string Translate(std::string_view text) const { return translation.Translate(text); }
  // A file error as a result message's detail: translated, in the code page.
  std::string Shown(const FileError& error) const {
    return ShownFileError(error, translation, *code_page);
  }
  std::string ProjectPath() const;
  // What the project file code needs of this workspace.
  ProjectEnv ProjectEnvironment() const;
  bool HasLogo() const;
};

}  // namespace rivo

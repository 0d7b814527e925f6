#pragma once

#include <string>
#include <vector>

#include "model/design_model.h"
#include "model/node_table.h"
#include "model/ui_settings.h"
#include "net/ack_receiver.h"
#include "net/transfer_view.h"
#include "net/upload.h"
#include "platform/code_page.h"
#include "project/item_io.h"

namespace rivo {

// What publishing works with.
struct PublishContext {
  DesignModel& model;
  NodeTable& nodes;
  ProjectEnv project;  // translation, settings, nodes, code page, data folder
  std::string interface_face;  // UTF-8; the KVM list pictures' face
  Ipv4 bind;
  AckReceiver& acks;
  TransferView& view;
};

enum class PublishOutcome { kCancelled, kSucceeded, kFailed };

// Publishes the design: every discovered node is reset and given its role
// (video wall cell, KVM seat, matrix output, control panel, camera relay),
// the design file and its pictures go to the nodes that run the interface,
// every KVM seat gets its configuration, list pictures and background, the
// clones and camera multiviews are set up, and the input streams come back
// on. Asks first (a reused hotkey, colliding stream addresses, the overwrite
// warning); ends with "Upload sucessed." or "Upload failed!".
PublishOutcome Publish(PublishContext& context);

// The background picture jobs of every seat that is not skipped: one picture
// per screen when the seat spreads its picture over its screens, else one
// picture for all its screens. The pictures are written to the data folder.
std::vector<UploadJob> KvmBackgroundJobs(const DesignModel& model, const std::string& data_folder,
                                         const CodePage& code_page);

}  // namespace rivo

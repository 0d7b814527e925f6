/*
 * Runs a dialog's own event loop over the main window's host. DoModal places the dialog, then
 * paints it over a copy of the background on render-timer ticks. It reads events until OnEvent
 * answers, the host runs out of events, or a close or terminate request arrives. EndRequestMessage
 * turns such a request into a message posted back. Posted messages met in the meantime are held
 * and posted again after the loop.
 */
#include "ui/modal_dialog.h"

#include <cstring>
#include <vector>

#include "model/translation.h"
#include "platform/code_page.h"

namespace rivo {

std::string DialogTexts::Tr(std::string_view english) const {
  return code_page.ToUtf8(translation.Translate(english));
}

std::optional<int> EndRequestMessage(const InputEvent& event) {
  if (event.type == EventType::kClose) return kPostedCloseRequest;
  if (event.type == EventType::kTerminate) return kPostedTerminateRequest;
  return std::nullopt;
}

int ModalDialog::DoModal(Host& host, const Surface& background) {
  Place(host.ClientSize());
  Surface frame(background.width(), background.height(), background.scale());
  RepaintTracker repaint;
  auto present = [&]() {
    std::memcpy(
        frame.pixels(), background.pixels(),
        static_cast<size_t>(background.stride()) * static_cast<size_t>(background.height()));
    Painter painter(frame, paint_caches_);
    Paint(painter);
    host.Present(frame);
    repaint.Presented(false);
  };
  host.SetTextInput(WantsTextInput());
  // Cleared before the loop so that a HandBack from an earlier run does not put back the event
  // that ends this one.
  hand_back_ = false;
  present();
  const ShownTargets shown(host, *this);
  InputEvent event;
  int result = kDialogCancel;
  // Messages for the main window (answers waiting from a scan) are handed
  // back to it once the dialog is done, never lost.
  std::vector<int> deferred;
  while (true) {
    // A host with no more events ends the loop, and the result stays kDialogCancel.
    if (!host.NextEvent(event)) break;
    if (const std::optional<int> end = EndRequestMessage(event)) {
      host.Post(*end);
      break;
    }
    if (event.type == EventType::kTimer) {
      if (event.id == kRenderTimer && repaint.Due()) present();
      continue;
    }
    if (event.type == EventType::kPosted) {
      deferred.push_back(event.id);
      continue;
    }
    if (auto answer = OnEvent(event)) {
      result = *answer;
      if (hand_back_) host.PutBack(event);
      break;
    }
    repaint.Saw(event);
  }
  host.SetTextInput(false);
  for (int id : deferred) host.Post(id);
  return result;
}

}  // namespace rivo

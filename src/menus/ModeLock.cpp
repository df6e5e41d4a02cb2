/*
 * Tells a player who presses a locked mode's button which stage opens it: the press handler asks
 * locked() and stage() at press time, then logs the reason and shows it in a popup.
 */
#include "menus/ModeLock.h"

#include <utility>

#include "core/UIPopup.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIEventListener.h"

std::string ModeLock::Reason(int stage) { return Strings::COMPLETE_STAGE.str() + std::to_string(stage); }

void ModeLock::Explain(const Text& mode, int stage) {
  Engine::Debug::Log("locked mode pressed: " + mode.str() + ": " + Reason(stage), "ModeLock");
  if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance())
    popup->Message(Reason(stage), Strings::POPUP_OK.str(), nullptr, mode.str());
}

void ModeLock::ExplainOnPress(Engine::GameObject& button, const Text& mode, std::function<bool()> locked,
                              std::function<int()> stage) {
  // The handler holds the mode's text by reference, so that Text must outlive the button's
  // listener.
  Engine::UIEventListener::Get(&button)->onClick.Add(
      [&mode, locked = std::move(locked), stage = std::move(stage)](Engine::GameObject*) {
        if (locked()) Explain(mode, stage());
      });
}

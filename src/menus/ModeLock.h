#pragma once

#include <functional>
#include <string>

class Text;
namespace Engine {
class GameObject;
}

// A game mode's button while the mode is locked: the button stays disabled, and a press on it says
// which stage opens the mode, in the words of the locked button's caption ("Complete Stage 5").
class ModeLock {
 public:
  static std::string Reason(int stage);
  // The message popup titled with the mode's name (a text-store field, read when shown).
  static void Explain(const Text& mode, int stage);
  // A press on `button` explains while `locked()` holds; the disabled button would take none.
  static void ExplainOnPress(Engine::GameObject& button, const Text& mode, std::function<bool()> locked,
                             std::function<int()> stage);
};

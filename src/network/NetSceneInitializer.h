#pragma once

#include <string>

#include "platform/base/Color.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class SpriteText;
}

// The controller of a networked match scene (the networked twin of SceneInitializer), as far as
// the networked units and skills need it: the one instance, the scene-wide match-over flag, and
// the short feedback messages over the match.
class NetSceneInitializer : public Engine::Behaviour {
 public:
  static constexpr float kMessageSeconds = 3;
  static inline Engine::Ref<NetSceneInitializer> instance;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Upper case, opaque white unless a colour is given; it starts fading 3 s later (earlier hides
  // are not cancelled).
  void ShowMessage(std::string Message);
  void ShowMessage(const std::string& Message, Engine::Color MessageColor);
  void HideMessage() { HideMessage(false); }
  void HideMessage(bool HideImmediatly);
  void OnTimeOver() { matchOver = true; }
  void OnMatchOver() { matchOver = true; }

  bool bInstance = false;
  bool matchOver = false;
  Engine::Ref<Engine::SpriteText> feedbackMessagesLabel;
  float messageAlpha = 0;
  bool hideMessage = false;
  Engine::Color messageColor = Engine::Color::white();
};

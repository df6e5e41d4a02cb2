#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

// The logo scene: shows the logo after 1 s and loads "SplashScene" 2.5 s later.
class LoadSplash : public Engine::Behaviour {
 public:
  static constexpr const char* kSplashScene = "SplashScene";
  static constexpr float kLogoDelay = 1.0f;
  static constexpr float kLogoSeconds = 2.5f;

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;

  void SetBrightmarchLogo();
  void StartLoadSplash();

  // The logo's object; hidden until SetBrightmarchLogo.
  Engine::Ref<Engine::GameObject> logoRenderer;
};

#pragma once

#include "platform/engine/Behaviour.h"

// Components of retired social-network and cross-promotion services: they keep their objects
// across scenes and do nothing else, so scene data and buttons naming them keep working.

class FacebookPlugin : public Engine::Behaviour {
 public:
  void Awake() override;
  void FacebookLogin() {}
  void FacebookPost() {}
};

class TwitterPlugin : public Engine::Behaviour {
 public:
  void Awake() override;
  void TwitterLogin() {}
  void TwitterPost() {}
};

class IddictionManager : public Engine::Behaviour {
 public:
  static IddictionManager* instance();
  void Awake() override;
  void OnDestroy() override;
  void StartMe() {}
  void DisplayPoromotion() {}

  bool isStarted = false;
};

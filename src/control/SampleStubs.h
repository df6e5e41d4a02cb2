#pragma once

#include "platform/base/Color.h"
#include "platform/engine/Behaviour.h"

// Test and frame-rate stubs that older scenes carried. They do what their one line says and no
// more; the empty ones stay empty.

// `Click` starts the advertising service; placed in no scene.
class TestBlank : public Engine::Behaviour {
 public:
  void Click();
  void Click2() {}
};

// The frame rate it names is not set.
class TargetFrameRate : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  int frameRate = 60;
};

class HUDFPS : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  float updateInterval = 0.5f;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  float fps = 0;
  bool format = false;
};

class FPSCounter : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  float updateInterval = 0.5f;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
};

class GUITextColor : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  Engine::Color textColor{1, 1, 1, 1};
};

class MenuAd : public Engine::Behaviour {};
class MinionCheat : public Engine::Behaviour {};
class NameToID : public Engine::Behaviour {};
class TrackMouseMovement : public Engine::Behaviour {};
class ExportTexture : public Engine::Behaviour {};

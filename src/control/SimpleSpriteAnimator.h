#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Material;
class RenderComponent;
class Transform;
}

// A flip-book on a mesh: steps the main texture's offset over a sheet of tiles (left to right,
// then down; row 0 on top). "Activate" restarts it from frame 0 and shows the renderer,
// "Deactivate" and "Stop" reset it and hide the renderer. After `timesToPlay` runs (0 or less:
// forever) it hides, or with `clampForever` holds the end frame.
class SimpleSpriteAnimator : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  virtual void Activate();
  virtual void Deactivate();
  virtual void Stop() { Deactivate(); }
  virtual void SetMaterial(Engine::Material* material);

  int uvAnimationTileX = 24;
  int uvAnimationTileY = 1;
  bool setSizeUsingUV = false;
  bool setSpriteRegion = false;
  Engine::Rect pixelSpriteRegion;
  float framesPerSecond = 10;
  int timesToPlay = 0;
  float indexFloat = 0;
  int index = 0;
  int totalFrames = 15;
  int times = 0;
  int lastIndex = 0;
  bool isActive = false;
  bool isBillboard = false;
  bool sharedMaterial = true;
  bool playReverse = false;
  bool clampForever = false;
  // In UV units, y being the region's top edge.
  Engine::Rect spriteRegion{0, 1, 1, 1};
  Engine::Vector2 size{1, 1};
  Engine::Material* thisMaterial = nullptr;
  Engine::Ref<Engine::Transform> thisHolder;
  Engine::Ref<Engine::RenderComponent> thisRenderer;
  Engine::Ref<Engine::Transform> lookAtTarget;
  float lastDeltaTime = 0;
  bool dontPause = false;

 private:
  float TimeStep();
  // Moves the frame on by `step` seconds; false when the animator went inactive.
  bool Advance(float step);
  bool FinishRun();
  void ShowFrame();
  void Restart(bool shown);
};

#pragma once

#include <string>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/render/Texture.h"

namespace Engine {
class Transform;
class UITexture;
}

// A third-person camera over the shoulder of `player`, turned by the mouse, kept out of walls by
// a ray and aiming `aimTarget` where the view meets the world. It holds still while the game is
// paused. While the game runs, `reticle` shows at the screen's centre over everything. Left from a
// sample: the match camera is the input control's.
class ShooterGameCamera : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  std::string findPlayerByTag;
  Engine::Ref<Engine::Transform> player;
  Engine::Ref<Engine::Transform> aimTarget;
  float smoothingTime = 0.5f;
  Engine::Vector3 pivotOffset{1.3f, 0.4f, 0};
  Engine::Vector3 camOffset{0, 0.7f, -2.4f};
  Engine::Vector3 closeOffset{0.35f, 1.7f, 0};
  float horizontalAimingSpeed = 270;
  float verticalAimingSpeed = 270;
  float maxVerticalAngle = 80;
  float minVerticalAngle = -80;
  float mouseSensitivity = 0.1f;
  Engine::TexturePtr reticle;
  float angleH = 0;
  float angleV = 0;
  Engine::Ref<Engine::Transform> cam;
  float maxCamDist = 1;
  int32_t mask = 0;
  Engine::Vector3 smoothPlayerPos;

 private:
  bool FindPlayer();
  // Shows the reticle while game time runs, hides it while time stands still.
  void ShowReticle();
  void HideReticle();
  void Follow(float dt);
  void Aim();

  std::string reticlePath_;
  Engine::Ref<Engine::UITexture> reticleWidget_;
};

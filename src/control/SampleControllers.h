#pragma once

#include <string>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace Engine {
class CharacterMotor;
class Transform;
}

// Controllers left from engine samples; no scene of the game places them.

// Swaps its object for `deadReplacement` once, pose and velocity carried over part by part, and
// points the shooter camera at the copy's `cameraTargetPath`.
class RagdollInstantiator : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Update() override;

  Engine::TemplateRef deadReplacement;
  std::string cameraTargetPath;

 private:
  static void CopyPose(Engine::Transform* from, Engine::Transform* to, Engine::Vector3 velocity);
};

enum class Axes { MouseXandY = 0, MouseX = 1, MouseY = 2 };

template <>
struct Engine::EnumNames<Axes> {
  static constexpr std::pair<std::string_view, Axes> values[] = {
      {"MouseXandY", Axes::MouseXandY}, {"MouseX", Axes::MouseX}, {"MouseY", Axes::MouseY}};
};

// A free-flying camera: "Vertical" and "Horizontal" move it, the mouse turns it.
class GhostCameraController : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void Update() override;
  static float ClampAngle(float angle, float min, float max);

  Axes axis = Axes::MouseXandY;
  float sensitivityX = 15;
  float sensitivityY = 15;
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -60;
  float maximumY = 60;
  float rotationX = 0;
  float rotationY = 0;
  float lookSpeed = 2;
};

// Turns the input axes into the wanted direction of a character motor, relative to the camera.
class PlatformCharacterController : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void Update() override;

  Engine::Ref<Engine::CharacterMotor> motor;
  float walkMultiplier = 0.5f;
  bool defaultIsWalk = false;
};

// Mixes a character's clips by the way it moved since the last frame. The stepping clips play on a
// layer under the rest, so an upper-body throw plays over a run instead of replacing it: a
// cross-fade fades out only the clips of its own layer.
class AnimationController : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void Update() override;
  void Throw();

  // The layer of a clip of the demo: -1 for standing and stepping, 0 for the rest.
  static int LayerOf(const std::string& clip);
  // Where the upper-body copy of "Throw" is mixed from, downward.
  static constexpr const char* kUpperBodyRoot = "Armature.001/Mover/SpineRoot";

  Engine::Ref<Engine::Transform> character;
  Engine::Vector3 prevPos;

 private:
  void CrossFadeInLayer(const std::string& clip, float fadeLength);

  std::string lowerClip_;  // the clip layer -1 fades to
  std::string upperClip_;  // the clip layer 0 fades to
};

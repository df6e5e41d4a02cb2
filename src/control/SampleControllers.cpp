/*
 * Controllers for a demo character: one replaces it with a ragdoll, one flies a camera, one turns
 * input into motor movement, and one picks animation clips from how far the character moved. They
 * share no state and meet only through the engine, such as the main camera, the motor and the
 * animation component. Movement and animation are linked by the character's position alone, so the
 * clips follow whatever moves it.
 */
#include "control/SampleControllers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "control/ShooterGameCamera.h"
#include "platform/animation/Animation.h"
#include "platform/base/Log.h"
#include "platform/base/Quaternion.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Camera.h"

void RagdollInstantiator::Reflect(Engine::Reflector& r) {
  r.Field("deadReplacement", deadReplacement);
  r.Field("cameraTargetPath", cameraTargetPath);
}

// There is no trigger condition: the swap happens at the first update that has a template. To
// delay it, keep the component disabled or the template unset.
void RagdollInstantiator::Update() {
  if (!deadReplacement) return;
  Engine::GameObject* copy =
      Engine::Object::Instantiate(deadReplacement.get(), transform()->position(), transform()->rotation());
  if (!copy) return;
  const auto* body = GetComponent<Engine::Rigidbody>();
  CopyPose(transform(), copy->transform(), body ? body->velocity : Engine::Vector3{});
  // Comes after the pose is copied and ends the updates of this object; left active, it would
  // spawn another copy at every update.
  gameObject()->SetActive(false);
  Engine::Camera* camera = Engine::Camera::main();
  auto* follow = camera ? camera->GetComponent<ShooterGameCamera>() : nullptr;
  // The path is looked up in the copy, so the camera follows the ragdoll and not the object just
  // switched off. If the path or the follow camera is missing, the camera is left alone.
  Engine::Transform* target = copy->transform()->Find(cameraTargetPath);
  if (follow && target) follow->player = target;
}

// Walks both hierarchies together, pairing children by name; a child of the copy with no namesake
// keeps the template's pose, and so does everything below it. A parent is placed before its
// children because moving it carries them along. Every body found gets the same starting velocity.
void RagdollInstantiator::CopyPose(Engine::Transform* from, Engine::Transform* to, Engine::Vector3 velocity) {
  to->SetPosition(from->position());
  to->SetRotation(from->rotation());
  if (auto* body = to->GetComponent<Engine::Rigidbody>()) {
    body->velocity = velocity;
    body->useGravity = true;
  }
  for (Engine::Transform* child : to->children()) {
    if (Engine::Transform* source = from->Find(child->gameObject()->name())) CopyPose(source, child, velocity);
  }
}

void GhostCameraController::Reflect(Engine::Reflector& r) {
  r.Field("axis", axis);
  r.Field("sensitivityX", sensitivityX);
  r.Field("sensitivityY", sensitivityY);
  r.Field("minimumX", minimumX);
  r.Field("maximumX", maximumX);
  r.Field("minimumY", minimumY);
  r.Field("maximumY", maximumY);
  r.Field("lookSpeed", lookSpeed);
}

void GhostCameraController::Start() {
  // Keeps physics from turning the object, since Update sets its rotation from the mouse.
  if (auto* body = GetComponent<Engine::Rigidbody>()) body->freezeRotation = true;
}

// Takes off at most one full turn before clamping: 370 becomes 10, while -725 becomes -365 and
// then the lower limit.
float GhostCameraController::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

void GhostCameraController::Update() {
  // Read before the mouse is applied, so this update's movement uses the previous facing.
  const Engine::Quaternion facing = transform()->localRotation();
  const Engine::Vector3 move = facing * Engine::Vector3{Engine::Input::GetAxis("Horizontal"), 0,
                                                         Engine::Input::GetAxis("Vertical")};
  transform()->SetLocalPosition(transform()->localPosition() + move * (lookSpeed * Engine::Time::deltaTime()));
  // The angles add up in fields and are never read back from the transform, so a rotation set
  // elsewhere is overwritten at the next update.
  if (axis != Axes::MouseY) rotationX += Engine::Input::GetAxis("Mouse X") * sensitivityX;
  if (axis != Axes::MouseX) rotationY += Engine::Input::GetAxis("Mouse Y") * sensitivityY;
  rotationX = ClampAngle(rotationX, minimumX, maximumX);
  rotationY = ClampAngle(rotationY, minimumY, maximumY);
  // The right-hand factor applies first: pitch about the object's own side axis, then yaw about
  // the parent's up axis. Swapping them would make the view roll when both angles are set.
  transform()->SetLocalRotation(Engine::Quaternion::AngleAxis(rotationX, Engine::Vector3::up()) *
                                Engine::Quaternion::AngleAxis(rotationY, Engine::Vector3::left()));
}

void PlatformCharacterController::Reflect(Engine::Reflector& r) {
  r.Field("walkMultiplier", walkMultiplier);
  r.Field("defaultIsWalk", defaultIsWalk);
}

void PlatformCharacterController::Start() {
  motor = GetComponent<Engine::CharacterMotor>();
  if (!motor) Engine::Debug::Log("Motor is null!!");
}

void PlatformCharacterController::Update() {
  if (!motor) return;
  Engine::Vector3 direction{Engine::Input::GetAxis("Horizontal"), Engine::Input::GetAxis("Vertical"), 0};
  float length = direction.magnitude();
  if (length > 0) {
    direction = direction / length;
    // Limits diagonals: input (1, 1) has length 1.41 and counts as 1, so it is no faster than a
    // single axis.
    length = std::min(1.0f, length);
    // The direction has unit length here, so half strength gives 0.25 and full strength stays 1.
    direction = direction * (length * length);  // squared strength: fine control near the centre
  }
  Engine::Camera* camera = Engine::Camera::main();
  if (camera) direction = camera->transform()->rotation() * direction;
  // From the camera's view onto the character's up axis, in the character's own frame.
  const Engine::Quaternion onto =
      Engine::Quaternion::FromToRotation(camera ? -camera->transform()->forward() : Engine::Vector3::back(),
                                         transform()->up());
  // The inverse has to come last, because the camera and up-axis turns work in world space and the
  // motor is given a local direction.
  direction = Engine::Quaternion::Inverse(transform()->rotation()) * (onto * direction);
  const bool shift = Engine::Input::GetKey(Engine::KeyCode::LeftShift) || Engine::Input::GetKey(Engine::KeyCode::RightShift);
  // Shift reverses the default: with defaultIsWalk set, the multiplier applies until shift is
  // held; otherwise it applies only while shift is held.
  if (shift != defaultIsWalk) direction = direction * walkMultiplier;
  motor->inputMoveDirection = direction;
}

void AnimationController::Reflect(Engine::Reflector& r) { r.Field("character", character); }

namespace {

// Every clip the demo plays; its clips are named by the demo, and only these are switched.
constexpr std::array<const char*, 7> kDemoClips = {"StandCraze", "Run", "StepLeft", "StepRight",
                                                   "JumpWave", "Throw", "ThrowUpperBody"};

bool PlaysOnce(const std::string& clip) { return clip == "JumpWave" || clip == "Throw" || clip == "ThrowUpperBody"; }

}  // namespace

// Movement clips sit on layer -1 and everything else on 0. The layers fade separately, so a throw
// does not fade out the run beneath it.
int AnimationController::LayerOf(const std::string& clip) {
  return clip == "StandCraze" || clip == "Run" || clip == "StepLeft" || clip == "StepRight" ? -1 : 0;
}

void AnimationController::Start() {
  auto* clips = GetComponent<Engine::Animation>();
  if (!clips) return;
  // Clips carry no bone curves, so the copy mixed from kUpperBodyRoot down is the whole clip.
  if (Engine::AnimationState* thrown = clips->GetState("Throw")) {
    // Works on a copy, so the original "Throw" clip keeps its name and stays available.
    Engine::AnimationClip upper = thrown->clip();
    upper.name = "ThrowUpperBody";
    clips->AddClip(upper);
  }
  // Runs after the upper-body copy is added, so that clip also gets its play-once setting. Clips
  // the object lacks are skipped.
  for (const char* name : kDemoClips) {
    const Engine::AnimationClip* clip = clips->GetClip(name);
    if (!clip) continue;
    Engine::AnimationClip wrapped = *clip;
    wrapped.loop = !PlaysOnce(name);
    clips->AddClip(wrapped);
  }
  clips->Stop();
}

// A cross-fade that fades out only the playing clips of the clip's own layer. Asked again for the
// clip it already fades to, it leaves the fades running.
void AnimationController::CrossFadeInLayer(const std::string& clip, float fadeLength) {
  auto* clips = GetComponent<Engine::Animation>();
  if (!clips || !clips->GetState(clip)) return;
  const int layer = LayerOf(clip);
  // Each layer remembers its own latest clip; a single shared field would make a throw look like a
  // change of movement clip.
  std::string& current = layer < 0 ? lowerClip_ : upperClip_;
  if (current == clip && clips->IsPlaying(clip)) return;
  current = clip;
  for (const char* other : kDemoClips) {
    // Tests what is really playing, not just the remembered clip, so one still fading from an
    // earlier change is faded out too.
    if (other != clip && LayerOf(other) == layer && clips->IsPlaying(other)) clips->Blend(other, 0, fadeLength);
  }
  clips->Blend(clip, 1, fadeLength);
}

void AnimationController::Update() {
  auto* clips = GetComponent<Engine::Animation>();
  if (!clips || !character) return;
  // This is distance per update, not speed: the 0.01 threshold equals 0.6 units a second at 60
  // updates a second, and 0.3 at 30.
  const Engine::Vector3 d = character->position() - prevPos;
  prevPos = character->position();
  const float forward = Engine::Vector3::Dot(d, character->forward());
  const float sideways = Engine::Vector3::Dot(d, character->right());
  // Forward movement is tested first, so a diagonal plays the run and side steps appear only when
  // there is almost no forward motion.
  if (std::abs(forward) > 0.01f) {
    CrossFadeInLayer("Run", 0.3f);
    // Moving backward plays the same run clip in reverse. The speed is set at every such update
    // because the fade may already be running when the direction flips.
    if (Engine::AnimationState* run = clips->GetState("Run")) run->speed = forward > 0 ? 1.0f : -1.0f;
  } else if (sideways < -0.01f) {
    CrossFadeInLayer("StepLeft", 0.3f);
  } else if (sideways > 0.01f) {
    CrossFadeInLayer("StepRight", 0.3f);
  } else {
    CrossFadeInLayer("StandCraze", 0.3f);
  }
}

// A call during a running throw changes nothing; once the clip has ended, the next call starts it
// again.
void AnimationController::Throw() { CrossFadeInLayer("ThrowUpperBody", 0.1f); }

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Quaternion.h"
#include "platform/base/Vector.h"
#include "platform/engine/Ref.h"

namespace Engine {
class AudioSource;
class GameObject;
class RenderComponent;
class Transform;
}  // namespace Engine

// What every skill script does to its effect objects, sounds and timers, whichever skill framework
// it plays on: the single-player scripts and their networked twins both build on it.
struct EffectKit {
  // Shows an effect object (its renderer on, "Activate" sent), or with `hierarchy` every object
  // below it too; Hide turns the renderers off and sends "Deactivate".
  static void ShowEffect(Engine::GameObject* effect, bool hierarchy = false);
  static void HideEffect(Engine::GameObject* effect);
  // Sends "Activate" or "Deactivate" to the effect object, or with `hierarchy` to every object below
  // it too. An effect controller switches its own object off, and a message sent to an object that
  // is off is lost: "Activate" reaches the controllers it missed directly.
  static void SwitchEffect(Engine::GameObject* effect, bool on, bool hierarchy = false);
  // Fades an effect part: its material colour becomes (0.5, 0.5, 0.5, alpha).
  static void Tint(Engine::GameObject* effect, float alpha);
  // The same through the colour `property` of the materials.
  static void Tint(Engine::GameObject* effect, float alpha, std::string_view property);
  // The same on each of `renderers`, through the colour `property` of their materials.
  static void TintEach(const std::vector<Engine::Ref<Engine::RenderComponent>>& renderers, float alpha,
                       std::string_view property);
  // A copy of `original` at `position`, made once at set-up; null when there is no original.
  static Engine::GameObject* CopyEffect(Engine::GameObject* original, Engine::Vector3 position,
                                        Engine::Quaternion rotation);
  // `part`'s local height becomes `y`, its local x and z kept (nothing without a part).
  static void SetLocalHeight(Engine::Transform* part, float y);
  // The main camera's vertical shake of `amount` for `seconds`, after `delay`.
  static void ShakeMainCamera(float amount, float seconds, float delay);

  // A pass of a frame timer: true once per use, the first frame `reached` holds.
  static bool Once(bool& done, bool reached);
  // A repeated pass: `timer` grows by the frame time and is true once per `period` it fills
  // (a once-a-second tick with the default), keeping the remainder.
  static bool Every(float& timer, float period = 1.0f);
  // Entry `level` of a per-level list; the last entry when the list is short, 0 when it is empty.
  static float AtLevel(const std::vector<float>& perLevel, int level);
  // Writes that entry (nothing when the list is empty).
  static void SetAtLevel(std::vector<float>& perLevel, int level, float value);

  // Entry `index` of a skill's sound list on `audio`, when the entry is not empty.
  static void PlayListedSound(const std::vector<std::string>& sounds, int index, Engine::AudioSource* audio,
                              bool loop = false, bool ignoreDistance = false);
  // A skill's source heard in 3D: doppler 1, from 3 to 22 units.
  static void SetAudio3D(Engine::AudioSource* audio);
};

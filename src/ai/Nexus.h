#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace Engine

// The base of a side, on an object tagged "Nexus" on "BlueStructures" (player) or
// "RedStructures" (enemy). Its behaviour graph calls DestroyNexus when its hit points are gone;
// the fall is reported to the match 2.1 s after the destruction has played, with the base's side.
class Nexus : public Engine::Behaviour {
 public:
  static constexpr float kRuinSeconds = 2.1f;

  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  void DestroyNexus();
  // Plays the destruction after `delay` seconds of game time, then calls `onFinish` (may be
  // empty). A call while one plays is ignored, so a base never falls twice at once.
  void DestroyNexusAnimation(float delay, std::function<void()> onFinish);
  void Finish();

  // "BlueStructures" or "RedStructures", whatever layer the fallen base is on by now.
  int sideLayer() const;
  bool blueBase() const;
  bool destroying() const { return static_cast<bool>(m_animRoutine); }
  // The intact model's children and renderers off, the ruin's renderers on and its animations
  // played (the first once more), "Activate" to the ruin; the networked base falls the same way.
  static void SwapToRuin(Engine::GameObject* intact, Engine::GameObject* ruin);

  Engine::Ref<Engine::GameObject> sourceStatic;  // the intact model
  Engine::Ref<Engine::GameObject> sourceAnim;    // the ruin, its renderers hidden until the fall
  std::vector<Engine::Ref<Engine::Transform>> sourcePivots;  // where attackers of the base stand
  Engine::Ref<Engine::AudioSource> nexusDestroyedAudio;

 private:
  Engine::Routine DestructionSequence(float delay, std::function<void()> onFinish);
  void PlayDestruction();
  void SaveEnemyNexusDestroyed() const;

  Engine::Coroutine m_animRoutine;
  // The side the base stands for, taken at start: its fall moves it to the dead layer before the
  // fall is reported, and two bases falling within one ruin time must still name their own sides.
  int sideLayer_ = -1;
};

#pragma once

#include <string>
#include <string_view>

namespace Engine {
class AudioSource;
class GameObject;
}

// Where the Demon's skills find their effects on its model: the leaves of its palms, its shock,
// and the switches they all use on those effect objects.
class DemonBody {
 public:
  enum class Hand { Left, Right };

  // The leaf `leaf` below the palm of `hand` on `model`; null when the model lacks it.
  static Engine::GameObject* PalmLeaf(Engine::GameObject* model, Hand hand, std::string_view leaf);
  static Engine::GameObject* Child(Engine::GameObject* model, std::string_view path);
  // Every renderer of `effect` and below on or off.
  static void SetRenderers(Engine::GameObject* effect, bool on);
  // Fades `source` out when it is playing the clip named `clip`.
  static void StopWhenPlaying(Engine::AudioSource* source, const std::string& clip);
};

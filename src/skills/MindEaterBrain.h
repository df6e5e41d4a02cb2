#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/render/Material.h"
#include "platform/rendering/MaterialDescription.h"

namespace Engine {
class Animation;
class GameObject;
class Reflector;
class RenderComponent;
class Transform;
}  // namespace Engine

// The Mind-Eater's brain and rays above its head, shared by three of its skills. Each skill dresses
// them in its own materials; the brain's material name tells which skill holds it now, so a skill
// that ends hides them only while they still wear its own key word.
class MindEaterBrain {
 public:
  static constexpr const char* kClip = "cerebro_alpha";

  explicit MindEaterBrain(std::string keyWord) : keyWord_(std::move(keyWord)) {}
  void Reflect(Engine::Reflector& r);
  // Finds "Graphics/root/brain" and "Graphics/root/rays" below the hero.
  void Find(Engine::Transform* hero);
  // The skill takes the brain: both materials on, the rays shown, the clip from its start.
  void Take();
  // Hides brain and rays, unless another skill has taken them since.
  void Release();
  bool HeldByThisSkill() const;

  // Three plays of the brain's clip.
  float animDuration = 0;
  Engine::MaterialPtr brainMaterial;
  Engine::MaterialPtr raysMaterial;

 private:
  std::string keyWord_;
  Engine::Ref<Engine::Animation> brain_;
  Engine::Ref<Engine::RenderComponent> brainRenderer_;
  Engine::Ref<Engine::GameObject> rays_;
  Engine::MaterialDescription brainDescription_;
  Engine::MaterialDescription raysDescription_;
};

/*
 * Looks up the ring's parts by path and moves them. FindRing must run first and needs a skillRoot,
 * while a null heroRoot only leaves the hand ring empty; the other calls allow for a missing ring
 * or impact effect.
 */
#include "skills/ChakramRing.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"

namespace {
Engine::RenderComponent* RendererAt(Engine::Transform* root, const char* path) {
  Engine::Transform* found = root ? root->Find(path) : nullptr;
  return found ? found->GetComponent<Engine::RenderComponent>() : nullptr;
}
}  // namespace

void ChakramRing::FindRing(Engine::Transform* heroRoot, Engine::Transform* skillRoot) {
  holdingChakram = RendererAt(heroRoot, kHandPath);
  chakram = skillRoot->Find("pill_rang_pivot");
  chakramRenderer = RendererAt(skillRoot, "pill_rang_pivot/pill_rangAnimation/pill_Rang");
  trail = skillRoot->Find("pill_rang_pivot/trail");
  static constexpr std::array<const char*, 4> kHits{"pill_rang_pivot/chakram_hit1", "pill_rang_pivot/chakram_hit2",
                                                    "pill_rang_pivot/chakram_hit3", "pill_rang_pivot/chakram_hit4"};
  for (size_t i = 0; i < kHits.size(); ++i) chakramHit[i] = skillRoot->Find(kHits[i]);
}

bool ChakramRing::FlyTowards(Engine::Vector3 goal, float speed) const {
  // No ring counts as arrived, so a caller waiting for the end of the flight is not held up.
  if (!chakram) return true;
  const float stride = speed * Engine::Time::smoothDeltaTime();
  // At speed 20 and a 0.02 s frame the stride is 0.4, so the flight ends within 0.8 and a step
  // cannot overshoot the goal.
  if (Engine::Vector3::Distance(chakram->position(), goal) <= 2 * stride) return true;
  chakram->LookAt(goal);
  chakram->SetPosition(chakram->position() + chakram->forward() * stride);
  return false;
}

Engine::Transform* ChakramRing::PlaceHit(int index) const {
  // Index 5 gives 5 % 4 = 1, the second effect.
  Engine::Transform* hit = chakramHit[static_cast<size_t>(index) % chakramHit.size()].get();
  if (!hit || !chakram) return hit;
  const Engine::Vector3 at = chakram->position();
  hit->SetPosition({at.x, 0.3f, at.z});
  return hit;
}

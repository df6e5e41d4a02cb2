/*
 * Moves pairs of bird and flame effects between a home transform and the heroes' pivots. It keeps
 * no state of its own: a pair counts as in use while its parent is not home, and the caller keeps
 * the index that Hang returns for the next call. FadeFlames only starts a clip, so the flames stay
 * on their pivots until SendHome moves and hides them.
 */
#include "skills/FlameOfHopeBirds.h"

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "skills/EffectKit.h"

namespace {
void PlayClip(Engine::Transform* fx, const char* clip = nullptr) {
  auto* animation = fx->GetComponent<Engine::Animation>();
  if (!animation) return;
  if (clip) {
    animation->Play(clip);
  } else {
    animation->Play();
  }
}

void HangOne(Engine::Transform* fx, Engine::Transform* pivot) {
  fx->SetParent(pivot);
  fx->SetLocalPosition({});
}
}  // namespace

int FlameOfHopeBirds::Hang(const Pairs& birds, const Pairs& flames, int index, Engine::Transform* pivot) {
  if (birds.empty() || !pivot) return index;
  // The modulo wraps an index past the end: with 3 birds, index 4 picks pair 1 and the call
  // returns 2.
  const size_t i = static_cast<size_t>(index) % birds.size();
  if (Engine::Transform* bird = birds[i].get()) {
    HangOne(bird, pivot);
    if (Engine::Camera* camera = Engine::Camera::main()) bird->LookAt(camera->transform()->position());
    PlayClip(bird);
  }
  // The flame list may be shorter than the bird list; the bird then hangs alone.
  if (Engine::Transform* flame = i < flames.size() ? flames[i].get() : nullptr) {
    HangOne(flame, pivot);
    EffectKit::ShowEffect(flame->gameObject(), true);
    PlayClip(flame);
  }
  return static_cast<int>((i + 1) % birds.size());
}

void FlameOfHopeBirds::SendHome(const Pairs& birds, const Pairs& flames, Engine::Transform* home,
                                const Engine::Transform* from) {
  for (const Pairs* list : {&flames, &birds}) {
    for (const auto& fx : *list) {
      if (!fx || fx->parent() == home) continue;
      if (from && fx->parent() != from) continue;
      HangOne(fx.get(), home);
      EffectKit::HideEffect(fx->gameObject());
    }
  }
}

void FlameOfHopeBirds::FadeFlames(const Pairs& flames, const Engine::Transform* home) {
  for (const auto& fx : flames) {
    if (fx && fx->parent() != home) PlayClip(fx.get(), kFadeClip);
  }
}

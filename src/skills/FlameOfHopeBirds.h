#pragma once

#include <vector>

#include "platform/engine/Ref.h"

namespace Engine {
class Transform;
}

// The flame-bird pairs of Flame Of Hope, for the single-player aura and its networked twin: entry k
// of the birds and entry k of the flames make pair k, at home under the skill object or hung on one
// hero's top pivot. Pairs are handed out in turn, so with more heroes than pairs the oldest moves.
namespace FlameOfHopeBirds {
using Pairs = std::vector<Engine::Ref<Engine::Transform>>;
constexpr const char* kFadeClip = "flame_of_hope_deactive1";

// Hangs pair `index` on `pivot` (the bird turned to the main camera, the flame shown, both playing
// their clips) and returns the index of the next pair; `index` unchanged without birds.
int Hang(const Pairs& birds, const Pairs& flames, int index, Engine::Transform* pivot);
// The pairs hanging on `from` (every pair away from home when null) go back under `home`, hidden;
// flames first.
void SendHome(const Pairs& birds, const Pairs& flames, Engine::Transform* home, const Engine::Transform* from = nullptr);
// Every flame away from home plays its fade.
void FadeFlames(const Pairs& flames, const Engine::Transform* home);
}  // namespace FlameOfHopeBirds

#include "items/ItemAreaBuff.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/Skill.h"
#include "units/SkillEffect.h"
#include "units/SkillPosition.h"

void ItemAreaBuff::OnAwake() {
  // The last effect alone decides which side gets visuals.
  if (!skill) return;
  for (const auto& effect : skill->effects) {
    if (!effect) continue;
    affectAllies = effect->targetType == SkillEffect::typeTarget::AllyTeam;
    affectEnemies = effect->targetType == SkillEffect::typeTarget::EnemyTeam;
  }
}

void ItemAreaBuff::ShowUseVisuals() {
  PutVisualOnUser();
  ShowVisual(FX1.get(), false, true);
}

void ItemAreaBuff::SkillPass1() {
  if (skillPosition) skillPosition->SetPositions();
}

// The area shrinks at rest rather than at use, and rests at the dispose place.
void ItemAreaBuff::Rest() {
  ReleaseHero();
  Park(disposePosition);
  if (FX1) {
    HideVisual(FX1.get());
    FX1->transform()->SetParent(transform(), true);
  }
  SetAreaScale(Engine::Vector3::zero());
}

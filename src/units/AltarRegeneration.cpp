/*
 * Keeps the list of heroes standing in an altar's trigger and heals them at a fixed interval.
 * Trigger enter adds a hero to team and switches its altar effect on; trigger exit, or the
 * distance check in FixedUpdate, undoes both through Leave. FixedUpdate also runs the timer for
 * SkillPass1, which heals the members and gives the computer heroes their next order. Start has to
 * run first, because it sets the layer and radius that these checks compare against.
 */
#include "units/AltarRegeneration.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "units/AttributesController.h"
#include "units/UnitServices.h"

namespace {

void SendToAltarEffect(Engine::GameObject* member, const char* message) {
  if (Engine::Transform* effect = member->transform()->Find("Graphics/altarEffect")) {
    effect->gameObject()->BroadcastMessage(message, {}, Engine::SendMessageOptions::DontRequireReceiver);
  }
}

}  // namespace

void AltarRegeneration::Reflect(Engine::Reflector& r) {
  r.Field("altarTeam", altarTeam);
  r.Field("effectFrequency", effectFrequency);
  r.Field("effectHP", effectHP);
}

void AltarRegeneration::Start() {
  layer = altarTeam == AltarSide::Red ? "RedSide" : "BlueSide";
  const auto* sphere = GetComponent<Engine::SphereCollider>();
  // The distance check uses 1.2 times the trigger's scaled radius, so a hero at the very edge is
  // left to OnTriggerExit: a sphere of 5 at scale 2 gives 12. Without a sphere the radius is 0.
  radius = sphere ? sphere->radius * transform()->localScale().x * 1.2f : 0.0f;
  if (altarTeam == AltarSide::Blue) {
    if (AttributesController* hero = UnitServices::playerControl().firstPlayerHero()) {
      // The event may fire after the altar is gone, so the callback holds a Ref and tests it
      // instead of capturing this.
      Engine::Ref<AltarRegeneration> self(this);
      hero->onRespawn.Add([self] {
        if (self) self->OnHeroRespawn();
      });
    }
  }
}

void AltarRegeneration::OnHeroRespawn() {}

bool AltarRegeneration::isMember(const Engine::GameObject* object) const {
  return std::any_of(team.begin(), team.end(), [object](const auto& member) { return member.get() == object; });
}

void AltarRegeneration::OnTriggerEnter(Engine::Collider* other) {
  if (!enabled() || !other) return;
  Engine::GameObject* object = other->gameObject();
  if (Engine::LayerMask::LayerToName(object->layer()) != layer || !object->CompareTag("Hero")) return;
  object->SendMessage("EnteredAltar", {}, Engine::SendMessageOptions::DontRequireReceiver);
  const auto* unit = object->GetComponent<AttributesController>();
  if (!unit || !unit->graphIsValid() || isMember(object)) return;
  SendToAltarEffect(object, "Activate");
  team.emplace_back(object);
}

void AltarRegeneration::OnTriggerExit(Engine::Collider* other) {
  if (!enabled() || !other) return;
  Engine::GameObject* object = other->gameObject();
  if (Engine::LayerMask::LayerToName(object->layer()) != layer) return;
  const auto* unit = object->GetComponent<AttributesController>();
  if (!unit || !unit->graphIsValid() || !isMember(object)) return;
  Leave(object);
}

void AltarRegeneration::Leave(Engine::GameObject* member) {
  SendToAltarEffect(member, "Deactivate");
  std::erase_if(team, [member](const auto& entry) { return entry.get() == member; });
}

void AltarRegeneration::FixedUpdate() {
  // Destroyed members go first: the distance check below uses its entries without a null test.
  std::erase_if(team, [](const auto& member) { return !member; });
  effectFrequencyTimer += Engine::Time::fixedDeltaTime();
  if (effectFrequency > 0 && effectFrequencyTimer >= effectFrequency) {
    // Subtracting keeps the overshoot: 1.01 against a frequency of 1 carries 0.01 into the next
    // round.
    effectFrequencyTimer -= effectFrequency;
    SkillPass1();
  }
  if (doFixedUpdate) {
    const Engine::Vector3 centre = transform()->position();
    for (const auto& member : team) {
      if ((member->transform()->position() - centre).magnitude() > radius) {
        // Leave erases from team and so invalidates this loop's iterators. The break is required,
        // and a second straggler waits for the next check, two steps later.
        Leave(member.get());
        break;
      }
    }
  }
  doFixedUpdate = !doFixedUpdate;
}

void AltarRegeneration::SkillPass1() {
  const int morto = Engine::LayerMask::NameToLayer("Morto");
  // The loop walks a copy, so a change to team during a heal cannot break the iteration.
  const auto members = team;
  for (const auto& member : members) {
    // A dead member waits to be dropped; the members after it are still healed.
    if (!member || member->layer() == morto) continue;
    auto* unit = member->GetComponent<AttributesController>();
    if (!unit) continue;
    const int maximum = unit->hpMax + unit->hpMaxBuff;
    // effectHP is a percentage of the buffed maximum, rounded up: 10 of 555 gives 55.5, so 56.
    const int heal = static_cast<int>(std::ceil(effectHP * static_cast<float>(maximum) / 100.0f));
    unit->SetCurrentHealth(heal, true, false, nullptr);
    if (unit->isPlayer) continue;
    // hpCurrent is read after the heal: a hero still short of its maximum idles here, a full one
    // moves on.
    if (unit->hpCurrent < maximum) {
      UnitServices::computerHeroes().brainSetIdle(*unit);
      continue;
    }
    if ((unit->LaneNumber == 1 || unit->LaneNumber == 2) && unit->behavior()) {
      Engine::GameObject* marker = unit->behavior()->HasVariable("target") ? unit->behavior()->GetObject("target") : nullptr;
      Engine::GameObject* waypoint = UnitServices::lanes().laneWaypoint(unit->LaneNumber, member->layer() == unit->blueLayer, 0);
      if (marker && waypoint) marker->transform()->SetPosition(waypoint->transform()->position());
    }
    UnitServices::computerHeroes().brainSetFindMinions(*unit);
  }
}

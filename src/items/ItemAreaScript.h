#pragma once

#include <vector>

#include "items/ItemScript.h"

// What the area items share: one use from ActivateSkill to the end pass, the visual on the user
// (`FX1`), a pool of visuals handed in a cycle to the units of an affected side that enter the
// area, and their release when units leave. The effects come 0.2 s after use and then each second
// until the end (the aura leaves them to its collector); each item states only its own visuals and
// where it rests.
class ItemAreaScript : public ItemScript {
 public:
  static constexpr Engine::Vector3 kDisposePosition{0, -5000, 0};

  void Reflect(Engine::Reflector& r) override;
  void SetUserHero(Engine::GameObject* userHero) override;

  void ActivateSkill(int indexSkill);
  void SetTarget(Engine::Transform* targ);
  void UnsetTarget(Engine::Transform* targ);
  virtual void SkillPass1();
  void SkillPass2();
  void ResetScript();

  Engine::Ref<Engine::GameObject> FX1;
  std::vector<Engine::Ref<Engine::GameObject>> FXTargets;
  int fxIndex = 0;
  Engine::Vector3 disposePosition = kDisposePosition;
  bool affectEnemies = false, affectAllies = false;
  int enemyLayer = -1, allyLayer = -1;
  std::vector<Engine::Ref<Engine::Transform>> lstTargets;
  Engine::Ref<Engine::Transform> otherParent;

 protected:
  // `listsOnEntry`: an admitted unit is listed once, before its visual, rather than with it.
  explicit ItemAreaScript(bool listsOnEntry = false) : listsOnEntry_(listsOnEntry) {}

  void OnAwake() override;
  std::vector<Engine::GameObject*> TintedVisuals() const override;
  // What shows at use, once the hero is handed back and before the report.
  virtual void ShowUseVisuals();
  // Where the item object rests after a use and what its own visuals do then; the pool follows.
  virtual void Rest();

  bool Admits(const Engine::Transform* targ) const;
  // The next pool visual onto `targ` (listed after, repeats allowed, unless `listedFirst`).
  void HandOut(Engine::Transform* targ, bool listedFirst);
  // `targ` leaves the list; visuals left on no listed unit go back to the parking place.
  void Release(Engine::Transform* targ);
  // Every pool visual deactivated and back under the item object at local (0, 0, 0).
  void ResetPool();
  // FX1 rides on the user.
  void PutVisualOnUser();

 private:
  bool listsOnEntry_;
};

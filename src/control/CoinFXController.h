#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/base/Vector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace Engine {
class UILabel;
}
class NGDamageFX;

// The HUD overlay root of a match: the units' overlay bars hang under its object, and it owns the
// pools of gold labels ("+N" where an enemy minion dies) and floating damage and heal numbers.
class CoinFXController : public Vantiry::Singleton<CoinFXController> {
 public:
  static constexpr int kMaxDamageNumbers = 255;
  static constexpr float kVisibleBoxScale = 1.21f;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ActivateFX(Engine::Vector3 worldPos, int amount);
  void ActivateDamageFX(Engine::Vector3 worldPos, int value, float multiplier);
  NGDamageFX* NextDamageFX();

  // Twice the arena's minions per team in an arena match; else 8 on "Map1" and 6 elsewhere.
  static int GoldPoolSize();
  // One colour run of label markup holding the size of the change.
  static std::string DamageText(int value, float multiplier);
  static std::string DamageColor(int value, float multiplier);
  // Half the visible box around the screen's centre: numbers whose local point lies outside are dropped.
  static Engine::Vector2 VisibleBox(Engine::Vector2Int screen);
  bool InsideBox(Engine::Vector3 local) const;
  int numbersShown() const { return shown_; }

  Engine::TemplateRef m_coinFXTemplate;
  Engine::TemplateRef m_damageFxTemplate;
  std::vector<Engine::Ref<Engine::GameObject>> m_coinsFX;
  std::vector<Engine::Ref<Engine::UILabel>> m_coinLabel;
  Engine::Vector2 m_screenSize;
  std::vector<Engine::Ref<NGDamageFX>> m_damage;

 private:
  void InstallHudServices();
  void MakeGoldPool();

  Engine::Vector2Int boxScreen_;
  int shown_ = 0;
  bool registered_ = false;
};

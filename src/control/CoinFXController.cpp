/*
 * Shows gold labels and floating damage numbers over world points, and supplies the HUD hooks
 * through which units ask for them. Awake claims the singleton and installs the hooks; Start
 * builds a gold pool of fixed size, while damage numbers are made on demand up to a cap. In both
 * pools an inactive object is free and an active one is in use. HudOverlay turns the world point
 * into a HUD position, and a damage number that lands outside the visible box is not shown.
 */
#include "control/CoinFXController.h"

#include <cstdio>
#include <cstdlib>

#include "config/Constants.h"
#include "config/MapInfoLoader.h"
#include "config/MapInformation.h"
#include "control/HudOverlay.h"
#include "control/NGDamageFX.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPlayTween.h"
#include "units/UnitServices.h"

void CoinFXController::Reflect(Engine::Reflector& r) {
  r.Field("m_coinFXTemplate", m_coinFXTemplate);
  r.Field("m_damageFxTemplate", m_damageFxTemplate);
}

void CoinFXController::Awake() {
  InitSinglenton(false);
  // When another instance holds the singleton, this one installs no hooks, and registered_ stays
  // false so that OnDestroy logs no count for it.
  if (instance() != this) return;
  registered_ = true;
  InstallHudServices();
}

// The banner hook belongs to the match bootstrap and is kept as it is.
void CoinFXController::InstallHudServices() {
  // The hooks can outlive this object, so they capture a Ref and test it on each call: once the
  // object is gone the two effects do nothing and the overlay root is null.
  Engine::Ref<CoinFXController> self = this;
  HudServices hud = UnitServices::hud();
  hud.damageNumber = [self](Engine::Vector3 world, int value, float multiplier) {
    if (self) self->ActivateDamageFX(world, value, multiplier);
  };
  hud.coinEffect = [self](Engine::Vector3 world, int amount) {
    if (self) self->ActivateFX(world, amount);
  };
  hud.overlayRoot = [self]() -> Engine::Transform* { return self ? self->transform() : nullptr; };
  UnitServices::Install(std::move(hud));
}

void CoinFXController::Start() {
  // With no gold paid per minion the whole object goes, and the damage numbers and overlay root it
  // serves go with it.
  if (Constants::GOLD_PER_MINION <= 0) {
    Destroy(gameObject());
    return;
  }
  MakeGoldPool();
  // Remembers the size the box was computed from, so Update recomputes it only after a change.
  boxScreen_ = HudOverlay::screenSize();
  m_screenSize = VisibleBox(boxScreen_);
}

// A desktop window can change size mid-match: the box follows the screen.
void CoinFXController::Update() {
  const Engine::Vector2Int screen = HudOverlay::screenSize();
  if (screen == boxScreen_) return;
  boxScreen_ = screen;
  m_screenSize = VisibleBox(screen);
}

void CoinFXController::OnDestroy() {
  if (registered_) Engine::Debug::Log("Floating numbers shown: " + std::to_string(shown_));
  Singleton::OnDestroy();
}

int CoinFXController::GoldPoolSize() {
  if (MapInfoLoader::isArenaMatch) {
    // An arena id without an entry falls through to the map name rule below.
    if (const auto* arena = MapInformation::arenas.Find(static_cast<int8_t>(MapInfoLoader::id))) {
      return 2 * (*arena)->mapInfo.minionsPerTeam;
    }
  }
  return MapInfoLoader::unityMap.value_or("") == "Map1" ? 8 : 6;
}

// Fills m_coinsFX and m_coinLabel in step, so one index addresses an entry and its label. An entry
// without a label stores null to keep the two lists aligned.
void CoinFXController::MakeGoldPool() {
  if (!m_coinFXTemplate) return;
  const int size = GoldPoolSize();
  for (int i = 0; i < size; ++i) {
    Engine::GameObject* entry = Engine::Object::Instantiate(m_coinFXTemplate.get(), transform());
    if (!entry) return;
    Engine::Ref<Engine::GameObject> handle = entry;
    if (Engine::Transform* container = entry->transform()->Find("Container")) {
      if (auto* fade = container->GetComponent<Engine::TweenAlpha>()) {
        // Switching the entry off when its fade ends returns it to the pool, because ActivateFX
        // takes inactive entries only. The Ref covers an entry destroyed before the tween
        // finishes.
        Engine::EventDelegate::Add(fade->onFinished, [handle] {
          if (handle) handle->SetActive(false);
        });
      }
    }
    entry->SetActive(false);
    m_coinsFX.emplace_back(entry);
    Engine::Transform* label = entry->transform()->Find("Container/CoinLabel");
    m_coinLabel.emplace_back(label ? label->GetComponent<Engine::UILabel>() : nullptr);
  }
}

// Uses the first free entry. When all are busy the label is dropped, since this pool never grows
// after Start.
void CoinFXController::ActivateFX(Engine::Vector3 worldPos, int amount) {
  for (size_t i = 0; i < m_coinsFX.size(); ++i) {
    Engine::GameObject* entry = m_coinsFX[i].get();
    if (!entry || entry->activeSelf()) continue;
    if (m_coinLabel[i]) m_coinLabel[i]->SetText("+" + std::to_string(amount));
    entry->SetActive(true);
    if (const Engine::Camera* world = Engine::Camera::main()) HudOverlay::Place(*entry->transform(), *world, worldPos);
    if (auto* play = entry->GetComponent<Engine::UIPlayTween>()) play->Play(true);
    return;
  }
}

// The sign is tested first, so the multiplier matters for negative values only: -50 at 1.5 gives
// F2D17C, while +50 at 1.5 gives 00FF00.
std::string CoinFXController::DamageColor(int value, float multiplier) {
  if (value >= 0) return "00FF00";
  if (multiplier > 1) return "F2D17C";
  if (multiplier < 1) return "FFD2D2";
  return "FFFFFF";
}

// The sign is dropped from the digits and left to the colour: -120 at multiplier 1 becomes
// "[FFFFFF]120[-]".
std::string CoinFXController::DamageText(int value, float multiplier) {
  return "[" + DamageColor(value, multiplier) + "]" + std::to_string(std::abs(value)) + "[-]";
}

// A 1000 by 500 screen gives 605 by 302.5, so a number slightly past the screen's edge still
// counts as visible.
Engine::Vector2 CoinFXController::VisibleBox(Engine::Vector2Int screen) {
  return {screen.x * kVisibleBoxScale * 0.5f, screen.y * kVisibleBoxScale * 0.5f};
}

bool CoinFXController::InsideBox(Engine::Vector3 local) const {
  return local.x >= -m_screenSize.x && local.x <= m_screenSize.x && local.y >= -m_screenSize.y &&
         local.y <= m_screenSize.y;
}

void CoinFXController::ActivateDamageFX(Engine::Vector3 worldPos, int value, float multiplier) {
  NGDamageFX* number = NextDamageFX();
  if (!number) return;
  const Engine::Camera* world = Engine::Camera::main();
  if (!world) return;
  HudOverlay::Place(*number->transform(), *world, worldPos);
  // The test reads the local position that Place has just set, so it cannot come earlier. A number
  // rejected here was not activated and stays free for the next call.
  if (!InsideBox(number->transform()->localPosition())) return;
  number->SetText(worldPos, DamageText(value, multiplier), multiplier, value > 0);
  number->gameObject()->SetActive(true);
  ++shown_;
}

// Reuses an inactive number before making another, so the pool grows only when all existing ones
// are busy. The result is still inactive, and until the caller activates it a second call returns
// the same one. Null means the cap is reached or none could be made.
NGDamageFX* CoinFXController::NextDamageFX() {
  for (const Engine::Ref<NGDamageFX>& number : m_damage) {
    if (number && !number->gameObject()->activeSelf()) return number.get();
  }
  if (m_damage.size() >= kMaxDamageNumbers || !m_damageFxTemplate) return nullptr;
  Engine::GameObject* made = Engine::Object::Instantiate(m_damageFxTemplate.get(), transform());
  auto* number = made ? made->GetComponent<NGDamageFX>() : nullptr;
  if (!number) return nullptr;
  made->SetActive(false);
  m_damage.emplace_back(number);
  return number;
}

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/ArenaInfoLoader.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace Engine

// One arena of the stage panel's arena face: locked until the player holds its trophies, and
// kept open while they stay within the allowed drop below them.
class NGArenaCard : public Engine::Behaviour {
 public:
  static NGArenaCard* current() { return current_.get(); }
  static void ClearStatics() { current_ = nullptr; }
  // "arena" + three digits + "Unlocked", in the preference store.
  static std::string UnlockKey(int8_t arenaId);
  static std::string SplashName(const ArenaInfoLoader& arena);
  static std::string Description(const ArenaInfoLoader& arena);

  void Reflect(Engine::Reflector& reflector) override;

  NGArenaCard* Init(const ArenaInfoLoader& arenaInfo);
  void Selected(bool value);
  void OnButtonClick();
  void SetNew();
  void ShowInfo();

  const ArenaInfoLoader* arenaInfo() const { return m_arenaInfo.get(); }
  bool unlocked() const { return unlocked_; }
  bool newUnlocked() const { return newUnlocked_; }

  Engine::Ref<Engine::UISprite> m_splash;
  std::vector<Engine::Ref<Engine::UILabel>> m_labels;
  Engine::Ref<Engine::UIButton> m_selectButton, m_infoButton;
  Engine::Ref<Engine::GameObject> m_selected, m_lock, m_fxGO;
  Engine::Ref<Engine::UISprite> m_trophySprite;

 private:
  void SetLabel(size_t index, const std::string& text) const;
  void ShowLock(bool locked, int missing);

  static inline Engine::Ref<NGArenaCard> current_;
  std::shared_ptr<ArenaInfoLoader> m_arenaInfo;
  bool unlocked_ = false;
  bool newUnlocked_ = false;
};

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/UIPopupElement.h"
#include "core/UIPopupParameters.h"
#include "core/UIPopupServices.h"
#include "platform/engine/Routine.h"

namespace Vantiry {

// The one modal popup of the menu scenes. Its object holds a prepared element per kind; one
// kind is on screen at a time and showing a kind hides the one before. A kind's two button
// actions belong to that showing only: a later popup never fires them.
class UIPopup : public Singleton<UIPopup> {
 public:
  enum class PopupType : int8_t {
    None = -1,
    Message = 0,
    TwoOptions = 1,
    UnlockedHero = 3,
    UpdateMessage = 4,
    Waiting = 6,
    StatsDetails = 8,
    ArenaDetail = 9,
    News3 = 10,
    Rewards3 = 11,
    UnlockAllChests = 12,
    Feedback = 14,
    DailyRewards = 15,
    HelpIndonesia = 16,
    Synergies = 19
  };
  using Action = std::function<void()>;

  // What UnlockedHero shows of a hero record.
  struct Hero {
    std::string displayName;
    std::string heroSkinsAtlas;
    // The hero's portrait in the heroes' atlas, shown for a hero without skin pictures of its own.
    std::string portrait = {};
  };
  static constexpr const char* kHeroesAtlas = "Heroes";
  // What AreanStatsDetails shows of an arena record.
  struct Arena {
    std::string localizedName;
    uint32_t lootTag = 0;
  };

  static UIPopupServices& services();
  static bool inScreen();
  static PopupType type();
  virtual std::vector<std::string> popupTypes() const;

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;

  void Message(const std::string& text, const std::string& btnText, Action action, const std::string& title);
  void TwoOptions(const std::string& text, const std::string& btn1Text, const std::string& btn2Text,
                  Action action1, Action action2, const std::string& title);
  void UnlockedHero(const std::string& text, const std::string& btnText, const Hero& hero, uint8_t skinIndex);
  void UpdateMessage(const std::string& text, const std::string& btnText, Action action);
  void WaitingMessage(const std::string& text, float seconds, Action onTimeOut);
  // The stats explanation, `values` beside the five stat names (armor, damage, HP, movement, range).
  void StatsDetails(const std::vector<std::string>& values);
  void AreanStatsDetails(const Arena& arena);
  void New3(Action action);
  void Rewards3(Action action);
  void UnlockAllChests(Action action);
  void Feedback(std::function<void(bool)> onFinish, Action onSkip);
  bool DailyRewards(bool openOnlyOnReady);
  bool HelpIndonesia(const std::string& confirmBtn, const std::string& cancelBtn, Action confirmAction,
                     Action cancelAction);
  void Synergies(Action action);

  void Hide();
  // The buttons: close, then run the action the showing popup gave that button.
  void Action1();
  void Action2();

  std::vector<UIPopupElement>& popupElements() { return m_popupElements; }
  UIPopupParameters* parameters() const { return m_parameters.get(); }

  // The charity popup's date texts (the en-US patterns).
  static std::string ShortDate(const UIPopupServices::CivilDate& date);
  static std::string MonthYear(const UIPopupServices::CivilDate& date);

 protected:
  void Display(PopupType type, const std::vector<std::string>& texts);
  void StartTimeOut(float delay, Action onTimeOut, Action whileTimeOut);
  void ResetActions();
  void SetActions(Action act1);
  void SetActions(Action act1, Action act2);

 private:
  Engine::Routine TimeOut(float delay, Action onTimeOut, Action whileTimeOut);
  void HideElements();
  void Close();
  void Press(Action& pressed);

  std::vector<UIPopupElement> m_popupElements;
  bool m_inScreen = true;
  PopupType m_type = PopupType::None;
  bool m_timeout = false;
  Action m_action1;
  Action m_action2;
  Engine::Ref<UIPopupParameters> m_parameters;
};

}  // namespace Vantiry

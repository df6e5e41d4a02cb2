#pragma once

#include <string>
#include <vector>

#include "menus/ConfirmationAction.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class Transform;
class UIButton;
class UILabel;
class UISprite;
}  // namespace Engine
class PopUpManager;
class SimpleBox;

// One framed popup of the older toolkit: a nine-part box that sizes itself to its text, a row of
// buttons under it, and an action run when it is confirmed or dismissed. Shown by activating it at
// the popups' depth, hidden by deactivating it.
class PopUpFrame : public Engine::Behaviour {
 public:
  enum class PopUpAnchor { CENTER = 0, UPPER_CENTER = 1 };
  static constexpr float kMinimumWidth = 600;

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void EnsureParts();

  void CreatePopUpButtons(const std::string& title, const std::string& description, float width, float textOffset,
                          float popHeight);
  void CreatePopUpButtons(const std::string& title, const std::string& description, float width, float textOffset,
                          const ConfirmationAction& action);
  void CreateFrame(float frameWidth, float frameHeight);

  void OnSelect();
  void OnSelectSoundClick();
  void OnDismiss();
  void OnDismissClickSound();
  void OnDismissBackSound();
  void Confirm();
  void GoToStore();
  void PlayVideo();
  // Free crystals for a video are not offered on this platform: the frame says so and grants nothing.
  void VungleVideo();

  bool useBlackScreen() const;
  void SetUseBlackScreen(bool use);
  void RemoveColliders() { removedColliders = true; }

  std::string Pivot;
  float SPACE = 40;
  float TEXT_OFFSET = 0;
  bool AutoScale = false;
  PopUpAnchor anchor = PopUpAnchor::CENTER;
  bool forceButton = true;
  bool confirmed = false;
  bool created = false;
  bool withAction = false;
  bool removedColliders = false;
  float height = 0;
  float tempWidth = 0;
  // The width the last layout gave the frame.
  float frameWidth = 0;
  ConfirmationAction confirmationAction;

  Engine::Ref<PopUpManager> popUpManager;
  Engine::Ref<Engine::UISprite> background, upper, bottom, left, right;
  Engine::Ref<Engine::UISprite> upperLeft, upperRight, bottomLeft, bottomRight;
  Engine::Ref<Engine::GameObject> blackScreen, buttonsParent;
  std::vector<Engine::Ref<Engine::UIButton>> buttons;
  Engine::Ref<Engine::UILabel> popUpName, text, okText, cancelText, freeText, buyText;
  Engine::Ref<SimpleBox> feedBox;

 private:
  void FindParts();
  bool partsFound_ = false;
  float RowWidth() const;
  void PlaceRow();
};

template <>
struct Engine::EnumNames<PopUpFrame::PopUpAnchor> {
  static constexpr std::pair<std::string_view, PopUpFrame::PopUpAnchor> values[] = {
      {"CENTER", PopUpFrame::PopUpAnchor::CENTER}, {"UPPER_CENTER", PopUpFrame::PopUpAnchor::UPPER_CENTER}};
};

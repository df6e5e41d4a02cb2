#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class SpriteText;
class UIProgressBar;
class UITexture;
class UIWidget;
}  // namespace Engine
class GUIButtonState;
class MapsAttributesController;
class SetUpMatch;

// The stage card of the older sprite menus: name, objectives, picture by objective kind, the three
// objective badges and the lock of a stage whose previous stage's main objective is not done.
class MapSelectionTemplate : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;

  void SetMap(MapsAttributesController& stage);
  MapsAttributesController* GetAttributes() const { return attributes; }

  Engine::Ref<SetUpMatch> setupMatchGO;
  Engine::Ref<Engine::SpriteText> mapName, objective1;
  Engine::Ref<Engine::UITexture> image;
  Engine::Ref<Engine::SpriteText> subMissions;
  Engine::Ref<Engine::UIProgressBar> badge0, badge1, badge2, objectiveTick1, objectiveTick2;
  Engine::Ref<GUIButtonState> selectButton;
  Engine::Ref<Engine::UIWidget> secondaryObjectives;
  std::string sourceImage, timeAttackImage, survivalImage;
  Engine::Ref<Engine::GameObject> locked;
  bool isLocked = false;
  MapsAttributesController* attributes = nullptr;

 private:
  void FitSecondaryObjectives();
  void ChoosePicture(const MapsAttributesController& stage);
  void WriteTexts(const MapsAttributesController& stage);
  void ApplyLock(MapsAttributesController& stage);
};

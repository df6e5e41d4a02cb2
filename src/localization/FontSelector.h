#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"

// Gives the labels of the older menus beside it their language's font once, on its second run after
// the frame's updates, then removes itself. Without a live FontManager it removes itself at once.
class FontSelector : public Engine::Behaviour {
 public:
  enum FONT_STYLE { DESCRIPTION = 0, TITLE = 1, POPUP = 2, POPUP_TITLE = 3, ACHIEVEMENT = 4, LOADING = 5,
                    FEEDBACK = 6, BUTTON = 7 };

  void Reflect(Engine::Reflector& reflector) override;
  void LateUpdate() override;

  std::vector<Engine::Ref<Engine::SpriteText>> Label;
  int fontStyle = DESCRIPTION;
  int delay = 0;

 private:
  void Treat(Engine::SpriteText& label);

  Engine::Ref<Engine::Transform> myTransform;
  Engine::Ref<Engine::Transform> myParent;
};

// Below 640 lines a wrap width given in pixels shrinks with the screen and stops counting in pixels.
void ScaleMaxWidthToScreen(Engine::SpriteText& label, int screenHeight);
// Takes the label off its parent and back, so that it ends with its own scale 1 at the same place.
void ResetScaleUnderParent(Engine::Transform& label);

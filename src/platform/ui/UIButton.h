#pragma once

#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventDelegate.h"

namespace Engine {

class UISprite;
class UIWidget;

// A pressable widget: lists of delegates for press, release, click, drag start, drag and drag end,
// and a look per state (colour of the target widget, and a sprite name when set).
class UIButton : public Behaviour {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  void Reflect(Reflector& reflector) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Touch notifications, by message from the router.
  void OnPress(bool pressed);
  void OnClick();
  void OnHover(bool hovered);
  void OnDragStart();
  void OnDrag(Vector2 delta);
  void OnDragEnd();

  bool isEnabled() const { return isEnabled_; }
  void SetIsEnabled(bool enabled);
  State state() const { return state_; }
  void SetState(State state);

  // The sprite of the normal state, on the target widget when it is a sprite.
  const std::string& normalSprite() const { return normalSprite_; }
  void SetNormalSprite(const std::string& sprite);
  // A new look for a sprite that may be a button's own: a button puts its normal sprite back on
  // every state change, so there the name becomes that sprite; any other sprite takes it directly.
  static void SetSpriteOf(UISprite& sprite, const std::string& name);
  // The colour of the normal state. A new colour for a widget that may be a button's own goes
  // through SetColorOf: the button puts its state's colour back on every state change.
  void SetDefaultColor(Color color);
  static void SetColorOf(UIWidget& widget, Color color);

  Ref<GameObject> tweenTarget;  // the widget whose look follows the state; this object by default
  Color defaultColor = Color::white();
  Color hover{0.88f, 0.88f, 0.88f, 1};
  Color pressed{0.72f, 0.72f, 0.72f, 1};
  Color disabledColor = Color::gray();
  std::string hoverSprite, pressedSprite, disabledSprite;

  std::vector<EventDelegate> onPress, onRelease, onClick, onDragStart, onDrag, onDragEnd;

  // The button whose delegates are running; null otherwise.
  static UIButton* current;
  // The move of the drag whose onDrag is running.
  static Vector2 currentDragDelta;

 private:
  void ApplyState();
  void Fire(std::vector<EventDelegate>& list);

  bool isEnabled_ = true;
  bool hovered_ = false;
  bool pressedNow_ = false;
  State state_ = State::Normal;
  std::string normalSprite_;
};

}  // namespace Engine

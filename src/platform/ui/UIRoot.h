#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"

namespace Engine {

// The top of a GUI: sits at the screen's centre and scales so that `activeHeight` virtual pixels
// span the screen's height. Flexible keeps one virtual pixel per screen pixel (between the minimum
// and maximum heights); Constrained keeps `manualHeight` whatever the screen, and with `fitWidth`
// shrinks so that `manualWidth` still fits on narrow screens.
class UIRoot : public Behaviour {
 public:
  enum class Scaling { Flexible, Constrained, ConstrainedOnMobiles };

  void Reflect(Reflector& reflector) override;
  void Awake() override { UpdateScale(); }
  void OnEnable() override;
  void OnDisable() override;

  Scaling scalingStyle = Scaling::Constrained;
  int manualWidth = 1280;
  int manualHeight = 720;
  int minimumHeight = 320;
  int maximumHeight = 1536;
  bool fitWidth = false;
  bool fitHeight = true;

  int activeHeight() const;
  // Virtual pixels per screen pixel.
  float pixelSizeAdjustment() const;
  void UpdateScale();

  // The screen the GUI lays out for, in pixels; the UI system sets it every frame.
  static Vector2Int screenSize();
  static void SetScreenSize(Vector2Int size);
};

template <>
struct EnumNames<UIRoot::Scaling> {
  static constexpr std::pair<std::string_view, UIRoot::Scaling> values[] = {
      {"Flexible", UIRoot::Scaling::Flexible},
      {"Constrained", UIRoot::Scaling::Constrained},
      {"ConstrainedOnMobiles", UIRoot::Scaling::ConstrainedOnMobiles}};
};

}  // namespace Engine

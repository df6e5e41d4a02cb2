#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"

// Scales a background or button of the older sprite menus to the screen when its object starts.
class BackgroundResize : public Engine::Behaviour {
 public:
  enum class RESIZE_KIND : int32_t { UPPER_LEFT_ALIGN = 0, STRECH_FROM_CENTER = 1, STRECH_TO_SCREEN = 2 };

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;

  RESIZE_KIND resizeKind = RESIZE_KIND::STRECH_TO_SCREEN;
};

template <>
struct Engine::EnumNames<BackgroundResize::RESIZE_KIND> {
  static constexpr std::pair<std::string_view, BackgroundResize::RESIZE_KIND> values[] = {
      {"UPPER_LEFT_ALIGN", BackgroundResize::RESIZE_KIND::UPPER_LEFT_ALIGN},
      {"STRECH_FROM_CENTER", BackgroundResize::RESIZE_KIND::STRECH_FROM_CENTER},
      {"STRECH_TO_SCREEN", BackgroundResize::RESIZE_KIND::STRECH_TO_SCREEN}};
};

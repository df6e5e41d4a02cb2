#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"
#include "platform/rendering/Camera.h"

// Restricts a camera's viewport to a target aspect: the full width and a vertically centred
// band, bars above and below. The camera is the one set, else the one on this object, else the
// main camera; without any the component removes itself.
class LetterBox : public Engine::Behaviour {
 public:
  enum class Orientation { Portrait = 0, Landscape = 1 };
  enum class AspectRatio { Aspect3by2 = 0, Aspect16by9 = 1, Aspect16by10 = 2 };

  // Width over height of the chosen ratio, turned for portrait.
  static float AspectOf(Orientation orientation, AspectRatio ratio);

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;

  Orientation m_orientation = Orientation::Landscape;
  AspectRatio m_aspectRation = AspectRatio::Aspect16by9;
  Engine::Ref<Engine::Camera> m_targetCamera;
};

template <>
struct Engine::EnumNames<LetterBox::Orientation> {
  static constexpr std::pair<std::string_view, LetterBox::Orientation> values[] = {
      {"Portrait", LetterBox::Orientation::Portrait}, {"Landscape", LetterBox::Orientation::Landscape}};
};

template <>
struct Engine::EnumNames<LetterBox::AspectRatio> {
  static constexpr std::pair<std::string_view, LetterBox::AspectRatio> values[] = {
      {"Aspect3by2", LetterBox::AspectRatio::Aspect3by2},
      {"Aspect16by9", LetterBox::AspectRatio::Aspect16by9},
      {"Aspect16by10", LetterBox::AspectRatio::Aspect16by10}};
};

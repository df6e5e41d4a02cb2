#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/ui/UIWidget.h"

// A path drawn through points in the widget's own space, as a band of `thickness` units: the
// campaign map's bright and dim path lines.
class NGMapPathLine : public Engine::UIWidget {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void OnFill(Engine::UIDrawList& list) override;

  void SetPositions(std::vector<Engine::Vector3> points) { positions = std::move(points); }

  std::vector<Engine::Vector3> positions;
  float thickness = 10;
};

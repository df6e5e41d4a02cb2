/*
 * Labels an object with one anchor kind and lists the text name of each kind, so the two can be
 * matched.
 */
#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"

// Marks an anchor point of a unit template (head, feet, camera target ...).
class AnchorPivot : public Engine::Behaviour {
 public:
  enum class Position { top, head, rip, feet, cameraTarget, cameraPivot, offsetPivot };
  void Reflect(Engine::Reflector& r) override;
  Position pivotPosition = Position::top;
};

// The names repeat the enumerators' spelling; a new Position needs its own row here, or it has no
// name to be matched by.
template <>
struct Engine::EnumNames<AnchorPivot::Position> {
  static constexpr std::pair<std::string_view, AnchorPivot::Position> values[] = {
      {"top", AnchorPivot::Position::top},         {"head", AnchorPivot::Position::head},
      {"rip", AnchorPivot::Position::rip},         {"feet", AnchorPivot::Position::feet},
      {"cameraTarget", AnchorPivot::Position::cameraTarget},
      {"cameraPivot", AnchorPivot::Position::cameraPivot},
      {"offsetPivot", AnchorPivot::Position::offsetPivot}};
};

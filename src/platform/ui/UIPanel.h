#pragma once

#include <optional>

#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/ui/UIDelegate.h"
#include "platform/ui/UIWidget.h"

namespace Engine {

// Groups the widgets below it: they draw in the panel's depth order and, when the panel clips,
// only inside its clip region (centre x, y, width, height in the panel's local space, moved by
// `clipOffset`). Scroll views move the panel and shift the offset back, so content slides under
// a region that stays put.
class UIPanel : public Behaviour {
 public:
  enum class Clipping { None, SoftClip, ConstrainButDontClip };

  void Reflect(Reflector& reflector) override;

  int depth = 0;  // counted from the enclosing panel's, when there is one
  Clipping clipping = Clipping::None;
  Vector4 baseClipRegion{0, 0, 300, 200};
  Vector2 clipSoftness{4, 4};

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) {
    if (alpha != alpha_) alpha_ = alpha, UIWidget::NoteSettleChange();
  }
  float finalAlpha() const;
  Vector2 clipOffset() const { return clipOffset_; }
  void SetClipOffset(Vector2 offset);

  bool clipsChildren() const { return clipping == Clipping::SoftClip; }
  bool hasClipping() const { return clipping != Clipping::None; }
  // The region after the offset, in local space: centre x, y, width, height.
  Vector4 finalClipRegion() const;
  // The region in world (screen pixel) space, axis-aligned.
  Rect worldClipRect() const;
  Vector2 GetViewSize() const { return {finalClipRegion().z, finalClipRegion().w}; }
  // Inside every clipping panel from this one up.
  bool IsVisible(Vector3 worldPoint) const;
  // The screen rectangle that all clipping panels from this one up leave open; none when none clips.
  std::optional<Rect> combinedClip() const;
  UIPanel* parentPanel() const;

  UIDelegate<UIPanel*> onClipMove;

 private:
  float alpha_ = 1;
  Vector2 clipOffset_;
};

template <>
struct EnumNames<UIPanel::Clipping> {
  static constexpr std::pair<std::string_view, UIPanel::Clipping> values[] = {
      {"None", UIPanel::Clipping::None},
      {"SoftClip", UIPanel::Clipping::SoftClip},
      {"ConstrainButDontClip", UIPanel::Clipping::ConstrainButDontClip}};
};

}  // namespace Engine

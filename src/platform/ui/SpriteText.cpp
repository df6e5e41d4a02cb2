#include "platform/ui/SpriteText.h"

#include <cmath>

#include "platform/engine/Reflector.h"

namespace Engine {

void SpriteText::Reflect(Reflector& reflector) {
  UILabel::Reflect(reflector);
  reflector.Field("maxWidth", maxWidth_);
  reflector.Field("maxWidthInPixels", maxWidthInPixels);
  reflector.Field("pixelPerfect", pixelPerfect);
  if (reflector.reading()) SetMaxWidth(maxWidth_);
}

void SpriteText::SetMaxWidth(float width) {
  maxWidth_ = width;
  // Without a wrap width the text keeps each line whole and the widget takes its size.
  if (width <= 0) {
    overflowMethod = Overflow::ResizeFreely;
    return;
  }
  overflowMethod = Overflow::ResizeHeight;
  SetWidth(static_cast<int>(std::lround(width)));
}

}  // namespace Engine

/*
 * Turns pinch and wheel input into a clamped zoom factor and maps that factor linearly onto the
 * follow camera's distance and height. Pinched and Wheeled only return a new factor; the caller
 * keeps it and hands it to Apply.
 */
#include "control/CameraZoom.h"

#include <algorithm>
#include <cmath>

#include "control/SmoothFollow.h"
#include "platform/engine/GameObject.h"
#include "platform/rendering/Camera.h"

float CameraZoom::Pinched(float zoom, float previousSpread, float spread) {
  if (spread <= 0) return zoom;
  // Fingers spreading from 100 to 110 give a factor of (100/110)^4, about 0.68, so zoom 0.5
  // becomes about 0.34.
  const float ratio = previousSpread / spread;
  return std::clamp(zoom * std::pow(ratio, 4.0f), kNearest, kFurthest);
}

float CameraZoom::Wheeled(float zoom, float wheel) { return std::clamp(zoom - 0.25f * wheel, kNearest, kFurthest); }

void CameraZoom::Apply(SmoothFollow& follow, float zoom, bool boundTest) const {
  const float height = (maxHeight - minHeight) * zoom;
  const float distance = zoom * (maxDistance - minDistance);
  if (Engine::Camera* camera = follow.GetComponent<Engine::Camera>(); camera && !camera->enabled()) camera->SetEnabled(true);
  const float newDistance = minDistance + distance;
  const float newHeight = minHeight + height;
  // Both values are dropped together: limits of 5 to 10 at zoom 1.2 give 11, and neither field is
  // written.
  if (boundTest && !(minHeight <= newHeight && newHeight <= maxHeight && minDistance <= newDistance && newDistance <= maxDistance))
    return;
  follow.distance = newDistance;
  follow.height = newHeight;
}

#pragma once

class SmoothFollow;

// The follow camera's zoom as every match input drives it: a factor from 0.01 (nearest) to 1
// (furthest) between the distance and height limits.
struct CameraZoom {
  static constexpr float kNearest = 0.01f;
  static constexpr float kFurthest = 1.0f;

  float minDistance = 0, maxDistance = 0, minHeight = 0, maxHeight = 0;

  // A pinch frame: the zoom times (previous finger spread / this one) to the fourth, within the
  // limits; a spread of nothing leaves it.
  static float Pinched(float zoom, float previousSpread, float spread);
  // A wheel step of `wheel` (positive away from the user zooms in).
  static float Wheeled(float zoom, float wheel);
  // The camera takes the distance and height of `zoom`, and is switched on if it was off. With
  // `boundTest`, a result outside the limits leaves the camera as it is.
  void Apply(SmoothFollow& camera, float zoom, bool boundTest) const;
};

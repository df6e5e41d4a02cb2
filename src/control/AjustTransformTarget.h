#pragma once

// Classes of screen height that an AjustTransform applies on. A flag below XXGA also covers every
// smaller class; XXGA only the tallest.
struct AjustTransformTarget {
  bool HVGA = false;
  bool WVGA = false;
  bool DOUBLE_HVGA = false;
  bool XGA = false;
  bool XXGA = false;

  // Whether a flag consulted on a screen `screenHeight` pixels high is set.
  bool AppliesAt(int screenHeight) const;

  template <typename R>
  void Reflect(R& r) {
    r.Field("HVGA", HVGA);
    r.Field("WVGA", WVGA);
    r.Field("DOUBLE_HVGA", DOUBLE_HVGA);
    r.Field("XGA", XGA);
    r.Field("XXGA", XXGA);
  }
};

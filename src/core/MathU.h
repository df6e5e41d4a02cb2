#pragma once

namespace Vantiry {

enum class DamperType { Linear = 0, EasyIn = 1, EasyOut = 2, EasyInOut = 3, SmootherInOut = 4, HalfOut = 5 };

// Random draws and easing curves. Only HalfOut clamps; the others take p as it comes.
class MathU {
 public:
  // A real number in [min, max] rounded half to even, so both bounds can come out.
  static int Random(int min, int max);
  static bool GotRandom(int range, int max);
  static float CalcMultiplyFactor(float value);

  static float LerpDamper(DamperType type, float p);
  static float Damper(DamperType type, float p);

  static float EasyInFactor(float p);
  static float EasyOutFactor(float p);
  static float EasyInOutFactor(float p);
  static float SmootherInOutFactor(float p);
  static float HalfOutFactor(float p);
};

}  // namespace Vantiry

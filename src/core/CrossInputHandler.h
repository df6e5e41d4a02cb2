#pragma once

#include "core/Event.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

// Turns the named virtual axes and buttons and the mouse into press, hold, release, tap,
// double-tap and axis events that other components subscribe to. All timing is game time.
class CrossInputHandler : public Engine::Behaviour {
 public:
  // One axis or button.
  struct InputActions {
    float tapTime = 0;  // game time of the last press that was not a double tap
    bool pressed = false;
    float tapDuration = 0;
    Vantiry::Event<> onPress;
    Vantiry::Event<> onDoubleTap;
    Vantiry::Event<> onRelease;
    Vantiry::Event<> OnTap;
    Vantiry::Event<> OnHold;
    Vantiry::Event<float> onAxis;

    // Every frame while the input is held.
    void FireOnDown(float axisInput);
    // Every frame while it is not.
    void FireOnRelease();
  };

  struct MouseActions {
    bool rightMB = false;
    bool leftMB = false;
    Vantiry::Event<float, float> onMouseAxis;
    Vantiry::Event<int> onPress;  // 0 left, 1 right
    Vantiry::Event<int> onRelease;

    void FireOnAxis(float x, float y);
    void FireOnDown(int button);
    void FireOnRelease(int button);
  };

  static inline float m_doubleTapMinDelay = 0.2f;
  static inline float m_tapMinDelay = 0.05f;
  static inline float m_minAxisInput = 0.1f;

  // The handler in use (the last created), else one found in the loaded scenes.
  static CrossInputHandler* instance();

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override { m_instance = this; }
  void Update() override;

  bool m_rawAxis = true;
  MouseActions m_mouse;
  InputActions m_axis_hor;
  InputActions m_axis_ver;
  InputActions m_fire1;
  InputActions m_fire2;
  InputActions m_fire3;
  InputActions m_jump;
  InputActions m_submit;
  InputActions m_cancel;

 private:
  void UpdateAxis(const char* axisName, InputActions& actions);
  void UpdateMouse();
  static void UpdateButton(const char* buttonName, InputActions& actions);

  static inline Engine::Ref<CrossInputHandler> m_instance;
};

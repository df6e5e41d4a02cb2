#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Engine {

// A component that can be switched on and off and that the engine calls every frame. The order
// of the calls is written down in EngineLoop::RunFrame.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabledState_; }

  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}

  // A behaviour with nothing to do leaves the frame passes until Wake, or until it is enabled
  // again; while idle it is called as if it had been called and done nothing. Woken during a pass,
  // it is called in that pass if its turn has not yet come. Only for one whose every frame call
  // would do nothing until something it can see wakes it.
  void Idle();
  void Wake();
  bool idle() const { return idle_; }

  // Delayed calls by method name, on scaled time; they run while the object is active.
  void Invoke(const std::string& method, float delaySeconds);
  void InvokeRepeating(const std::string& method, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& method) const;

  // Routines run their first step at once and end with this behaviour's object, or when the
  // object is deactivated. Starting one on an inactive object logs an error and does nothing.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine coroutine);
  void StopAllCoroutines();

 protected:
  Behaviour() = default;

 private:
  friend class World;
  bool enabled_ = true;
  bool enabledState_ = false;  // OnEnable has run and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool registered_ = false;  // in the frame passes' lists
  bool idle_ = false;
  int passIndex_[3] = {-1, -1, -1};  // its place in each pass's list, -1 where it takes no part
  int awakeIndex_[3] = {-1, -1, -1};  // its place among each pass's awake ones, -1 where idle or none
};

}  // namespace Engine

#pragma once

namespace Engine {

// A part of the platform that the engine loop calls at fixed points of every frame: input and
// window events, physics, rendering, audio. Registered once at start-up; called in the order
// registered (OnShutdown in reverse).
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual const char* name() const = 0;

  virtual void OnStartup() {}
  // Before anything else of the frame: poll the window and input events.
  virtual void OnFrameBegin() {}
  // Each fixed step, before the behaviours' FixedUpdate: contacts and trigger calls.
  virtual void OnFixedStep() {}
  // Each fixed step, after the behaviours' FixedUpdate: move bodies by what they asked for.
  virtual void OnAfterFixedStep() {}
  // After LateUpdate, delayed calls and routines: draw the frame. Only frames that are shown are
  // drawn: of the several frames a high time scale runs for one frame shown, the last.
  virtual void OnRender() {}
  // After end-of-frame routines and destruction: present, pace, flush.
  virtual void OnFrameEnd() {}
  virtual void OnShutdown() {}
  // A window closed by the player, for instance.
  virtual bool wantsQuit() const { return false; }
};

}  // namespace Engine

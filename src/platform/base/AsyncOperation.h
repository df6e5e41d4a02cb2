#pragma once

namespace Engine {

// Work that finishes on a later frame (a scene load, an HTTP request, a remote fetch). Routines
// await one until isDone(); everything about it is read on the main thread.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool isDone() const = 0;
  virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

}  // namespace Engine

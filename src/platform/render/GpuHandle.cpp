#include "platform/render/GpuHandle.h"

#include <atomic>
#include <mutex>

namespace Engine {

namespace {

// Never destroyed: shared meshes and textures die during static destruction and still push here.
// Kept by design, as the queue: what is queued belongs to the renderer's context, which frees it.
std::mutex& QueueMutex() {
  static auto* mutex = new std::mutex();
  return *mutex;
}

std::vector<GpuReleaseQueue::Entry>& Queue() {
  // Kept by design, as the lock above.
  static auto* entries = new std::vector<GpuReleaseQueue::Entry>();
  return *entries;
}

}  // namespace

uint64_t NextRenderResourceId() {
  static std::atomic<uint64_t> next{1};  // kept by design: a resource's number is never given twice
  return next++;
}

void GpuReleaseQueue::Push(GpuResourceKind kind, const GpuHandle& handle) {
  if (handle.context == 0) return;
  const std::lock_guard lock(QueueMutex());
  Queue().push_back({kind, handle});
}

std::vector<GpuReleaseQueue::Entry> GpuReleaseQueue::TakeAll() {
  const std::lock_guard lock(QueueMutex());
  std::vector<Entry> taken;
  taken.swap(Queue());
  return taken;
}

}  // namespace Engine

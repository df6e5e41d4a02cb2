#include "platform/render/GpuHandle.h"

#include <atomic>
#include <mutex>

namespace Engine {

namespace {

// Never destroyed: shared meshes and textures die during static destruction and still push here.
std::mutex& QueueMutex() {
  static auto* mutex = new std::mutex();
  return *mutex;
}

std::vector<GpuReleaseQueue::Entry>& Queue() {
  static auto* entries = new std::vector<GpuReleaseQueue::Entry>();
  return *entries;
}

}  // namespace

uint64_t NextRenderResourceId() {
  static std::atomic<uint64_t> next{1};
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

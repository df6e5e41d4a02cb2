#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

// The enabled components of one kind, in the order they were enabled. Components add themselves
// in OnEnable and leave in OnDisable, which the engine also runs before destroying them.
template <typename T>
class LiveList {
 public:
  static std::vector<T*>& items() {
    static std::vector<T*> list;
    return list;
  }
  static void Add(T* item) {
    auto& list = items();
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  static void Remove(T* item) {
    auto& list = items();
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
  }
};

}  // namespace Engine

#pragma once

#include <cstdint>

namespace Engine {

// When something was found by looking through objects' components and up their parents: what
// was found holds while no component was attached, no activity changed, no object went and no
// parent changed. Lookups already pass over a component in the middle of being destroyed, which
// is not gone yet: a holder asked during a teardown checks what it found.
class LookupStamp {
 public:
  bool Holds() const;
  void Take();

 private:
  uint64_t structure_ = 0, hierarchy_ = 0, releases_ = 0;
  bool taken_ = false;
};

}  // namespace Engine

#pragma once

#include "platform/base/Json.h"

// The whole text store as one JSON document: every text field (null where unset), the stat arrays and the
// record containers. The texts tool prints it; the table tests compare loads with it.
class TextStoreDump {
 public:
  static Engine::OrderedJson ToJson();
};

/*
 * Tests one record rule by rule and returns at the first that fails, so later checks may rely on
 * the earlier ones.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Json.h"

// The analytics event log's schema (services/README.md): empty when the record passes it, else
// what is wrong with it.
inline std::string EventLogSchemaProblem(const Engine::Json& record) {
  if (!record.is_object()) return "not a JSON object";
  // contains must come before the reads, which a const record allows only for keys it has.
  if (!record.contains("time") || !record["time"].is_number_integer() || record["time"].get<int64_t>() <= 0)
    return "time is not milliseconds since the epoch";
  const std::string service = record.value("service", "");
  if (service != "backend" && service != "engine") return "service is neither backend nor engine";
  if (record.contains("property")) {
    if (service != "backend") return "a property outside the backend";
    // Exactly four fields, all of them named, leave no room for extras.
    if (record.size() != 4 || !record["property"].is_string() || !record.contains("value") ||
        !record["value"].is_string())
      return "a property record is {time, service, property, value} with texts";
    return {};
  }
  if (record.size() != 4 || !record.contains("event") || !record["event"].is_string() ||
      record["event"].get<std::string>().empty() || !record.contains("params"))
    return "an event record is {time, service, event, params}";
  const Engine::Json& params = record["params"];
  if (!params.is_object()) return "params is not an object";
  for (const auto& [key, value] : params.items()) {
    // Both services carry texts and integers and only the engine booleans; 1.5, null or a nested
    // object is refused, while empty params pass.
    const bool allowed = value.is_string() || value.is_number_integer() || (service == "engine" && value.is_boolean());
    if (!allowed) return "parameter " + key + " is of a kind its service does not carry";
  }
  return {};
}

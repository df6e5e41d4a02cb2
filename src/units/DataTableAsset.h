#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/JsonFwd.h"

// A data-table asset: named tables of named entries (rows), each with named cells. Read from a
// JSON resource {"TABLE": {"ROW": {"COLUMN": value, ...}, ...}}; rows and columns
// come in name order; a number is a float cell.
class DataTableAsset {
 public:
  struct Row {
    std::string name;
    std::vector<std::pair<std::string, std::optional<float>>> cells;  // empty where the cell is no number
  };

  // content/resources/PATH.json; null, with the reason logged, when missing or not tables.
  static std::shared_ptr<DataTableAsset> FromResource(const std::string& path);
  static std::shared_ptr<DataTableAsset> FromJson(const Engine::Json& json, const std::string& source);

  // Runs every listener added by then; the load completes at once.
  void LoadData();
  void AddLoadedListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void ClearLoadedListeners() { listeners_.clear(); }

  const std::vector<Row>* Table(const std::string& table) const;
  std::optional<float> GetFloat(const std::string& table, const std::string& row, const std::string& column) const;

 private:
  std::map<std::string, std::vector<Row>> tables_;
  std::vector<std::function<void()>> listeners_;
};

/*
 * Turns a JSON resource into in-memory tables and answers lookups on them. FromResource loads and
 * parses the text, then FromJson checks its shape and fills the tables; both log the reason and
 * return null on failure, so a caller gets a whole asset or none. The tables are already filled
 * when LoadData runs, which only notifies the listeners.
 */
#include "units/DataTableAsset.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Resources.h"

std::shared_ptr<DataTableAsset> DataTableAsset::FromResource(const std::string& path) {
  const auto text = Engine::Resources::LoadText(path);
  if (!text) {
    Engine::Debug::LogError("data table \"" + path + "\" not found", "DataTableAsset");
    return nullptr;
  }
  const Engine::Json json = Engine::ParseJson(text->text, path);
  if (json.is_discarded()) {
    Engine::Debug::LogError("data table \"" + path + "\" is not valid JSON", "DataTableAsset");
    return nullptr;
  }
  return FromJson(json, path);
}

std::shared_ptr<DataTableAsset> DataTableAsset::FromJson(const Engine::Json& json, const std::string& source) {
  if (!json.is_object()) {
    Engine::Debug::LogError("data table \"" + source + "\" must be an object of tables", "DataTableAsset");
    return nullptr;
  }
  auto asset = std::make_shared<DataTableAsset>();
  for (const auto& [tableName, rows] : json.items()) {
    if (!rows.is_object()) {
      Engine::Debug::LogError("data table \"" + source + "\": table \"" + tableName + "\" must be an object",
                              "DataTableAsset");
      return nullptr;
    }
    // Indexing creates the entry, so a table without rows is still found, as an empty list rather
    // than null.
    auto& table = asset->tables_[tableName];
    for (const auto& [rowName, cells] : rows.items()) {
      Row row{rowName, {}};
      // A row that is no object is kept by name, with no cells.
      if (cells.is_object()) {
        for (const auto& [column, value] : cells.items()) {
          row.cells.emplace_back(column, value.is_number() ? std::optional(value.get<float>()) : std::nullopt);
        }
      }
      table.push_back(std::move(row));
    }
  }
  return asset;
}

void DataTableAsset::LoadData() {
  // Iterates over a copy, so a listener may add or clear listeners without breaking the loop; one
  // added meanwhile waits for the next LoadData.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) listener();
}

const std::vector<DataTableAsset::Row>* DataTableAsset::Table(const std::string& table) const {
  const auto it = tables_.find(table);
  return it == tables_.end() ? nullptr : &it->second;
}

std::optional<float> DataTableAsset::GetFloat(const std::string& table, const std::string& row,
                                              const std::string& column) const {
  const auto* rows = Table(table);
  if (!rows) return std::nullopt;
  for (const auto& r : *rows) {
    if (r.name != row) continue;
    for (const auto& [name, value] : r.cells) {
      // A matching cell that is no number gives nullopt, the same as a missing one.
      if (name == column && value) return value;
    }
  }
  return std::nullopt;
}

/*
 * Converts the whole set of drawn opponents to one JSON text and back, leaving each team to
 * ArenaPVPTeam. Reading is all or nothing: the first team that fails ends it with no result.
 */
#include "menus/ArenaPVPTeamsSerializable.h"

#include "platform/base/Json.h"

namespace ArenaPVP {

std::string ArenaPVPTeamsSerializable::ToJson() const {
  Engine::OrderedJson list = Engine::OrderedJson::array();
  for (const ArenaPVPTeam& team : teams) list.push_back(team.ToJson());
  return Engine::OrderedJson{{"teams", list}}.dump();
}

std::optional<ArenaPVPTeamsSerializable> ArenaPVPTeamsSerializable::FromJson(const std::string& text, std::string& reason) {
  const Engine::Json document = Engine::ParseJson(text, "arenaPVPDrawnTeams");
  if (document.is_discarded()) {
    reason = "not valid JSON";
    return std::nullopt;
  }
  if (!document.is_object() || !document.contains("teams") || !document["teams"].is_array()) {
    reason = "no \"teams\" list";
    return std::nullopt;
  }
  ArenaPVPTeamsSerializable result;
  for (const Engine::Json& entry : document["teams"]) {
    // The team reader fills in the reason itself, so it is passed on unchanged.
    auto team = ArenaPVPTeam::FromJson(entry, reason);
    if (!team) return std::nullopt;
    result.teams.push_back(std::move(*team));
  }
  // An empty "teams" list is valid and gives an empty set.
  return result;
}

}  // namespace ArenaPVP

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menus/ArenaPVPTeam.h"

namespace ArenaPVP {

// The drawn opponents as the ladder stores them: {"teams": [...]}.
struct ArenaPVPTeamsSerializable {
  std::vector<ArenaPVPTeam> teams;

  const std::vector<ArenaPVPTeam>& ToArray() const { return teams; }
  bool empty() const { return teams.empty(); }

  std::string ToJson() const;
  // Empty, with the reason, when the text is not such an object.
  static std::optional<ArenaPVPTeamsSerializable> FromJson(const std::string& text, std::string& reason);
};

}  // namespace ArenaPVP

/*
 * Writes the two texts of a reward row into its labels, ranks first; a short label list or an
 * empty reference is skipped, not an error.
 */
#include "menus/NGArenaPVPRankingRewardItem.h"

#include "platform/engine/Reflector.h"
#include "platform/ui/UILabel.h"

namespace ArenaPVP {

void NGArenaPVPRankingRewardItem::Reflect(Engine::Reflector& r) { r.Field("m_labels", m_labels); }

void NGArenaPVPRankingRewardItem::Setup(const std::string& ranking, const std::string& rewards) {
  const std::string* texts[] = {&ranking, &rewards};
  for (size_t i = 0; i < 2 && i < m_labels.size(); ++i)
    if (m_labels[i]) m_labels[i]->SetText(*texts[i]);
}

}  // namespace ArenaPVP

#include "economy/NGStore.h"

#include "platform/engine/Reflector.h"
#include "platform/ui/UILabel.h"

void NGStore::Reflect(Engine::Reflector& r) { r.Field("m_currencyLabels", m_currencyLabels); }

void NGStore::ShowTab(int tab) {
  currentTab_ = tab;
  Display(true);
}

void NGStore::UpdateCurrency(const std::string& gold, const std::string& gems) {
  const std::string texts[] = {gold, gems};
  for (size_t i = 0; i < m_currencyLabels.size() && i < 2; ++i) {
    if (m_currencyLabels[i]) m_currencyLabels[i]->SetText(texts[i]);
  }
}

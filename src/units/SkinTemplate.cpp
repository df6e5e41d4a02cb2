#include "units/SkinTemplate.h"

#include "config/Constants.h"
#include "config/Profile.h"

bool SkinTemplate::unlocked() {
  if (!m_unlocked) {
    const Profile* profile = Profile::instance();
    m_unlocked = profile && profile->RestoreInt(skinID) == 1;
  }
  return *m_unlocked;
}

void SkinTemplate::SetUnlocked(bool value) {
  m_unlocked = value;
  if (Profile* profile = Profile::instance()) profile->Save(skinID, value ? 1 : 0, true);
}

void SkinTemplate::SetSkin() {
  if (Constants::VERSION == Constants::VERSIONS::PREMIUM) {
    if (isGold) return;
    isGold = true;
    price = price < 250 ? 5000 : 7300;
  } else if (Constants::CARDS_SYSTEM) {
    isGold = false;
  }
}

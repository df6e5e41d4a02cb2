/*
 * Skin entries are built from hero records and priced for the edition, while ownership is read
 * from the profile once and then cached.
 */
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
    // A price of 200 becomes 5000, and 250 becomes 7300. The isGold test above keeps a second call
    // from repricing the result.
    price = price < 250 ? 5000 : 7300;
  } else if (Constants::CARDS_SYSTEM) {
    isGold = false;
  }
}

SkinTemplate SkinTemplate::FromRecord(const HeroStats::SkinEntry& entry) {
  SkinTemplate skin;
  skin.intIndex = entry.intIndex;
  skin.backgroundColor = static_cast<BACKGROUND_COLOR>(entry.backgroundColor);
  skin.skinID = entry.skinID;
  skin.cardID = entry.cardID;
  skin.price = entry.price;
  skin.isGold = entry.isGold;
  skin.isFree = entry.isFree;
  // Runs after the copies because it reads price and isGold.
  skin.SetSkin();
  return skin;
}

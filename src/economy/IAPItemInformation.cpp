/*
 * Fills the older store list from a catalogue text. Start picks the asset for the edition and
 * sales channel, parses it and passes the items to Build, which filters them and hands each kept
 * one to Place. Place alternates between opening a new row and filling the right half of the last
 * one, so the catalogue's order decides the layout.
 */
#include "economy/IAPItemInformation.h"

#include "config/Constants.h"
#include "config/StoreCatalogue.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Resources.h"
#include "platform/ui/UIScrollList.h"

void IAPItemInformation::Reflect(Engine::Reflector& r) {
  r.Field("iapItemTemplate", iapItemTemplate);
  r.Field("textItemsFile", textItemsFile);
  r.Field("textItemsFilePremium", textItemsFilePremium);
  r.Field("textItemsFilePremiumOstrela", textItemsFilePremiumOstrela);
  r.Field("textItemFileHamrow", textItemFileHamrow);
}

// The edition is decided first, then the channel: OSTRELA matters only for PREMIUM and HAMROW only
// for the other editions. Other channels get their edition's general text.
const Engine::TextAsset* IAPItemInformation::catalogueAsset() const {
  const bool premium = Constants::VERSION == Constants::VERSIONS::PREMIUM;
  const Constants::IAP_VERSIONS channel = Constants::IAP_VERSION;
  if (premium) return (channel == Constants::IAP_VERSIONS::OSTRELA ? textItemsFilePremiumOstrela : textItemsFilePremium).get();
  return (channel == Constants::IAP_VERSIONS::HAMROW ? textItemFileHamrow : textItemsFile).get();
}

IAPKind IAPItemInformation::KindOf(const std::string& id) {
  if (id == "video_ads") return IAPKind::VIDEOAD;
  if (id == "tapjoy_wall") return IAPKind::OFFERWALL;
  if (id == StoreCatalogue::kConversionId) return IAPKind::CONVERSION;
  // Unknown ids and the empty id both end up here, so Build has to tell them apart itself.
  return IAPKind::REGULAR;
}

void IAPItemInformation::Start() {
  // The flag keeps a repeated Start from adding the same rows again.
  if (built_) return;
  built_ = true;
  scrollList = gameObject()->GetComponent<Engine::UIScrollList>();
  const Engine::TextAsset* asset = catalogueAsset();
  // Without an asset an empty text is read, with "no catalogue" standing in for its path.
  Build(StoreCatalogue::Read(asset ? std::string_view(asset->text) : std::string_view(), asset ? asset->path : "no catalogue"));
}

void IAPItemInformation::Build(const StoreCatalogue& catalogue) {
  for (const StoreCatalogue::Item& item : catalogue.items) {
    const IAPKind kind = KindOf(item.id);
    // Regular purchases are dropped, but an empty id passes as a spacer. Items A, empty, C put A
    // on the left of row one, leave its right half empty and start row two with C.
    if (!item.id.empty() && kind == IAPKind::REGULAR) continue;
    const bool exchange = kind == IAPKind::CONVERSION;
    Place(item.id, item.Description(Constants::LANGUAGE).value_or(""), item.image.value_or(""), kind,
          exchange ? item.crystalCost.value_or(0) : 0, exchange ? item.goldAmount.value_or(0) : 0);
  }
}

// Two offers a row: an item with an empty id still takes its half, which stays empty.
void IAPItemInformation::Place(const std::string& id, const std::string& description, const std::string& image, IAPKind kind,
                               int cost, int amount) {
  if (!secondItem) {
    // Returns before secondItem changes, so without a template or list each item stops here and no
    // half is counted as used.
    if (!iapItemTemplate || !scrollList) return;
    Engine::GameObject* row = Engine::Object::Instantiate(iapItemTemplate.get());
    row->SetActive(true);
    scrollList->AddItem(row);
    template_ = row->GetComponent<IAPItemTemplate>();
    if (template_) template_->SetTemplate(id, description, image, kind, cost, amount, false);
    secondItem = true;
  } else {
    // The half counts as used even when the row has no IAPItemTemplate component, which keeps
    // later items in step.
    if (template_) template_->SetTemplate(id, description, image, kind, cost, amount, true);
    secondItem = false;
  }
}

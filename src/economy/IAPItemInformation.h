#pragma once

#include <memory>
#include <string>

#include "economy/IAPItemTemplate.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UIScrollList;
struct TextAsset;
}  // namespace Engine
struct StoreCatalogue;

// The older store list: the store catalogue of this build's edition as rows of two offers, built
// once when the list first runs. Each item starts empty: none takes a value from the one before.
class IAPItemInformation : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;

  // The catalogue text of this build's edition.
  const Engine::TextAsset* catalogueAsset() const;
  static IAPKind KindOf(const std::string& id);

  Engine::Ref<Engine::GameObject> iapItemTemplate;
  Engine::Ref<Engine::UIScrollList> scrollList;
  std::shared_ptr<const Engine::TextAsset> textItemsFile, textItemsFilePremium, textItemsFilePremiumOstrela,
      textItemsFileSamsungApps, textItemsFileAmazon, textItemFileHamrow;
  Engine::Ref<IAPItemTemplate> template_;
  bool secondItem = false;

 private:
  void Build(const StoreCatalogue& catalogue);
  void Place(const std::string& id, const std::string& description, const std::string& image, IAPKind kind, int cost,
             int amount);
  bool built_ = false;
};

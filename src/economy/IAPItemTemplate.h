#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class SpriteText;
class UIButton;
class UISprite;
}  // namespace Engine
class Analytics;

// The row kinds of the older store list; regular purchases are not listed.
enum class IAPKind : int32_t { REGULAR = 0, CONVERSION = 1, VIDEOAD = 2, OFFERWALL = 3 };

// One row of the older store list, two offers side by side (suffix 1 and 2): a crystals-to-gold
// exchange, the video row or the offer wall. An exchange's caption is red while the crystals do
// not cover its cost.
class IAPItemTemplate : public Engine::Behaviour {
 public:
  // The older texts' wrap widths are in their toolkit's units, four GUI pixels each.
  static constexpr float kOlderTextUnit = 4;

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void OnDestroy() override;

  void SetTemplate(const std::string& id, const std::string& description, const std::string& image, IAPKind kind, int cost,
                   int amount, bool secondItem);
  void SetConversion(bool secondItem, int cost, int amount);
  void CheckConversionPrice(bool second);
  void OnCurrencyUpdate1() { CheckConversionPrice(false); }
  void OnCurrencyUpdate2() { CheckConversionPrice(true); }
  void ConvertA() { Convert(false); }
  void ConvertB() { Convert(true); }
  void TJShowOfferWall();
  Analytics* analytics();

  std::string id1, id2;
  Engine::Ref<Engine::SpriteText> iDescription1, iDescription2;
  Engine::Ref<Engine::UISprite> iImage1, iImage2;
  Engine::Ref<Engine::UIButton> button1, button2;
  int iCost1 = 0, iCost2 = 0, iAmount1 = 0, iAmount2 = 0;
  Engine::Ref<Engine::GameObject> gemIcon1, gemIcon2;
  Engine::Ref<Engine::SpriteText> freeText1, freeText2;
  IAPKind iapKind1 = IAPKind::REGULAR, iapKind2 = IAPKind::REGULAR;
  bool destroy = false;

 private:
  struct Half {
    std::string& id;
    Engine::Ref<Engine::SpriteText>& description;
    Engine::Ref<Engine::UISprite>& image;
    Engine::Ref<Engine::UIButton>& button;
    int& cost;
    int& amount;
    Engine::Ref<Engine::GameObject>& gemIcon;
    Engine::Ref<Engine::SpriteText>& freeText;
    IAPKind& kind;
    int& subscription;
  };
  Half half(bool second);
  Engine::SpriteText* Caption(bool second);
  void Convert(bool second);
  void Bind(bool second, void (IAPItemTemplate::*handler)());

  Engine::Ref<Analytics> _analytics;
  int subscription1_ = 0, subscription2_ = 0;
};

template <>
struct Engine::EnumNames<IAPKind> {
  static constexpr std::pair<std::string_view, IAPKind> values[] = {
      {"REGULAR", IAPKind::REGULAR}, {"CONVERSION", IAPKind::CONVERSION}, {"VIDEOAD", IAPKind::VIDEOAD}, {"OFFERWALL", IAPKind::OFFERWALL}};
};

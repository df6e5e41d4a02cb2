#pragma once

// Built-in texts of the remote keys whose defaults are long; the rest stand in
// Constants::remoteDefaults() itself.
struct RemoteDefaults {
  // label|unused|crystal price|cards to unlock|skin prices..., one entry per hero id, joined by '#'.
  static constexpr const char* kHeroPrices =
      "00_ravager|0|200|20|250|150|150#"
      "01Crusader|0|600|160|250|150|150#"
      "02Soultaker|0|500|20|250|150|150#"
      "03SandQueen|0|300|60|250|150|150#"
      "04MindEater|0|400|80|250|150|150#"
      "05Sunbird|0|700|160|250|150|150#"
      "06PillBug|0|400|60|250|150|150|250#"
      "07RedStorm|0|200|100|250|150|150#"
      "08GhostEmperor|0|700|250|250|150|150#"
      "09ShadeCountess|0|700|250|250|150|150#"
      "10EletricDemon|0|500|250|250|150|150#"
      "11Giant|0|300|120|250|150|150#"
      "12Barbarian|0|400|40|250|150|150#"
      "13R77|0|700|250|250|150|150#"
      "14Alice|0|700|250|250|150|150";

  // Seven days from Sunday, each "day|label,hero,cards,crystals|...", joined by '#'.
  static constexpr const char* kDailyCardDeals =
      "sun|mindeater,4,45,90|ghostemeperor,8,30,105#"
      "mon|ravager,0,5,5|sunbird,5,60,210#"
      "tue|ravager,0,5,5|sunbird,5,60,210#"
      "wed|soultaker,2,50,125|sandqueen,3,10,15#"
      "thur|ghostemeperor,8,30,105|redstorm,7,18,18#"
      "fri|electirc,10,32,80|pillbug,6,70,140#"
      "sat|giant,11,40,60|barbarian,12,15,30";

  // Cards and gold per hero level; entry 0 holds the cards that unlock the hero.
  static constexpr const char* kHeroCardsAmount =
      R"({"m_cardsAmount":[)"
      R"({"cards":80,"gold":0},{"cards":2,"gold":400},{"cards":4,"gold":800},{"cards":5,"gold":1000},)"
      R"({"cards":6,"gold":1200},{"cards":7,"gold":1400},{"cards":8,"gold":1600},{"cards":9,"gold":1800},)"
      R"({"cards":10,"gold":2000},{"cards":14,"gold":2800},{"cards":21,"gold":4200},)"
      R"({"cards":28,"gold":5600},{"cards":35,"gold":7000},{"cards":42,"gold":8400},)"
      R"({"cards":49,"gold":9800},{"cards":56,"gold":11200},{"cards":63,"gold":12600},)"
      R"({"cards":70,"gold":14000},{"cards":77,"gold":15400},{"cards":84,"gold":16800},)"
      R"({"cards":91,"gold":18200},{"cards":99,"gold":19800},{"cards":106,"gold":21200},)"
      R"({"cards":113,"gold":22600},{"cards":120,"gold":24000},{"cards":127,"gold":25400},)"
      R"({"cards":134,"gold":26800},{"cards":141,"gold":28200},{"cards":149,"gold":29800},)"
      R"({"cards":156,"gold":31200}]})";
};

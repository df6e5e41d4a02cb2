/*
 * Fills the German text fields for popups, networked play, the arena ladder, synergies and reward
 * offers. Literals are assigned directly, while the charity and beta texts are put together with
 * Join, because they include values from ContactInfo. Many texts stay templates whose numbered
 * markers are to be filled before display, and the wording around a marker decides what kind of
 * value fits there.
 */
#include "localization/tables/StringsDE.h"

#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"

// Besides popup texts this method sets a good number of MENU_ fields, such as MENU_ARENA and
// MENU_EVENT, so the prefix alone does not tell which loader owns a field. Search for the full
// name before adding one; if two loaders set the same field, the one that runs later wins.
void StringsDE::LoadPopupTexts() {
  // Popups.
  POPUP_FREE_CRYSTAL = "Gratis-@";
  POPUP_OK = "OK";
  POPUP_CANCEL = "Abbrechen";
  POPUP_SEND = "Send";
  POPUP_BUY = "Kaufen";
  POPUP_DOUBLEREWARD = "Doppelte Belohnung";
  POPUP_DOUBLEREWARDS = "Verdoppeln Sie Ihre\nBelohnung {0}!";
  POPUP_DOUBLEGOLDREWARDS = "Verdoppeln Sie Ihre\nGold-Belohnung {0}!";
  POPUP_DOUBLEREWARDSCONFIRMATION = "Möchten Sie ein Video ansehen, um Ihre Belohnung zu verdoppeln?";
  POPUP_EXTRAREWARDCONFIRMATION = "Sehen Sie sich ein kurzes Video an, um zusätzliche Belohnungen zu erhalten?";
  // The article "eine" fits only a feminine noun. MENU_FREE_CHEST works and gives "eine
  // Gratis-Truhe zu verdienen", but a masculine or neuter reward would need another sentence.
  POPUP_FREECHESTVIDEOCONFIRMATION = "Möchtest du ein Video ansehen, um eine {0} zu verdienen?";
  POPUP_RECEIVED = "Sie haben {0} empfangen!";
  POPUP_MAPS_AMOUNT = "{0} Kartendurchgänge";
  POPUP_CRYSTALS_AMOUNT = "{0} Kristalle zum Kauf von Helden";
  POPUP_CHEST_SLOTS_FULL_TITLE = "Truhenplätze voll!";
  POPUP_CHEST_SLOTS_FULL_TEXT = "Sie können keine neuen Truhen erhalten.\nTrotzdem einen Kampf starten?";
  POPUP_CHEST_SLOTS = "Truhenplatz";
  POPUP_CHEST_NEWCHEST = "neue Truhe";
  POPUP_FREEITEMRECEIVED = "Gratis-Gegenstand erhalten!";
  POPUP_LEVELUPFASTER = "Schneller aufsteigen";
  POPUP_ADSFORCARDS = "Sehen Sie sich ein kurzes Video an, um zusätzliche Karten zu erhalten?";
  POPUP_ADSFORCARDSDESC = "Sehen Sie sich ein kurzes Video an, um mehr Heldenkarten zu erhalten und Ihre Helden schneller zu verbessern!";
  POPUP_BOOSTHERO = "Verstärke deinen Helden!";
  POPUP_ADSFORITEMS = "Sehen Sie sich ein kurzes Video an, um Gratis-Power-ups zu erhalten?";
  POPUP_ADSFORITEMSDESC = "Sieh dir ein kurzes Video an und erhalte Gratis-Power-ups für deine nächsten Kämpfe!";
  POPUP_DAILYREWARDS = "Tägliche Belohnungen";
  POPUP_DAILYREWARDSDESC = "Komm jeden Tag für eine neue Belohnung wieder!";
  POPUP_CLAIM = "Abholen";
  POPUP_HELPINDONESIA_TITLE = "Hilf Indonesien!";
  // The first three literals have no commas between them, so the compiler merges them and Join
  // receives four pieces: text, charity name, markup, website. Join is given no value for {0},
  // which stays for a later step, so a brace inside a contact value would reach that step too. The
  // [-] closes the colour of the name, while the colour and [u] opened before the website stay
  // open to the end.
  POPUP_HELPINDONESIA_DESC = Join(
      {"Die tödlichen Erdbeben auf der indonesischen Insel [F07800]Lombok[-] im letzten Monat haben [F07800]mehr als 400.000 Menschen[-] obdachlos gemacht.\n\n"
       "[F07800]Lass uns gemeinsam helfen![-] Bis zum {0} spendet Brightmarch 60% seiner Nettoeinnahmen.\n\n"
       "Die Spenden gehen an [F07800]",
       ContactInfo::values().charityName, "[-]: [CCFFFF][u]", ContactInfo::values().charityWebsite});
  // This {0} is not the one from the description above. "Bis zum" there calls for a day, while
  // "im" here calls for a month name, so the two texts cannot be formatted with the same value.
  POPUP_HELPINDONESIA_SUB = "Die Spendenbelege werden im {0} auf der Website von Brightmarch veröffentlicht.";

  // In-match store.
  INGAME_STORE = "Shop";

  // Networked-play texts.
  MULTIPLAYER_INVITE = "Einladen";
  MULTIPLAYER_BLUE_TEAM = "Blaues Team";
  MULTIPLAYER_RED_TEAM = "Rotes Team";
  MULTIPLAYER_PLAYER_LIST = "Spieler";
  MULTIPLAYER_HEROES_LIST = "Helden";
  MULTIPLAYER_SKIN_LIST = "Skin";
  MULTIPLAYER_READY = "Bereit";
  MULTIPLAYER_SELECT_SKIN = "Skin wählen";
  MULTIPLAYER_HOLD_FOR_INFO = "Halte das Symbol gedrückt für mehr Infos.";
  MULTIPLAYER_NEXT_LEVEL = "Nächstes Level";
  MULTIPLAYER_WATCH_VIDEO = "Fähigkeiten-Video";
  // The elapsed time goes straight behind the closing space. The line break keeps the changing
  // value on a line of its own with its label, so the first line does not shift as the time grows.
  MULTIPLAYER_SEARCH_MATCH = "Sucht nach Kampf.\nVergangene Zeit: ";
  MULTIPLAYER_TAP_CHOOSE = "TIPPE HIER ZUM WÄHLEN\nVON: ";
  MULTIPLAYER_PLAYERNAME_WAITING = "Warte ...";
  MULTIPLAYER_MSG_CONNECTING = "Verbinde ...";
  MULTIPLAYER_MSG_CANT_CONNECT = "Keine Verbindung zum Server möglich.\nBitte prüfe deine Internetverbindung.";
  MULTIPLAYER_POST_MATCH_NEXT = "Weiter";
  MULTIPLAYER_TIME_REMAINING = "Verbleibende Zeit";
  MULTIPLAYER_TIME_BUFF = "Letzte Minute!\nAlle Einheiten verursachen jetzt doppelten Schaden!";
  MULTIPLAYER_EXTRA_TIME = "Verlängerung!";
  MULTIPLAYER_GAME_STARTING = "Spiel startet";
  MULTIPLAYER_FREE_MATCHES_AVAILABLE = "Gratiskämpfe verfügbar: ";
  MULTIPLAYER_HERO_NOT_AVAILABLE = "Held nicht verfügbar.\nHalte das Symbol gedrückt für mehr Infos.";
  MULTIPLAYER_PAUSED = "Warte auf\nweitere Spieler";
  MULTIPLAYER_ASK_FOR_UNIQUE_LOGIN = "Du bist nicht in der Game-Center-App angemeldet.\nMöchtest du stattdessen einen allgemeinen Namen verwenden?";
  MULTIPLAYER_MAX = "MAX.";
  MULTIPLAYER_WAITING_FOR_OTHER_PLAYERS = "Warte auf andere Spieler ...";
  MULTIPLAYER_SKIN_HERO_NOT_AVAIBLE = "Dir gehört der Held zu diesem Skin nicht.\nMöchtest du den Helden kaufen?";
  MULTIPLAYER_ALTAR_TIP = "Kehre zu deinem Altar zurück, um Gegenstände zu kaufen";
  MULTIPLAYER_NICKNAME = "Anzeigename";
  // The limit of 10 is typed into this hint and again into MULTIPLAYER_NICKNAME_INVALID. Both have
  // to change together with the rule that shortens the name, and the second text says that the
  // shortening has already happened.
  MULTIPLAYER_NICKNAME_INFO = "Maximal 10 Zeichen.";
  MULTIPLAYER_NICKNAME_INVALID = "Dein Spitzname wurde auf die Grenze von 10 Zeichen gekürzt, klicke darauf, um ihn zu bearbeiten.";
  MULTIPLAYER_CONNECT = "Verbinden";
  // The square brackets around the forum address are separate pieces of plain text, not a colour
  // code. Dropping the last piece would leave the bracket open.
  MULTIPLAYER_BETA_MESSAGE = Join({"Der Multiplayer ist in der Betaversion!\n\nGib uns dein Feedback in den Beta-Foren:\n[",
                                   ContactInfo::values().forum, "]"});

  // Device-clock warning.
  ANDROID_DATE_TIME_WARN_TITLE = "Warning";
  ANDROID_DATE_TIME_WARN_MESSAGE = "The 'Automatic Date & Time' and 'Automatic Time Zone' options, when enabled, may cause performance loss and some applications to freeze.\n\nWould you like to change these settings now?";
  ANDROID_DATE_TIME_WARN_YES = "YES";
  ANDROID_DATE_TIME_WARN_NO = "NO";

  // New heroes, chest store and events.
  HERO_NEW = "Neu!";
  MENU_MORE_INFO = "Mehr Infos";
  MENU_EVOLVE_YOUR_TEAM = "[F5AF00]Evolve Ihr Team![-]";
  MENU_DISCOUNT = "reduziert";
  // Takes three values in this order: lowest count, highest count, number of heroes. 10, 20 and 3
  // give "Erhalten 10-20 Karten für 3 Helden:". Swapping the first two turns the range around
  // without any error.
  MENU_GOLDEN_CHEST_CONTENT = "Erhalten {0}-{1} Karten für {2} Helden:";
  MENU_DROP_RATE_INFO = "Infos zu Fundraten";
  MENU_UPGRADE_HEROES = "Verbessern Sie Ihre Helden!";
  MENU_GO = "Los!";
  MENU_EVENT = "Ereignis!";
  MENU_EVENT_MAIN = "Ereignisse";
  MENU_EVENT_BATTLE = "Kampf!";

  // Arena ladder.
  MENU_ARENA = "Arena";
  MENU_ARENA_PVP = "Arena PvP";
  MENU_ATTACK = "Attack";
  MENU_RANK_UPDATE = "Rang-Update";
  MENU_RANKING = "Rangliste";
  MENU_MYRANKING = "Mein Rang";
  MENU_ARENAPVP_BATTLESAVAILABLE = "Verfügbare Kämpfe";
  MENU_RECHARGE_ARENA_BATTLES = "Möchten Sie die Arenakämpfe aufladen?";
  MENU_RECHARGE_AMOUNT = "Käufe heute verfügbar:";
  MENU_CHANGE_TEAM = "Team\nwechseln";
  MENU_RULES = "Regeln";
  MENU_TEAM = "Mannschaft";
  // Both rules are one string, with their numbers typed in. The {0} follows "um" and so needs a
  // time of day. The minimum of 1 fight is fixed wording and must match the condition for the
  // reward.
  PVP_RULES = "1. Wenn Sie einen Gegner besiegen, nehmen Sie ihren Platz in der Rangliste.\n\n2. Jeden Tag um {0}, erhalten Sie eine Belohnung zu Ihrem aktuellen Ranking entspricht. Um die Belohnung zuzugreifen, müssen Sie an diesem Tag mindestens 1 Kampf in der Arena kämpfen.";
  PVP_RULES_REWARDS_DESCRITPION = "Halten Sie einen hohen Rang, um mehr Belohnungen zu erhalten:";
  PVP_REDRAW = "Neue\nGegner";

  // Synergies.
  SYNERGY_EFFECTIVE = "Effektiv";
  SYNERGY_NEUTRAL = "Neutral";
  SYNERGY_INEFFECTIVE = "Ineffektiv";
  SYNERGIES = "Synergien";

  // Store tab and rewarded buffs.
  OFFER_DAILY_HEROES = "Tägliche Heldenangebote";
  ADS_TO_BUFF_TUTORIAL = "Machen Sie Ihre Helden während des Kampfes mit Belohnungsvideos stärker. Der erste Bonus ist gratis!";
}

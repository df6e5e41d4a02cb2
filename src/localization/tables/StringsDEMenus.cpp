/*
 * Fills the German text fields for menus, the HUD, match results, notifications, achievements and
 * sharing. Fields get plain literals, except for a few that share a local text or take a contact
 * address, which Join adds from ContactInfo while the method runs. Nothing is returned; the result
 * is the state of the fields afterwards. Values known only at display time are not filled in here,
 * so such texts carry a marker like {0} or keep a space at the edge where the value is to go.
 */
#include "localization/tables/StringsDE.h"

#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"

// Sections do not build on each other, so their order is free as long as the local texts for the
// review prompt and the invitation stay above the fields that use them. Running the method again
// sets the same fields anew, and a field it does not name keeps the value it had. Umlauts stand
// directly in the literals, so saving this file in another encoding changes the bytes that reach
// the fields.
void StringsDE::LoadMenuTexts() {
  // Errors and general menu labels.
  ERROR = "Etwas ist schiefgelaufen.";
  // The closing space is part of the text, so that a number can be put straight behind it: 7 gives
  // "Level 7". The stage label below works by marker instead, where 2 in place of {0} gives "Phase
  // 2". Trimming the space or dropping the marker breaks the composed label.
  MENU_LEVEL = "Level ";
  MENU_STAGE = "Phase {0}";
  MENU_LEVELUP = "Aufstieg";
  MENU_SELECT_CHARACTER = "Spielfigur wählen";
  MENU_SELECT_ITEM = "Gegenstand wählen";
  MENU_SELECT_ITEM_SHORT = "wählen";
  MENU_SELECT_MAP = "Karte wählen";
  MENU_UNLOCK = "freischalten";
  MENU_UNLOCKNOW = "Unlock now!";
  MENU_LOCKED = "gesperrt";
  MENU_COMING_SOON = "demnächst";
  MENU_BUY = "kaufen";
  MENU_UPGRADE = "verbessern";
  MENU_SELECTED = "ausgewählt";
  MENU_BUY_NOW = "jetzt kaufen";
  MENU_SUBMISSIONS = "Nebenmissionen";
  MENU_CHANGE_LANGUAGE = "Wähle eine Sprache und drücke OK, um sie zu ändern.\n(Das Spiel wird neu gestartet, um die Sprache zu ändern)";

  // Unlock results, main menu and options.
  MENU_HERO_UNLOCKED = "GLÜCKWUNSCH!\nHELD FREIGESCHALTET";
  MENU_SKIN_UNLOCKED = "GLÜCKWUNSCH!\nSKIN FREIGESCHALTET";
  MENU_MORE_GAMES = "WEITERE SPIELE";
  MENU_SIGN_IN = "Anmelden";
  MENU_SIGN_OUT = "Abmelden";
  MENU_ACHIEVEMENTS = "Erfolge";
  MENU_LEADERBOARDS = "Bestenlisten";
  MENU_DOWNLOAD_IT = "Laden Sie es jetzt herunter!";
  MENU_CAMPAIGN = "Kampagne";
  MENU_QUICKMATCH = "Schnelles Spiel";
  MENU_OPTIONS = "Optionen";
  MENU_WEBSITE = "Website";
  MENU_QUIT = "Beenden";
  MENU_QUITCONFIRM = "Möchten Sie das Spiel beenden?";
  MENU_QUITPLAY = "Möchten Sie sich abmelden?";
  MENU_ABOUT = "Info";
  MENU_BACK = "Zurück";
  MENU_LANGUAGE = "Sprache";
  MENU_SOUND = "Ton";
  MENU_MUSIC = "Musik";
  MENU_NOTIFICATION = "Benachrichtigung";
  MENU_ABOUT_THIS_GAME = "Über dieses Spiel";
  MENU_PLAY_NOW = "Jetzt spielen";
  MENU_NEXT_AUTO = "Weiter";
  MENU_FEATURED = "Featured";
  // The # and @ are markers of another kind than {0}, so formatting by index does not touch them.
  // Keep both characters when rewording. The premium variant has only the #, which means it offers
  // no place for a second value.
  MENU_GET_MORE = "Hol dir\n# @";
  MENU_GET_MORE_PREMIUM = "Hol dir\n#";
  MENU_RESUME = "Fortsetzen";
  MENU_MENU = "Menü";

  // Chests.
  MENU_FREE_CRYSTALS = "Gratis-Kristalle";
  MENU_FREE_CHEST = "Gratis-Truhe";
  MENU_TAP_TO_OPEN = "Zum Öffnen tippen";
  MENU_OPEN = "Öffnen";
  MENU_OPEN_EXCLAMATION = "Öffnen!";
  MENU_OPEN_NOW = "Jetzt öffnen!";

  // Networked-play menu.
  MENU_MULTIPLAYER = "Multiplayer";
  MENU_MULTIPLAYER_SINGLE_MATCH = "Ein Kampf";
  MENU_MULTIPLAYER_LOST_CONNECTION = "Verbindung zum Server verloren.";

  // News popups.
  MENU_NEW01 = "[00ff00]NEU[-]! Du wählst und steuerst jetzt nur noch einen Helden. Die anderen Helden deines Teams werden zufällig gewählt und vom Computer gesteuert.";
  MENU_UPDATE_2_3 = "[ffaf00]Feiertags-Update![-]\n\n- Neue Helden und Skins.\n- Weihnachtsspecial: Event-Helden für begrenzte Zeit.\n- Tägliche Belohnungen: Komm jeden Tag für eine neue Belohnung wieder.\n- Balance-Änderungen und Fehlerbehebungen.";
  MENU_UPDATE_3_TITLE = "Update 3.0";
  MENU_UPDATE_3_WELCOME_BACK = "Willkommen zurück!";
  // The address is the last piece and directly follows the colour code, so the code colours the
  // address and not the sentence before it. ContactInfo is read when this line runs, which means
  // its values must be ready before the menu texts are loaded.
  MENU_UPDATE_3_ENJOY = Join({"Viel Spaß mit der neuen Version! Senden Sie uns Ihre Vorschläge und Kommentare per E-Mail: [E28E18]",
                              ContactInfo::values().supportEmail});
  MENU_UPDATE_3_NEWS_TITLE = "Neu in Version 3.0:";
  // The whole list is one string: the dashes are typed characters and the blank lines between
  // entries come from the doubled \n. A new entry needs both to look like its neighbours.
  MENU_UPDATE_3_NEWS = "- Truhen: Erhalte Helden, Skins, Gold, Kristalle und Power-ups aus Truhen.\n\n- Kämpfe haben jetzt ein Zeitlimit. Jeder Held und jeder Turm, den du zerstörst, erhöht deine Punktzahl.\n\n- Jeder Sieg bringt dir eine Truhe und Trophäen.\n\n- Trophäen werden benötigt, um neue Arenen freizuschalten.";
  MENU_UPDATE_3_BADGE = "Gewinnen Sie, indem Sie innerhalb des Zeitlimits die höhere Abzeichen-Punktzahl erreichen.";
  MENU_UPDATE_3_CHEST = "Truhen enthalten Heldenkarten, Gold, Kristalle und Power-ups.";
  MENU_UPDATE_3_HEROES = "Schalte Helden mit Karten und Gold frei und verbessere sie.";
  MENU_UPDATE_3_REWARD_TITLE = "Willkommen!";
  MENU_UPDATE_3_REWARD_TEXT = "Schön, dass du wieder da bist!\nHier sind besondere Belohnungen zum Update 3.0:";
  MENU_CHRISTIMAS_SPECIAL = "WEIHNACHTSSPECIAL!";

  // Chest unlocking and cards.
  MENU_SKIP_MINUTES = "{0} Minuten überspringen";
  MENU_MINUTES_SKIPPED = "Sie haben {0} Minuten übersprungen!";
  MENU_ANOTHER_UNLOCK = "Eine andere Freischaltung läuft noch";
  MENU_UPGRADE_AVAILABLE = "Verbesserung verfügbar!";
  MENU_VIDEOS_AVAILABLE = "Videos verfügbar";
  MENU_CARDS = "Karten";
  MENU_GET_CARDS = "Karten holen";
  MENU_NEW_CARDS = "neue Karten";
  MENU_CARD = "Karte";
  MENU_FREE_CARDS = "Gratis-Karten";
  MENU_CARD_INFO = "Karteninformationen(i)";
  MENU_ARENAS = "Arenen";
  MENU_POWERUPS = "Power-ups";
  MENU_HOW_TO_WIN = "So gewinnst du";
  MENU_OR = "Oder";
  MENU_DESTROY_ENEMY_SOURCE = "Zerstöre die feindliche Quelle";
  MENU_HIGHER_SCORE = "Beende das Zeitlimit mit der höheren Punktzahl";
  // The plus sign belongs to the text, so the value must come without one: 5 gives "+5 Karten zum
  // Entsperren", while "+5" would show the sign twice.
  MENU_CARDS_TO_UNLOCK = "+{0} Karten zum Entsperren";
  MENU_CARDS_TO_UPGRADE = "+{0} Karten zu verbessern";
  MENU_MATCHES_LEFT = "Kämpfe übrig";
  // The percent sign is already in the text, so the value is a whole percentage and not a
  // fraction: 30 gives "30% Rabatt!", whereas 0.3 would read "0.3% Rabatt!".
  MENU_OFF = "{0}% Rabatt!";

  // Chest video, skins, control scheme and campaign.
  MENU_WATCH_VIDEO_TO_UNLOCK_CHEST = "[E28E18]Eine andere Freischaltung läuft noch.\nWarten Sie oder starten Sie diese Freischaltung, indem Sie ein Video ansehen.";
  MENU_SKIN_BUFFS = "Skins erhöhen die Werte deines Helden dauerhaft.";
  // The 30 minutes are typed into this text, unlike MENU_SKIP_MINUTES, which takes its number
  // through {0}. If the skipped time changes, this line has to be edited by hand.
  MENU_UNLOCKALL_VIDEO = "- Starten Sie die Freischaltung aller wartenden Truhen\n- Überspringen Sie 30 Min. bei allen Truhen";
  MENU_RENT = "Mieten";
  MENU_RENTED = "Gemietet";
  MENU_RENT_TOOLTIP = "Mieten Sie Skins für einen Kampf mit Kristallen oder indem Sie ein Video ansehen.";
  TRIAL_HERO_NOT_OWNED = "Du besitzt diesen Helden noch nicht";
  MENU_JOYSTICK_POPUP = "Die Steuerung per virtuellem Joystick ist jetzt verfügbar!\nMöchten Sie die Steuerung wechseln oder bei der Touch-Steuerung bleiben?";
  MENU_JOYSTICK_POPUP_TOUCH = "Touch";
  MENU_JOYSTICK_POPUP_JOYSTICK = "Virtueller Joystick";
  MENU_ENEMIES = "Feinde";
  MENU_MINUTES_LIMIT = "{0} minuten grenze";
  MENU_SPECIAL_OFFER = "Sonderangebot verfügbar!";
  MENU_NEW_CARDS_AVAILABLE = "Neue Karten sind verfügbar!";
  MENU_NEW_CARDS_AVAILABLE_NOTIFICATION = "Neue Karten sind im Shop verfügbar!";
  MENU_DAY_NUMBER = "Tag {0}";
  MENU_DAYS = "Tage";

  // HUD.
  HUD_LV = "Lvl";
  HUD_AUTO = "AUTO";


  // Stage sub-missions.
  STAGES_SUBMISSION_SOURCENODAMAGE = "Unbeschädigte Quelle";
  STAGES_SUBMISSION_INVENCIBILITY = "Unbesiegbarkeit";
  STAGES_SUBMISSION_DOMINANCE = "Dominanz";
  STAGES_SUBMISSION_KEEPTOWERS = "Verliere keine Türme";
  STAGES_SUBMISSION_ONETOWERNODAMAGE = "Ein unbeschädigter Turm";
  STAGES_SUBMISSION_ALLTOWERSNODAMAGE = "Unbeschädigte Türme";
  // This text and the next one are the two halves around a count, with the spaces on the inner
  // edges. A 3 between them gives "Besiege Boss: 3 Mal". German needs the word behind the number,
  // which is why one prefix is not enough.
  STAGES_SUBMISSION_KILLHERO1 = "Besiege Boss: ";
  STAGES_SUBMISSION_KILLHERO2 = " Mal";
  STAGES_SUBMISSION_KILLINGSPREE = "Amoklauf: ";

  // Pause.
  PAUSE_YOUR_MISSION = "Deine Mission";
  PAUSE_HINT = "Tipp";
  PAUSE_STATS = "Statistik";
  PAUSE_TUTORIAL_HINT = "Lerne im Tutorial, wie das Spiel funktioniert.";
  PAUSE_CHARACTERS = "Spielfiguren";
  // The \n breaks the label into two short lines. Replacing it with a space makes one line about
  // twice as wide, which the place that shows it must be able to hold.
  PAUSE_CURRENT_LEVEL = "Aktuelles\nLevel";
  PAUSE_NEXT_LEVEL = "Nächstes\nLevel";
  PAUSE_USE_SKILL_POINT = "FÄHIGKEITSPUNKT EINSETZEN";

  // Post-match.
  POSTMATCH_REWARDS = "Das sind deine Belohnungen";
  POSTMATCH_REWARD = "Belohnungen";
  POSTMATCH_ALL_QUESTS = "Bonus für alle erfüllten Aufgaben";
  POSTMATCH_EXPERIENCE_EARNED = "Erhaltene Erfahrung";
  POSTMATCH_MINION_KILLS = "Getötete Lakaien";
  POSTMATCH_HERO_KILLS = "Getötete Helden";
  POSTMATCH_DEATHS = "Tode";
  POSTMATCH_STRUCTURES_DESTROYED = "Gebäude";
  // Uses the same abbreviation as POSTMATCH_XP below, so a change to one should be made in both.
  // POSTMATCH_EXPERIENCE_EARNED spells the word out and is independent of them.
  POSTMATCH_XP_EARNED = "Erhaltene EP";
  POSTMATCH_XP = "EP";
  POSTMATCH_PLAYED_MATCH = "Gespielter Kampf";
  POSTMATCH_VICTORY = "Sieg!";
  POSTMATCH_DEFEAT = "Niederlage!";
  POSTMATCH_VICTORYBONUS = "Siegesbonus";
  POSTMATCH_MOST_HERO_KILLS = "Meiste getötete Helden";
  POSTMATCH_MOST_STRUCTURES_DESTROYED = "Meiste Gebäude";
  POSTMATCH_FEWER_DEATHS = "Wenigste Tode";
  POSTMATCH_TOTAL = "GESAMT";
  POSTMATCH_MATCH_DURATION = "Kampfdauer";

  // Notifications.
  NOTIFICATION_FREECHEST_READY = "Deine Gratis-Truhe ist bereit!";
  NOTIFICATION_CHEST_READY = "Deine Siegestruhe ist bereit!";
  NOTIFICATION_CHEST_REMINDER = "Hast du vergessen, eine Truhe freizuschalten? Hier ist eine Erinnerung!";
  NOTIFICATION_BADGE_REMINDER = "Öffne deine Abzeichentruhe!";

  // Review prompt: one question and one request for both stores.
  const Text reviewTitle = "Gefällt dir Brightmarch?";
  const Text reviewMessage = "Bitte bewerte das Spiel, damit wir weitere Helden und Funktionen bringen können.\nDanke für deine Unterstützung!";
  ETCETERA_ASK_REVIEW_TITLE = reviewTitle;
  ETECETERA_ASK_REVIEW_MESSAGE = reviewMessage;
  ETCETERA_ASK_REVIEW_TITLE_ANDROID = reviewTitle;
  ETECETERA_ASK_REVIEW_MESSAGE_ANDROID = reviewMessage;

  // Achievements.
  ACHIEVEMENT = "Erfolg: ";
  ACHIEVEMENT_BLITZKRIEG = "Blitzkrieg";
  ACHIEVEMENT_TUTORIAL = "Lehrling";
  // The eight titles here return in the same order in the ACHIEVEMENT_BOSSMAP_ALL fields, with
  // "Meister" in place of "Sieger". Number 4 is "Einsame Jägerin" in both sets, so renaming a map
  // means changing two lines.
  ACHIEVEMENT_BOSSMAP_1 = "Sieger: Zeitfahren";
  ACHIEVEMENT_BOSSMAP_2 = "Sieger: Ansturm";
  ACHIEVEMENT_BOSSMAP_3 = "Sieger: Revolution";
  ACHIEVEMENT_BOSSMAP_4 = "Sieger: Einsame Jägerin";
  ACHIEVEMENT_BOSSMAP_5 = "Sieger: Rote Dämmerung";
  ACHIEVEMENT_BOSSMAP_6 = "Sieger: Keine Verteidigung";
  ACHIEVEMENT_BOSSMAP_7 = "Sieger: Die Herausforderung des Kaisers";
  ACHIEVEMENT_BOSSMAP_8 = "Sieger: Die Gräfin";
  ACHIEVEMENT_BOSSMAP_ALL_1 = "Meister: Zeitfahren";
  ACHIEVEMENT_BOSSMAP_ALL_2 = "Meister: Ansturm";
  ACHIEVEMENT_BOSSMAP_ALL_3 = "Meister: Revolution";
  ACHIEVEMENT_BOSSMAP_ALL_4 = "Meister: Einsame Jägerin";
  ACHIEVEMENT_BOSSMAP_ALL_5 = "Meister: Rote Dämmerung";
  ACHIEVEMENT_BOSSMAP_ALL_6 = "Meister: Keine Verteidigung";
  ACHIEVEMENT_BOSSMAP_ALL_7 = "Meister: Die Herausforderung des Kaisers";
  ACHIEVEMENT_BOSSMAP_ALL_8 = "Meister: Die Gräfin";
  // The number in the field name is the step within a series, and the Roman ranks climb with it
  // from "Legionär" to "General". Swapping two texts would give a later step the lower rank.
  ACHIEVEMENT_MINIONS_1 = "Legionär";
  ACHIEVEMENT_MINIONS_2 = "Zenturio";
  ACHIEVEMENT_MINIONS_3 = "Legat";
  ACHIEVEMENT_MINIONS_4 = "General";
  ACHIEVEMENT_HEROES_1 = "Erstes Blut";
  ACHIEVEMENT_HEROES_2 = "Perfektion";
  ACHIEVEMENT_HEROES_3 = "Der Tod, der Zadazoreze und der ganze Rest";
  ACHIEVEMENT_HEROES_4 = "Die 300";
  ACHIEVEMENT_TOWERS_1 = "Maschinenstürmer";
  ACHIEVEMENT_TOWERS_2 = "Abrissbirne";
  ACHIEVEMENT_TOWERS_3 = "Zertrümmerer";
  ACHIEVEMENT_TOWERS_4 = "Zerstörer";
  ACHIEVEMENT_GOLD_1 = "Reich";
  ACHIEVEMENT_GOLD_2 = "Millionär";
  ACHIEVEMENT_INVINCIBILITY = "Unberührbar";
  ACHIEVEMENT_DOMINANCE = "Die Kunst des Krieges";
  ACHIEVEMENT_UNLOCK_SUNBIRD = "Die Urflamme";
  ACHIEVEMENT_UNLOCK_REDSTORM = "Die Barbarenkönigin";
  ACHIEVEMENT_UNLOCK_PILLBUG = "Der Meisteringenieur";
  ACHIEVEMENT_UNLOCK_GHOSTEMPEROR = "Der große Anführer";
  ACHIEVEMENT_UNLOCK_SHADECOUNTESS = "Die verdorbene Gräfin";

  // Item packages.
  ITEMPACKAGE_HEALERS_KIT = "Heilerausrüstung";
  ITEMPACKAGE_ATTACKERS_PACK = "Angreiferpaket";
  ITEMPACKAGE_LEADER_REGALIA = "Insignien des Anführers";

  // Sharing and sign-in.
  const Text invitation =
      Join({"Ich spiele gerade Brightmarch und es macht richtig Spaß! Probier es auch aus, es ist gratis!\n\nVerfügbar für iOS und Android: ",
            ContactInfo::values().website});
  MAIL_SUBJECT = "Probier Brightmarch auf deinem Handy aus";
  MAIL_MESSAGE = invitation;
  MAIL_NOT_REGISTERED = "Du hast kein E-Mail-Konto eingerichtet.";
  FACEBOOK_MESSAGE = invitation;
  GAMECENTER_ASK_LOGIN = "Melde dich beim Spieldienst an, um deine Erfolge und Bestenlisten zu sehen oder im Multiplayer zu spielen. Möchtest du dich jetzt anmelden?";
}

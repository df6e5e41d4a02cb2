/*
 * Fills the French texts for popups, the in-match store, networked play, events, the arena ladder
 * and synergies. Most are plain literals; the donation appeal and the beta message are joined from
 * literals and ContactInfo values while the method runs. Amounts, dates and names that aren't
 * known at that moment stay in the texts as {0}, {1} or {2} and have to be filled in before
 * display.
 */
#include "localization/tables/StringsFR.h"

#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"

// The contact values are read during this call, so they have to be set beforehand. A later change
// to them calls for another run before the joined texts can follow.
void StringsFR::LoadPopupTexts() {
  // Popups.
  POPUP_FREE_CRYSTAL = "Gratuit @";
  POPUP_OK = "OK";
  POPUP_CANCEL = "Annuler";
  POPUP_SEND = "Send";
  POPUP_BUY = "Acheter";
  POPUP_DOUBLEREWARD = "Doubler la récompense";
  // The line break is set before "Récompense", and {0} comes after that word. With x2 the second
  // line reads "Récompense x2!", so the value has to bring any sign of its own.
  POPUP_DOUBLEREWARDS = "Doubler votre\nRécompense {0}!";
  POPUP_DOUBLEGOLDREWARDS = "Doubler votre\nRécompense Or {0}!";
  POPUP_DOUBLEREWARDSCONFIRMATION = "Voulez-vous regarder une vidéo pour doubler votre récompense?";
  POPUP_EXTRAREWARDCONFIRMATION = "Regarder une courte vidéo pour obtenir des récompenses supplémentaires?";
  // The article "un" is fixed, so the value has to be a masculine singular noun without an
  // article. "coffre" gives "gagner un coffre?", while a feminine or plural word would break the
  // sentence.
  POPUP_FREECHESTVIDEOCONFIRMATION = "Voulez-vous regarder une vidéo pour gagner un {0}?";
  POPUP_RECEIVED = "Vous avez reçu {0}!";
  POPUP_MAPS_AMOUNT = "{0} parties sur carte";
  POPUP_CRYSTALS_AMOUNT = "{0} cristaux pour acheter des héros";
  POPUP_CHEST_SLOTS_FULL_TITLE = "Emplacements de coffre pleins!";
  // Full slots don't block the match: the text warns that no new chest can be received, then asks
  // whether to start all the same. The buttons next to it have to offer both answers.
  POPUP_CHEST_SLOTS_FULL_TEXT = "Vous ne pouvez pas recevoir de nouveaux coffres.\nLancer quand même une partie?";
  POPUP_CHEST_SLOTS = "emplacement de coffre";
  POPUP_CHEST_NEWCHEST = "nouveau coffre";
  POPUP_FREEITEMRECEIVED = "Objet gratuit reçu!";
  POPUP_LEVELUPFASTER = "Niveau Up Faster";
  POPUP_ADSFORCARDS = "Regarder une courte vidéo pour obtenir des cartes supplémentaires?";
  POPUP_ADSFORCARDSDESC = "Regardez une courte vidéo pour recevoir plus de cartes de héros et faire progresser vos héros plus vite!";
  POPUP_BOOSTHERO = "Renforcez votre Héros!";
  POPUP_ADSFORITEMS = "Regarder une courte vidéo pour obtenir des power-ups gratuits?";
  POPUP_ADSFORITEMSDESC = "Regardez une courte vidéo pour recevoir des power-ups gratuits pour vos héros lors des prochaines parties!";
  POPUP_DAILYREWARDS = "Récompenses quotidiennes";
  POPUP_DAILYREWARDSDESC = "Revenez chaque jour pour une nouvelle récompense!";
  POPUP_CLAIM = "Récupérer";
  POPUP_HELPINDONESIA_TITLE = "Aidons l'Indonésie, frappée par les séismes!";
  // Join gets four pieces here. The neighbouring literals have no comma between them, so the
  // compiler merges them into one; a comma there would add pieces but not change the wording. The
  // colour opened at the end of that literal covers the charity's name and is closed by the [-]
  // that starts the third piece. The address comes last, so its colour and the u tag run to the
  // end of the text. The date stays open as {0}, because Join is given no value for it.
  POPUP_HELPINDONESIA_DESC = Join(
      {"Les séismes qui ont frappé [F07800]l’île de Lombok[-] ont chassé de chez elles [F07800]plus de 400 000 personnes[-].\n\n"
       "[F07800]Aidons-les ensemble![-] Jusqu'au {0}, Brightmarch reversera 60 % de ses revenus nets aux sinistrés.\n\n"
       "Les dons sont remis à [F07800]",
       ContactInfo::values().charityName, "[-]: [CCFFFF][u]", ContactInfo::values().charityWebsite});
  // This {0} follows "en", so it suits a month or a year, not a full date like the one in the
  // description above.
  POPUP_HELPINDONESIA_SUB = "Les reçus des dons seront publiés sur le site de Brightmarch en {0}.";

  // In-match store.
  INGAME_STORE = "Boutique";

  // Networked-play texts.
  MULTIPLAYER_INVITE = "Inviter";
  MULTIPLAYER_BLUE_TEAM = "Équipe bleue";
  MULTIPLAYER_RED_TEAM = "Équipe rouge";
  MULTIPLAYER_PLAYER_LIST = "Joueurs";
  MULTIPLAYER_HEROES_LIST = "Héros";
  MULTIPLAYER_SKIN_LIST = "Skins";
  MULTIPLAYER_READY = "Prêt";
  MULTIPLAYER_SELECT_SKIN = "Choisir un skin";
  MULTIPLAYER_HOLD_FOR_INFO = "Maintenez l'icône pour plus d'infos.";
  MULTIPLAYER_NEXT_LEVEL = "Niveau suivant";
  MULTIPLAYER_WATCH_VIDEO = "Vidéo des compétences";
  // The elapsed time is appended after the trailing space and so lands on the second line, as in
  // "Temps écoulé : 0:35".
  MULTIPLAYER_SEARCH_MATCH = "Recherche d'une partie.\nTemps écoulé : ";
  MULTIPLAYER_TAP_CHOOSE = "TOUCHEZ ICI POUR CHOISIR\nL'ÉLÉMENT ";
  MULTIPLAYER_PLAYERNAME_WAITING = "En attente...";
  MULTIPLAYER_MSG_CONNECTING = "Connexion...";
  MULTIPLAYER_MSG_CANT_CONNECT = "Impossible de se connecter au serveur.\nVeuillez vérifier votre connexion Internet.";
  MULTIPLAYER_POST_MATCH_NEXT = "Suivant";
  MULTIPLAYER_TIME_REMAINING = "Temps restant";
  // The message states a rule of the match, doubled damage for all units in the last minute. It is
  // true only while the match logic applies the same factor at the same time.
  MULTIPLAYER_TIME_BUFF = "Dernière minute!\nToutes les unités infligent maintenant des dégâts doublés!";
  MULTIPLAYER_EXTRA_TIME = "Prolongation!";
  MULTIPLAYER_GAME_STARTING = "La partie commence";
  MULTIPLAYER_FREE_MATCHES_AVAILABLE = "Parties gratuites disponibles : ";
  MULTIPLAYER_HERO_NOT_AVAILABLE = "Héros indisponible.\nMaintenez l'icône pour plus d'infos.";
  MULTIPLAYER_PAUSED = "en attente\nd'autres joueurs";
  MULTIPLAYER_ASK_FOR_UNIQUE_LOGIN = "Vous n'êtes pas connecté à l'application Game Center.\nVoulez-vous utiliser un nom générique à la place ?";
  MULTIPLAYER_MAX = "MAX";
  MULTIPLAYER_WAITING_FOR_OTHER_PLAYERS = "En attente des autres joueurs...";
  MULTIPLAYER_SKIN_HERO_NOT_AVAIBLE = "Vous ne possédez pas le Héros de ce skin.\nVoulez-vous acheter ce Héros ?";
  MULTIPLAYER_ALTAR_TIP = "Retournez à votre Autel pour acheter des objets";
  MULTIPLAYER_NICKNAME = "Nom affiché";
  MULTIPLAYER_NICKNAME_INFO = "10 caractères maximum.";
  // The limit of 10 characters is written out here and in MULTIPLAYER_NICKNAME_INFO. Both have to
  // match the length at which names are really cut: a name of 13 characters would lose 3.
  MULTIPLAYER_NICKNAME_INVALID = "Votre pseudo a été réduit à la limite de 10 caractères, cliquez dessus pour le modifier.";
  MULTIPLAYER_CONNECT = "Se connecter";
  // The square brackets around the forum value come from the literals on either side of it, so the
  // ContactInfo entry has to be stored without brackets of its own.
  MULTIPLAYER_BETA_MESSAGE = Join({"Le multijoueur est en version bêta!\n\nDonnez-nous votre avis sur les forums de la bêta :\n[",
                                   ContactInfo::values().forum, "]"});

  // Device-clock warning.
  ANDROID_DATE_TIME_WARN_TITLE = "Warning";
  ANDROID_DATE_TIME_WARN_MESSAGE = "The 'Automatic Date & Time' and 'Automatic Time Zone' options, when enabled, may cause performance loss and some applications to freeze.\n\nWould you like to change these settings now?";
  ANDROID_DATE_TIME_WARN_YES = "YES";
  ANDROID_DATE_TIME_WARN_NO = "NO";

  // New heroes, chest store and events.
  HERO_NEW = "Nouveau!";
  MENU_MORE_INFO = "plus d'infos";
  MENU_EVOLVE_YOUR_TEAM = "[F5AF00]Faites évoluer votre équipe![-]";
  MENU_DISCOUNT = "de remise";
  // The three values are the lowest and highest number of cards and the number of heroes, in that
  // order. With 10, 20 and 3 the text reads "Obtenez 10-20 cartes pour 3 héros:", and swapped
  // values would still look like a valid sentence.
  MENU_GOLDEN_CHEST_CONTENT = "Obtenez {0}-{1} cartes pour {2} héros:";
  MENU_DROP_RATE_INFO = "taux d'obtention";
  MENU_UPGRADE_HEROES = "Améliorez vos héros!";
  MENU_GO = "C'est parti!";
  MENU_EVENT = "Événement!";
  MENU_EVENT_MAIN = "Événements";
  MENU_EVENT_BATTLE = "Au combat!";

  // Arena ladder.
  MENU_ARENA = "Arène";
  MENU_ARENA_PVP = "Arène JcJ";
  MENU_ATTACK = "Attaquer";
  MENU_RANK_UPDATE = "Rank Update";
  MENU_RANKING = "Classement";
  MENU_MYRANKING = "Mon classement";
  MENU_ARENAPVP_BATTLESAVAILABLE = "Combats disponibles";
  MENU_RECHARGE_ARENA_BATTLES = "Recharger les combats d'arène?";
  MENU_RECHARGE_AMOUNT = "Achats disponibles aujourd'hui:";
  MENU_CHANGE_TEAM = "Changer\nd'équipe";
  MENU_RULES = "Règles";
  MENU_TEAM = "Équipe";
  // {0} is the time of day for the daily reward: 21:00 gives "Chaque jour à 21:00". The condition
  // of at least one battle that day is fixed wording and has to follow the ladder's real rule.
  PVP_RULES = "1. Lorsque vous battez un adversaire, vous prendre leur place dans le classement.\n\n2. Chaque jour à {0}, vous recevez une récompense correspondant à votre classement actuel. Pour accéder à la récompense, vous devez combattre au moins 1 bataille dans l'arène ce jour-là.";
  PVP_RULES_REWARDS_DESCRITPION = "Gardez une position de haut rang pour recevoir plus de récompenses:";
  PVP_REDRAW = "Nouveaux\nadversaires";

  // Synergies.
  SYNERGY_EFFECTIVE = "Efficace";
  // This is the middle one of three possible ratings. The plural SYNERGIES below is a heading and
  // not a fourth rating.
  SYNERGY_NEUTRAL = "Neutre";
  SYNERGY_INEFFECTIVE = "Inefficace";
  SYNERGIES = "Synergies";

  // Store tab and rewarded buffs.
  OFFER_DAILY_HEROES = "Offres de héros du jour";
  // The last sentence promises a first bonus without a video, so it has to go if that free start
  // is ever dropped.
  ADS_TO_BUFF_TUTORIAL = "Rendez vos héros plus forts pendant la partie grâce aux vidéos récompensées. Le premier bonus est gratuit!";
}

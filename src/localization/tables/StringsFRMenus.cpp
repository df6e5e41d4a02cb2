/*
 * Fills the French texts for everything around a match: menus, chests and cards, update news,
 * pause and result screens, notifications, achievements and sharing. Most entries are fixed
 * literals, while the update greeting and the invitation are put together by Join from literals
 * and the values in ContactInfo. Numbers that vary are left open, either as {0} inside the text or
 * as a space at its end. Colour tags and line breaks are stored within the texts, so whatever
 * shows a text has to understand them.
 */
#include "localization/tables/StringsFR.h"

#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"

// Each assignment replaces what the field held before, so a second run restores the French wording
// over any change made in between. The accented letters stand directly in the literals, so the
// file has to keep an encoding the compiler reads correctly, or the stored bytes change.
void StringsFR::LoadMenuTexts() {
  // Errors and general menu labels.
  ERROR = "Une erreur s'est produite.";
  MENU_LEVEL = "Niveau ";
  // Two ways of leaving room for a number stand side by side here. MENU_LEVEL above ends in a
  // space and takes the number after it, while this text marks the place with {0}. With 7 they
  // read "Niveau 7" and "Phase 7", so dropping the space or the marker breaks the matching one.
  MENU_STAGE = "Phase {0}";
  MENU_LEVELUP = "Niv. sup.";
  MENU_SELECT_CHARACTER = "choisir un personnage";
  MENU_SELECT_ITEM = "choisir un objet";
  MENU_SELECT_ITEM_SHORT = "choisir";
  MENU_SELECT_MAP = "choisir une carte";
  MENU_UNLOCK = "débloquer";
  MENU_UNLOCKNOW = "Unlock now!";
  MENU_LOCKED = "verrouillé";
  MENU_COMING_SOON = "bientôt disponible";
  MENU_BUY = "acheter";
  MENU_UPGRADE = "améliorer";
  MENU_SELECTED = "sélectionné";
  MENU_BUY_NOW = "acheter maintenant";
  MENU_SUBMISSIONS = "Objectifs secondaires";
  // The wording promises that the game restarts after OK, so it holds only as long as changing the
  // language does restart the game.
  MENU_CHANGE_LANGUAGE = "Choisissez une langue et appuyez sur OK pour la changer.\n(Le jeu redémarrera pour changer de langue)";

  // Unlock results, main menu and options.
  MENU_HERO_UNLOCKED = "FÉLICITATIONS !\nHÉROS DÉBLOQUÉ";
  MENU_SKIN_UNLOCKED = "FÉLICITATIONS !\nSKIN DÉBLOQUÉ";
  MENU_MORE_GAMES = "PLUS DE JEUX";
  MENU_SIGN_IN = "Connexion";
  MENU_SIGN_OUT = "Déconnexion";
  MENU_ACHIEVEMENTS = "Succès";
  MENU_LEADERBOARDS = "Classements";
  MENU_DOWNLOAD_IT = "Téléchargez-le maintenant !";
  MENU_CAMPAIGN = "Campagne";
  MENU_QUICKMATCH = "Partie rapide";
  MENU_OPTIONS = "Options";
  MENU_WEBSITE = "Site web";
  MENU_QUIT = "Quitter";
  MENU_QUITCONFIRM = "Voulez-vous quitter le jeu ?";
  // This asks about signing out, not about leaving the game as MENU_QUITCONFIRM does, so the two
  // texts can't stand in for each other.
  MENU_QUITPLAY = "Voulez-vous vous déconnecter ?";
  MENU_ABOUT = "À propos";
  MENU_BACK = "Retour";
  MENU_LANGUAGE = "Langue";
  MENU_SOUND = "Son";
  MENU_MUSIC = "Musique";
  MENU_NOTIFICATION = "Notification";
  MENU_ABOUT_THIS_GAME = "À propos de ce jeu";
  MENU_PLAY_NOW = "Jouer maintenant";
  MENU_NEXT_AUTO = "Suivant";
  MENU_FEATURED = "FEATURED";
  // The # and @ are part of the stored text, and the premium variant below carries the # alone. A
  // translation has to keep these characters and the line break in front of them.
  MENU_GET_MORE = "Obtenir\n# @";
  MENU_GET_MORE_PREMIUM = "Obtenir\n#";
  MENU_RESUME = "Reprendre";
  MENU_MENU = "Menu";

  // Chests.
  MENU_FREE_CRYSTALS = "Cristaux gratuits";
  MENU_FREE_CHEST = "Coffre gratuit";
  MENU_TAP_TO_OPEN = "Touchez pour ouvrir";
  MENU_OPEN = "Ouvrir";
  MENU_OPEN_EXCLAMATION = "Ouvrir !";
  MENU_OPEN_NOW = "Ouvrir maintenant !";

  // Networked-play menu.
  MENU_MULTIPLAYER = "Multijoueur";
  MENU_MULTIPLAYER_SINGLE_MATCH = "Une partie";
  MENU_MULTIPLAYER_LOST_CONNECTION = "Connexion au serveur perdue.";

  // News popups.
  MENU_NEW01 = "[00ff00]NOUVEAU[-] ! Vous n'avez plus qu'un seul héros à choisir et à contrôler. Les autres héros de votre équipe sont choisis au hasard et contrôlés par l'ordinateur.";
  // The tag in square brackets starts a colour and [-] ends it, so only the heading is coloured
  // and the list below it is not. Each list entry needs its own \n and dash, because the whole
  // popup is one single string.
  MENU_UPDATE_2_3 = "[ffaf00]Mise à jour des fêtes ![-]\n- Nouveaux héros et nouveaux skins.\n- Spécial Noël : des héros d'événement pour une durée limitée.\n- Récompenses quotidiennes : revenez chaque jour pour une nouvelle récompense.\n- Équilibrage et corrections de bugs.";
  // The version number is written out by hand here, in MENU_UPDATE_3_NEWS_TITLE and in
  // MENU_UPDATE_3_REWARD_TEXT. Nothing derives it from the application version, so the three texts
  // have to be changed together.
  MENU_UPDATE_3_TITLE = "Mise à jour 3.0";
  MENU_UPDATE_3_WELCOME_BACK = "Bon retour parmi nous !";
  // The support address is read from ContactInfo when this method runs, so the contact values have
  // to be in place by then. It is the last piece handed to Join, directly after the colour tag.
  // The colour therefore begins with the address and runs to the end of the text; anything added
  // behind the address would need a [-] first.
  MENU_UPDATE_3_ENJOY = Join({"Profitez de la nouvelle version ! Envoyez-nous vos suggestions par e-mail, nous les lisons toutes : [E28E18]",
                              ContactInfo::values().supportEmail});
  MENU_UPDATE_3_NEWS_TITLE = "Nouveautés de la version 3.0 :";
  // The double \n leaves an empty line between the four points, unlike the older news text above,
  // which breaks only once after each point.
  MENU_UPDATE_3_NEWS = "- Coffres : obtenez des héros, des skins, de l'or, des cristaux et des power-ups dans les coffres.\n\n- Les parties ont maintenant une limite de temps. Chaque héros et chaque tour que vous détruisez augmente votre score.\n\n- Chaque victoire vous rapporte un coffre et des trophées.\n\n- Les trophées sont nécessaires pour débloquer de nouvelles Arènes.";
  MENU_UPDATE_3_BADGE = "Gagnez en obtenant le meilleur score de badges dans le temps imparti.";
  MENU_UPDATE_3_CHEST = "Les coffres donnent des cartes de héros, de l'or, des cristaux et des power-ups.";
  MENU_UPDATE_3_HEROES = "Débloquez et améliorez vos héros avec des cartes et de l'or.";
  MENU_UPDATE_3_REWARD_TITLE = "Bienvenue !";
  MENU_UPDATE_3_REWARD_TEXT = "Merci d'être revenu !\nVoici des récompenses spéciales pour la mise à jour 3.0 :";
  MENU_CHRISTIMAS_SPECIAL = "SPÉCIAL NOËL !";

  // Chest unlocking and cards.
  MENU_SKIP_MINUTES = "Saute {0} minutes";
  MENU_MINUTES_SKIPPED = "Vous bondis {0} minutes!";
  MENU_ANOTHER_UNLOCK = "Un autre déblocage est déjà en cours";
  MENU_UPGRADE_AVAILABLE = "Amélioration disponible !";
  MENU_VIDEOS_AVAILABLE = "Vidéos disponibles";
  MENU_CARDS = "cartes";
  MENU_GET_CARDS = "Obtenir des cartes";
  MENU_NEW_CARDS = "nouvelles cartes";
  // Singular and plural are separate fields, since no rule here derives one from the other. Code
  // that shows a count has to choose between this field and MENU_CARDS.
  MENU_CARD = "carte";
  MENU_FREE_CARDS = "Cartes gratuites";
  MENU_CARD_INFO = "Informations sur la carte(i)";
  MENU_ARENAS = "Arènes";
  MENU_POWERUPS = "Power-ups";
  MENU_HOW_TO_WIN = "Comment gagner";
  MENU_OR = "Ou";
  MENU_DESTROY_ENEMY_SOURCE = "Détruire la Source ennemie";
  MENU_HIGHER_SCORE = "Finir le temps imparti avec le meilleur score";
  // The plus sign belongs to the text and {0} takes the bare number: 5 gives "+5 cartes à
  // débloquer". A value that brings its own sign would show two.
  MENU_CARDS_TO_UNLOCK = "+{0} cartes à débloquer";
  MENU_CARDS_TO_UPGRADE = "+{0} cartes à améliorer";
  MENU_MATCHES_LEFT = "parties restantes";
  // The percent sign is already in the text, so the value is a plain number: 20 gives "20% de
  // réduction!".
  MENU_OFF = "{0}% de réduction!";

  // Chest video, skins, control scheme and campaign.
  MENU_WATCH_VIDEO_TO_UNLOCK_CHEST = "[E28E18]Un autre déblocage est déjà en cours.\nAttendez ou lancez ce déblocage en regardant une vidéo.";
  MENU_SKIN_BUFFS = "Les skins augmentent de façon permanente les statistiques de votre héros.";
  // The 30 minutes are fixed wording here, whereas MENU_SKIP_MINUTES takes its number through {0}.
  // If the skipped time changes, this line has to be edited by hand.
  MENU_UNLOCKALL_VIDEO = "- Lancer le déblocage de tous les coffres en attente\n- Passer 30 min sur tous les coffres";
  MENU_RENT = "Louer";
  MENU_RENTED = "Loué";
  // The tooltip names both ways to pay, crystals or a video, and limits the rental to one match.
  // It has to be adapted if one of these terms changes.
  MENU_RENT_TOOLTIP = "Louez des skins pour une partie avec des cristaux ou en regardant une vidéo.";
  TRIAL_HERO_NOT_OWNED = "Vous ne possédez pas encore ce héros";
  MENU_JOYSTICK_POPUP = "Le joystick virtuel est maintenant disponible !\nVoulez-vous changer de mode de contrôle ou garder le contrôle tactile ?";
  MENU_JOYSTICK_POPUP_TOUCH = "Tactile";
  MENU_JOYSTICK_POPUP_JOYSTICK = "Virtual Joystick";
  MENU_ENEMIES = "Ennemis";
  // The value is expected in minutes: 5 gives "Limite de 5 minutes". A number in seconds would
  // need converting before it is put in.
  MENU_MINUTES_LIMIT = "Limite de {0} minutes";
  MENU_SPECIAL_OFFER = "Offre spéciale disponible !";
  MENU_NEW_CARDS_AVAILABLE = "De nouvelles cartes sont disponibles !";
  MENU_NEW_CARDS_AVAILABLE_NOTIFICATION = "De nouvelles cartes sont disponibles dans la boutique !";
  MENU_DAY_NUMBER = "Jour {0}";
  MENU_DAYS = "jours";

  // HUD.
  HUD_LV = "Niv.";
  HUD_AUTO = "AUTO";


  // Stage sub-missions.
  STAGES_SUBMISSION_SOURCENODAMAGE = "Source intacte";
  // These are the short names of the side goals that the LOADING_SUBMISSION texts explain in full.
  // A goal that is added or renamed needs both forms, or its name and its explanation drift apart.
  STAGES_SUBMISSION_INVENCIBILITY = "Invincibilité";
  STAGES_SUBMISSION_DOMINANCE = "Domination";
  STAGES_SUBMISSION_KEEPTOWERS = "Aucune tour perdue";
  STAGES_SUBMISSION_ONETOWERNODAMAGE = "Une tour intacte";
  STAGES_SUBMISSION_ALLTOWERSNODAMAGE = "Tours intactes";
  // The count stands between this text and the next, so 3 gives "Vaincre le Boss : 3 fois". Unlike
  // the loading-screen pair, the second half has no full stop.
  STAGES_SUBMISSION_KILLHERO1 = "Vaincre le Boss : ";
  STAGES_SUBMISSION_KILLHERO2 = " fois";
  // This goal has no second half: the number simply follows the trailing space, as in "Tueur en
  // série : 5".
  STAGES_SUBMISSION_KILLINGSPREE = "Tueur en série : ";

  // Pause.
  PAUSE_YOUR_MISSION = "votre mission";
  PAUSE_HINT = "astuce";
  PAUSE_STATS = "stats";
  PAUSE_TUTORIAL_HINT = "Apprenez à jouer grâce au didacticiel.";
  PAUSE_CHARACTERS = "personnages";
  // The break splits the label over two lines. MULTIPLAYER_NEXT_LEVEL holds the words of
  // PAUSE_NEXT_LEVEL on a single line, so a new wording has to be made in both places.
  PAUSE_CURRENT_LEVEL = "Niveau\nactuel";
  PAUSE_NEXT_LEVEL = "Niveau\nsuivant";
  PAUSE_USE_SKILL_POINT = "UTILISER UN POINT DE COMPÉTENCE";

  // Post-match.
  POSTMATCH_REWARDS = "Voici vos récompenses";
  POSTMATCH_REWARD = "Récompenses";
  POSTMATCH_ALL_QUESTS = "Bonus toutes quêtes accomplies";
  POSTMATCH_EXPERIENCE_EARNED = "Expérience gagnée";
  // The same words as in PM_MINIONS_KILLED, but without the leading space. This label stands
  // alone, while the other one follows a number.
  POSTMATCH_MINION_KILLS = "Sbires tués";
  POSTMATCH_HERO_KILLS = "Héros tués";
  POSTMATCH_DEATHS = "Morts";
  POSTMATCH_STRUCTURES_DESTROYED = "Structures";
  POSTMATCH_XP_EARNED = "EXP gagnée";
  POSTMATCH_XP = "EXP";
  POSTMATCH_PLAYED_MATCH = "Partie jouée";
  POSTMATCH_VICTORY = "Victoire!";
  POSTMATCH_DEFEAT = "Défaite!";
  POSTMATCH_VICTORYBONUS = "Bonus de victoire";
  POSTMATCH_MOST_HERO_KILLS = "Le plus de Héros tués";
  POSTMATCH_MOST_STRUCTURES_DESTROYED = "Le plus de structures";
  POSTMATCH_FEWER_DEATHS = "Le moins de morts";
  POSTMATCH_TOTAL = "TOTAL";
  POSTMATCH_MATCH_DURATION = "Durée de la partie";

  // Notifications.
  NOTIFICATION_FREECHEST_READY = "Votre coffre gratuit est prêt!";
  NOTIFICATION_CHEST_READY = "Votre coffre de victoire est prêt!";
  NOTIFICATION_CHEST_REMINDER = "Vous avez oublié de débloquer un coffre? Voici un petit rappel!";
  NOTIFICATION_BADGE_REMINDER = "Ouvrez votre coffre de badges!";

  // Review prompt.
  ETCETERA_ASK_REVIEW_TITLE = "Enjoying QZ?\nPlease rate the game!";
  ETECETERA_ASK_REVIEW_MESSAGE = "";
  ETCETERA_ASK_REVIEW_TITLE_ANDROID = "Vous aimez Brightmarch ?";
  ETECETERA_ASK_REVIEW_MESSAGE_ANDROID = "Si vous aimez jouer à Brightmarch, pourriez-vous prendre une minute pour évaluer le jeu ?\nMerci pour votre soutien, Héros !";

  // Achievements.
  ACHIEVEMENT = "Réalisation : ";
  ACHIEVEMENT_BLITZKRIEG = "Blitzkrieg";
  ACHIEVEMENT_TUTORIAL = "Apprenti";
  // Every boss map has two titles under the same number: "Vainqueur" in this group and "Maître" in
  // the ALL group. The map names must stay in the same order in both. Number 4, for example, is
  // "Chasseresse solitaire" in each, and swapping entries in one group alone would pair a title
  // with the wrong map.
  ACHIEVEMENT_BOSSMAP_1 = "Vainqueur : Contre-la-montre";
  ACHIEVEMENT_BOSSMAP_2 = "Vainqueur : Assaut";
  ACHIEVEMENT_BOSSMAP_3 = "Vainqueur : Révolution";
  ACHIEVEMENT_BOSSMAP_4 = "Vainqueur : Chasseresse solitaire";
  ACHIEVEMENT_BOSSMAP_5 = "Vainqueur : Crépuscule rouge";
  ACHIEVEMENT_BOSSMAP_6 = "Vainqueur : Sans défense";
  ACHIEVEMENT_BOSSMAP_7 = "Vainqueur : Le défi de l'Empereur";
  ACHIEVEMENT_BOSSMAP_8 = "Vainqueur : La Comtesse";
  ACHIEVEMENT_BOSSMAP_ALL_1 = "Maître : Contre-la-montre";
  ACHIEVEMENT_BOSSMAP_ALL_2 = "Maître : Assaut";
  ACHIEVEMENT_BOSSMAP_ALL_3 = "Maître : Révolution";
  ACHIEVEMENT_BOSSMAP_ALL_4 = "Maître : Chasseresse solitaire";
  ACHIEVEMENT_BOSSMAP_ALL_5 = "Maître : Crépuscule rouge";
  ACHIEVEMENT_BOSSMAP_ALL_6 = "Maître : Sans défense";
  ACHIEVEMENT_BOSSMAP_ALL_7 = "Maître : Le défi de l'Empereur";
  ACHIEVEMENT_BOSSMAP_ALL_8 = "Maître : La Comtesse";
  // The numbered titles form a ladder of ranks. The counts needed to reach them don't appear in
  // the texts, so changing such a count needs no edit here.
  ACHIEVEMENT_MINIONS_1 = "Légionnaire";
  ACHIEVEMENT_MINIONS_2 = "Centurion";
  ACHIEVEMENT_MINIONS_3 = "Légat";
  ACHIEVEMENT_MINIONS_4 = "Général";
  ACHIEVEMENT_HEROES_1 = "Premier sang";
  ACHIEVEMENT_HEROES_2 = "Perfection";
  ACHIEVEMENT_HEROES_3 = "La Mort, le Zadazoreze et tout le reste";
  ACHIEVEMENT_HEROES_4 = "Les 300";
  ACHIEVEMENT_TOWERS_1 = "Briseur de machines";
  ACHIEVEMENT_TOWERS_2 = "Démolisseur";
  ACHIEVEMENT_TOWERS_3 = "Saccageur";
  ACHIEVEMENT_TOWERS_4 = "Destructeur";
  ACHIEVEMENT_GOLD_1 = "Riche";
  ACHIEVEMENT_GOLD_2 = "Millionnaire";
  ACHIEVEMENT_INVINCIBILITY = "Intouchable";
  ACHIEVEMENT_DOMINANCE = "L'Art de la guerre";
  ACHIEVEMENT_UNLOCK_SUNBIRD = "La Flamme primordiale";
  ACHIEVEMENT_UNLOCK_REDSTORM = "La Reine barbare";
  ACHIEVEMENT_UNLOCK_PILLBUG = "Le Maître ingénieur";
  ACHIEVEMENT_UNLOCK_GHOSTEMPEROR = "Le Grand Chef";
  ACHIEVEMENT_UNLOCK_SHADECOUNTESS = "La Comtesse corrompue";

  // Item packages.
  ITEMPACKAGE_HEALERS_KIT = "Trousse du guérisseur";
  ITEMPACKAGE_ATTACKERS_PACK = "Paquetage de l'attaquant";
  ITEMPACKAGE_LEADER_REGALIA = "Insignes du chef";

  // Sharing and sign-in.
  const Text invitation = Join({"Brightmarch est un jeu génial ! Essayez-le, il est gratuit !\n\nSur iOS et Android : ",
                                ContactInfo::values().website});
  MAIL_SUBJECT = "Découvrez Brightmarch sur votre téléphone";
  // The mail body and the social post share one invitation, built once above with the website from
  // ContactInfo as its last piece. A change to that text reaches both. A difference between the
  // two channels would need a second text.
  MAIL_MESSAGE = invitation;
  MAIL_NOT_REGISTERED = "Vous n'avez configuré aucun compte e-mail.";
  FACEBOOK_MESSAGE = invitation;
  GAMECENTER_ASK_LOGIN = "Connectez-vous au service de jeu pour voir vos réalisations et vos classements, ou pour jouer en multijoueur. Voulez-vous vous connecter maintenant?";
}

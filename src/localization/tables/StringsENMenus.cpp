/*
 * Fills the English texts of the menus and of what surrounds a match: pause and result screens,
 * notifications, achievements, popups, networked play, the arena and offers. One method assigns
 * the fields from top to bottom. Most values are plain literals, but a few sentences pass through
 * ContactInfo helpers first and store what those return, and one field takes its value from
 * another, so the order matters there. Many texts are templates with {0}-style placeholders,
 * colour-like bracket tags or open ends, which the code that shows them has to complete.
 */
#include "localization/tables/StringsEN.h"

#include "localization/ContactInfo.h"

// Takes no argument and has no branch, so a call sets the whole group. The placeholders are stored
// unfilled; filling has to happen on the way to the screen and not in these fields, or a later use
// would find the old number in place of {0}.
void StringsEN::LoadMenuTexts() {
  // Errors and general menu labels.
  ERROR = "Something went wrong.";
  MENU_LEVEL = "Level ";
  // Filled by position: 7 gives "Stage 7". MENU_LEVEL above has no placeholder and ends in a space
  // instead, so its number is appended.
  MENU_STAGE = "Stage {0}";
  MENU_LEVELUP = "Lv.up";
  MENU_SELECT_CHARACTER = "select character";
  MENU_SELECT_ITEM = "select item";
  MENU_SELECT_ITEM_SHORT = "select";
  MENU_SELECT_MAP = "select map";
  MENU_UNLOCK = "unlock";
  MENU_UNLOCKNOW = "Unlock now!";
  MENU_LOCKED = "locked";
  MENU_COMING_SOON = "coming soon";
  MENU_BUY = "buy";
  MENU_UPGRADE = "upgrade";
  MENU_SELECTED = "selected";
  MENU_BUY_NOW = "buy now";
  MENU_SUBMISSIONS = "Sub Missions";
  // Tells the player that the game starts over after a language change, so the wording has to stay
  // in step with what the OK button does.
  MENU_CHANGE_LANGUAGE = "Select a language and press OK to change.\n(The game will be reinitialized to change the language)";

  // Unlock results, main menu and options.
  MENU_HERO_UNLOCKED = "CONGRATULATIONS!\nHERO UNLOCKED";
  MENU_SKIN_UNLOCKED = "CONGRATULATIONS!\nSKIN UNLOCKED";
  MENU_MORE_GAMES = "MORE GAMES";
  MENU_SIGN_IN = "Sign in";
  MENU_SIGN_OUT = "Sign out";
  MENU_ACHIEVEMENTS = "Achievements";
  MENU_LEADERBOARDS = "Leaderboards";
  MENU_DOWNLOAD_IT = "Download it Now!";
  MENU_CAMPAIGN = "Campaign";
  MENU_QUICKMATCH = "Quick Match";
  MENU_OPTIONS = "Options";
  MENU_WEBSITE = "Website";
  MENU_QUIT = "Quit";
  MENU_QUITCONFIRM = "Do you want to quit the Game?";
  MENU_QUITPLAY = "Do you want to logout?";
  MENU_ABOUT = "About";
  MENU_BACK = "Back";
  MENU_LANGUAGE = "Language";
  MENU_SOUND = "Sound";
  MENU_MUSIC = "Music";
  MENU_NOTIFICATION = "Notification";
  MENU_ABOUT_THIS_GAME = "About this Game";
  MENU_PLAY_NOW = "Play Now";
  MENU_NEXT_AUTO = "Next";
  MENU_FEATURED = "FEATURED";
  // The # and @ are marks of a different kind from {0}; a positional formatter leaves them
  // untouched. Keep both characters in any rewording. MENU_GET_MORE_PREMIUM has the # without the
  // @.
  MENU_GET_MORE = "Get\n# @";
  MENU_GET_MORE_PREMIUM = "Get\n#";
  MENU_RESUME = "Resume";
  MENU_MENU = "Menu";

  // Chests.
  MENU_FREE_CRYSTALS = "Free Crystals";
  MENU_FREE_CHEST = "Free Chest";
  MENU_TAP_TO_OPEN = "Tap to open";
  MENU_OPEN = "Open";
  // The variants of Open differ in punctuation and length, so check which field a button uses
  // before changing or merging them.
  MENU_OPEN_EXCLAMATION = "Open!";
  MENU_OPEN_NOW = "Open Now!";

  // Networked-play menu.
  MENU_MULTIPLAYER = "Multiplayer";
  MENU_MULTIPLAYER_SINGLE_MATCH = "One Match";
  MENU_MULTIPLAYER_LOST_CONNECTION = "Lost connection with server.";

  // News popups.
  MENU_NEW01 = "[00ff00]NEW[-]! You now need to choose and control only one hero. The other heroes in your team will be random selected and controlled by CPU.";
  MENU_UPDATE_2_3 = "[00FF00]Holiday Update![-]\n- New heroes and skins.\n- Christmas special: event heroes for a limited time.\n- Daily rewards: come back every day for a new reward.\n- Balance changes and bug fixes.";
  MENU_UPDATE_3_TITLE = "Update 3.0";
  MENU_UPDATE_3_WELCOME_BACK = "Welcome back!";
  // The literal ends in a colon because the contact detail is not in it. The sentence goes through
  // ContactInfo and the returned text is stored, which keeps the detail itself out of this table.
  MENU_UPDATE_3_ENJOY = ContactInfo::WithSupportEmail("Enjoy the new version! Send us your suggestions by e-mail, we read every one of them:");
  MENU_UPDATE_3_NEWS_TITLE = "New in version 3.0:";
  // Blank lines separate these points, made by double line breaks, while MENU_UPDATE_2_3 uses
  // single ones. The text needs about twice the height that its number of points suggests.
  MENU_UPDATE_3_NEWS = "- Chests: get heroes, skins, gold, crystals and power-ups from chests.\n\n- Matches have now a time limit. Every hero and tower you destroy will add to your match score.\n\n- Every victory will grant a chest and trophies.\n\n- Trophies are required to unlock new Arenas.";
  MENU_UPDATE_3_BADGE = "Win by getting the higher badge score during the time limit.";
  MENU_UPDATE_3_CHEST = "Chests will give heroes cards, gold, crystals and power-ups.";
  MENU_UPDATE_3_HEROES = "Unlock and upgrade heroes with cards and gold.";
  MENU_UPDATE_3_REWARD_TITLE = "Welcome!";
  MENU_UPDATE_3_REWARD_TEXT = "Thank you for coming back!\nHere are special rewards for Update 3.0:";
  MENU_CHRISTIMAS_SPECIAL = "CHRISTMAS SPECIAL!";

  // Chest unlocking and cards.
  MENU_SKIP_MINUTES = "Skip {0} minutes";
  // The counterpart of MENU_SKIP_MINUTES for after the skip. Both need the same number: 30 offers
  // "Skip 30 minutes" and then reports "You've skipped 30 minutes!"
  MENU_MINUTES_SKIPPED = "You've skipped {0} minutes!";
  MENU_ANOTHER_UNLOCK = "Another unlock is still in progress";
  MENU_UPGRADE_AVAILABLE = "Upgrade available!";
  MENU_VIDEOS_AVAILABLE = "Videos available";
  MENU_CARDS = "cards";
  MENU_GET_CARDS = "Get Cards";
  MENU_NEW_CARDS = "new cards";
  // The singular of MENU_CARDS. The caller has to choose between the two by count, since neither
  // text holds a number.
  MENU_CARD = "card";
  MENU_FREE_CARDS = "Free Cards";
  MENU_CARD_INFO = "Card Information(i)";
  MENU_ARENAS = "Arenas";
  MENU_POWERUPS = "Power-ups";
  MENU_HOW_TO_WIN = "How to win";
  MENU_OR = "Or";
  MENU_DESTROY_ENEMY_SOURCE = "Destroy enemy source";
  MENU_HIGHER_SCORE = "Finish time limit with higher score";
  // The plus sign belongs to the text, so pass an unsigned number: 5 gives "+5 cards to unlock",
  // while a value already written as +5 would show two signs.
  MENU_CARDS_TO_UNLOCK = "+{0} cards to unlock";
  MENU_CARDS_TO_UPGRADE = "+{0} cards to upgrade";
  MENU_MATCHES_LEFT = "matches left";
  // Expects a whole percentage, since the sign is already there: pass 20 for "20% off!", not 0.2.
  MENU_OFF = "{0}% off!";

  // Chest video, skins, control scheme and campaign.
  MENU_WATCH_VIDEO_TO_UNLOCK_CHEST = "[E28E18]Another unlock is still in progress.\nWait or start this unlock by watching a video.";
  MENU_SKIN_BUFFS = "Skins will apply permanent stats increases in your hero.";
  // The 30 minutes are typed in here, unlike in MENU_SKIP_MINUTES, so a new skip length has to be
  // changed by hand in this text.
  MENU_UNLOCKALL_VIDEO = "- Starting unlock for all pending chests\n- Skip 30 min on all chests";
  MENU_RENT = "Rent";
  MENU_RENTED = "Rented";
  MENU_RENT_TOOLTIP = "Rent Skins for one match by using crystals or watching a video.";
  TRIAL_HERO_NOT_OWNED = "You don't own this hero yet";
  MENU_JOYSTICK_POPUP = "Virtual Joystick control scheme is now available!\nDo you want to change the control scheme or stay with touch based scheme?";
  MENU_JOYSTICK_POPUP_TOUCH = "Touch";
  MENU_JOYSTICK_POPUP_JOYSTICK = "Virtual Joystick";
  MENU_ENEMIES = "Enemies";
  MENU_MINUTES_LIMIT = "{0} minutes limit";
  MENU_SPECIAL_OFFER = "Special Offer Available!";
  MENU_NEW_CARDS_AVAILABLE = "New cards are available!";
  MENU_NEW_CARDS_AVAILABLE_NOTIFICATION = "New cards are available in the shop!";
  MENU_DAY_NUMBER = "Day {0}";
  MENU_DAYS = "days";

  // HUD.
  HUD_LV = "Lv.";
  HUD_AUTO = "AUTO";

  // Stage sub-missions.
  STAGES_SUBMISSION_SOURCENODAMAGE = "Undamaged Source";
  STAGES_SUBMISSION_INVENCIBILITY = "Invincibility";
  STAGES_SUBMISSION_DOMINANCE = "Dominance";
  STAGES_SUBMISSION_KEEPTOWERS = "Lose no towers";
  STAGES_SUBMISSION_ONETOWERNODAMAGE = "One Undamaged Tower";
  STAGES_SUBMISSION_ALLTOWERSNODAMAGE = "Undamaged Towers";
  // A number goes between this and the next text: 3 gives "Defeat Boss: 3 times". The Killing
  // Spree title has one part, so its number comes last: "Killing Spree: 10".
  STAGES_SUBMISSION_KILLHERO1 = "Defeat Boss: ";
  STAGES_SUBMISSION_KILLHERO2 = " times";
  STAGES_SUBMISSION_KILLINGSPREE = "Killing Spree: ";

  // Pause.
  PAUSE_YOUR_MISSION = "your mission";
  PAUSE_HINT = "hint";
  PAUSE_STATS = "stats";
  PAUSE_TUTORIAL_HINT = "Learn how to play the game with the Tutorial.";
  PAUSE_CHARACTERS = "characters";
  // The break stacks the two words for a narrow column. MULTIPLAYER_NEXT_LEVEL holds a one-line
  // version of the neighbouring label.
  PAUSE_CURRENT_LEVEL = "Current\nLevel";
  PAUSE_NEXT_LEVEL = "Next\nLevel";
  PAUSE_USE_SKILL_POINT = "USE SKILL POINT";

  // Post-match.
  POSTMATCH_REWARDS = "These are your rewards";
  POSTMATCH_REWARD = "Rewards";
  POSTMATCH_ALL_QUESTS = "All Quests Completed Bonus";
  POSTMATCH_EXPERIENCE_EARNED = "Experience Earned";
  POSTMATCH_MINION_KILLS = "Minion Kills";
  POSTMATCH_HERO_KILLS = "Hero Kills";
  POSTMATCH_DEATHS = "Deaths";
  POSTMATCH_STRUCTURES_DESTROYED = "Structures";
  POSTMATCH_XP_EARNED = "EXP Earned";
  POSTMATCH_XP = "EXP";
  POSTMATCH_PLAYED_MATCH = "Played Match";
  POSTMATCH_VICTORY = "Victory!";
  POSTMATCH_DEFEAT = "Defeat!";
  // PM_VICTORY_BONUS in the match texts differs from this in capitals alone, yet it is a separate
  // field. A changed wording has to be made in both.
  POSTMATCH_VICTORYBONUS = "Victory Bonus";
  POSTMATCH_MOST_HERO_KILLS = "Most Hero Kills";
  POSTMATCH_MOST_STRUCTURES_DESTROYED = "Most Structures";
  POSTMATCH_FEWER_DEATHS = "Fewer Deaths";
  POSTMATCH_TOTAL = "TOTAL";
  POSTMATCH_MATCH_DURATION = "Match Duration";

  // Notifications.
  NOTIFICATION_FREECHEST_READY = "Your free chest is ready!";
  NOTIFICATION_CHEST_READY = "Your victory chest is ready!";
  NOTIFICATION_CHEST_REMINDER = "Did you forget to start unlocking a chest? Here is a reminder!";
  NOTIFICATION_BADGE_REMINDER = "Open your badge chest!";

  // Review prompt.
  ETCETERA_ASK_REVIEW_TITLE = "Enjoying QZ?\nPlease rate the game!";
  ETECETERA_ASK_REVIEW_MESSAGE = "";
  ETCETERA_ASK_REVIEW_TITLE_ANDROID = "Enjoying Brightmarch?";
  ETECETERA_ASK_REVIEW_MESSAGE_ANDROID = "If you enjoy playing Brightmarch, would you mind taking a moment to rate it? It won't take more than a minute. Thank you for your support!";

  // Achievements.
  ACHIEVEMENT = "Achievement: ";
  ACHIEVEMENT_BLITZKRIEG = "Blitzkrieg";
  ACHIEVEMENT_TUTORIAL = "Apprentice";
  // The eight Victor titles and the eight Master titles share map names by number: 3 is "Victor:
  // Revolution" here and "Master: Revolution" in the ALL group. Renaming a map means changing the
  // same number in both groups.
  ACHIEVEMENT_BOSSMAP_1 = "Victor: Time Trial";
  ACHIEVEMENT_BOSSMAP_2 = "Victor: Onslaught";
  ACHIEVEMENT_BOSSMAP_3 = "Victor: Revolution";
  ACHIEVEMENT_BOSSMAP_4 = "Victor: Lone Huntress";
  ACHIEVEMENT_BOSSMAP_5 = "Victor: Red Dusk";
  ACHIEVEMENT_BOSSMAP_6 = "Victor: No Defense";
  ACHIEVEMENT_BOSSMAP_7 = "Victor: Emperor's Challenge";
  ACHIEVEMENT_BOSSMAP_8 = "Victor: The Countess";
  ACHIEVEMENT_BOSSMAP_ALL_1 = "Master: Time Trial";
  ACHIEVEMENT_BOSSMAP_ALL_2 = "Master: Onslaught";
  ACHIEVEMENT_BOSSMAP_ALL_3 = "Master: Revolution";
  ACHIEVEMENT_BOSSMAP_ALL_4 = "Master: Lone Huntress";
  ACHIEVEMENT_BOSSMAP_ALL_5 = "Master: Red Dusk";
  ACHIEVEMENT_BOSSMAP_ALL_6 = "Master: No Defense";
  ACHIEVEMENT_BOSSMAP_ALL_7 = "Master: Emperor's Challenge";
  ACHIEVEMENT_BOSSMAP_ALL_8 = "Master: The Countess";
  ACHIEVEMENT_MINIONS_1 = "Legionary";
  ACHIEVEMENT_MINIONS_2 = "Centurion";
  ACHIEVEMENT_MINIONS_3 = "Legate";
  ACHIEVEMENT_MINIONS_4 = "General";
  ACHIEVEMENT_HEROES_1 = "First Blood";
  ACHIEVEMENT_HEROES_2 = "Perfection";
  ACHIEVEMENT_HEROES_3 = "Death, The Zadazoreze and Everything";
  ACHIEVEMENT_HEROES_4 = "The 300";
  ACHIEVEMENT_TOWERS_1 = "Luddite";
  ACHIEVEMENT_TOWERS_2 = "Demolisher";
  ACHIEVEMENT_TOWERS_3 = "Ruiner";
  ACHIEVEMENT_TOWERS_4 = "Destroyer";
  ACHIEVEMENT_GOLD_1 = "Rich";
  ACHIEVEMENT_GOLD_2 = "Millionaire";
  ACHIEVEMENT_INVINCIBILITY = "Can't Touch This";
  ACHIEVEMENT_DOMINANCE = "The Art of War";
  ACHIEVEMENT_UNLOCK_SUNBIRD = "The Primal Flame";
  // The title describes the Red Storm and not the separate hero called Barbarian. The field name
  // tells which hero is meant, as the displayed title does not.
  ACHIEVEMENT_UNLOCK_REDSTORM = "The Barbarian Queen";
  ACHIEVEMENT_UNLOCK_PILLBUG = "The Master Engineer";
  ACHIEVEMENT_UNLOCK_GHOSTEMPEROR = "The Great Leader";
  ACHIEVEMENT_UNLOCK_SHADECOUNTESS = "The Corrupt Countess";

  // Item packages.
  ITEMPACKAGE_HEALERS_KIT = "Healer's Kit";
  ITEMPACKAGE_ATTACKERS_PACK = "Attacker's Pack";
  ITEMPACKAGE_LEADER_REGALIA = "Leader's Regalia";

  // Sharing and sign-in.
  MAIL_SUBJECT = "Check out Brightmarch on your phone";
  // Runs through ContactInfo before it is stored, so the field holds the finished message and not
  // this literal. Code that shares it should not add the website a second time.
  MAIL_MESSAGE = ContactInfo::WithWebsite("I'm playing Brightmarch, a free lane-battle game for Android phones and tablets. Lead your heroes and destroy the enemy Source! Find it on the Brightmarch website:");
  MAIL_NOT_REGISTERED = "You don't have any email account set up.";
  // Takes the value that MAIL_MESSAGE holds at this moment, so this line has to stay below that
  // assignment. Placed above it, the field would get whatever MAIL_MESSAGE held before. To give
  // the two different wording, assign a literal here.
  FACEBOOK_MESSAGE = MAIL_MESSAGE;
  GAMECENTER_ASK_LOGIN = "Sign in to the game service to see your achievements and leaderboards, or to play multiplayer. Would you like to sign in now?";

  // Popups.
  POPUP_FREE_CRYSTAL = "Free @";
  POPUP_OK = "Ok";
  POPUP_CANCEL = "Cancel";
  POPUP_SEND = "Send";
  POPUP_BUY = "Buy";
  POPUP_DOUBLEREWARD = "Double Reward";
  // The placeholder sits on the second line, before the exclamation mark. A long reward text
  // widens that line and not the first.
  POPUP_DOUBLEREWARDS = "Double your\nReward {0}!";
  POPUP_DOUBLEGOLDREWARDS = "Double your\nGold Reward {0}!";
  POPUP_DOUBLEREWARDSCONFIRMATION = "Would you like to watch a video to Double your Reward?";
  POPUP_EXTRAREWARDCONFIRMATION = "Watch a short video to get extra rewards?";
  // The article is fixed, so the inserted name has to fit after "a": "Free Chest" gives "earn a
  // Free Chest?"
  POPUP_FREECHESTVIDEOCONFIRMATION = "Would you like to watch a video to earn a {0}?";
  POPUP_RECEIVED = "You've received {0}!";
  POPUP_MAPS_AMOUNT = "{0} map plays";
  POPUP_CRYSTALS_AMOUNT = "{0} crystals to buy heroes";
  POPUP_CHEST_SLOTS_FULL_TITLE = "Chest slots full!";
  POPUP_CHEST_SLOTS_FULL_TEXT = "You can not receive new chests.\nStart a match anyway?";
  POPUP_CHEST_SLOTS = "Chest slot";
  POPUP_CHEST_NEWCHEST = "New Chest";
  POPUP_FREEITEMRECEIVED = "Free item received!";
  POPUP_LEVELUPFASTER = "Leve Up Faster";
  POPUP_ADSFORCARDS = "Watch a short video to get extra cards?";
  POPUP_ADSFORCARDSDESC = "Watch a short video to receive more hero cards and level up your heroes faster!";
  POPUP_BOOSTHERO = "Boost your Hero!";
  POPUP_ADSFORITEMS = "Watch a short video to get free power-ups?";
  POPUP_ADSFORITEMSDESC = "Watch a short video to receive free power-ups for your next matches!";
  POPUP_DAILYREWARDS = "Daily Rewards";
  POPUP_DAILYREWARDSDESC = "Come back every day for a new reward!";
  POPUP_CLAIM = "Claim";
  POPUP_HELPINDONESIA_TITLE = "Let's Help Indonesia!";
  // The {0} is still unfilled when the text is handed to ContactInfo, so it is filled there or
  // later, and its tags mark whatever replaces it. The opening tag of the first sentence has eight
  // digits where the others have six, so a tag parser has to accept both lengths.
  POPUP_HELPINDONESIA_DESC = ContactInfo::WithCharity("[F3BF19FF]An earthquake has struck Indonesia.[-]\nUntil [00FF00]{0}[-], half of the income of Brightmarch will be donated to the earthquake relief campaign, to help the families who lost their homes. Donations go to:");
  // Has its own {0}, filled separately from the one in the description, so the two can receive
  // different values.
  POPUP_HELPINDONESIA_SUB = "Receipts of donations will be posted at Brightmarch site in {0}.";

  // In-match store.
  INGAME_STORE = "Shop";

  // Networked-play texts.
  MULTIPLAYER_INVITE = "Invite";
  MULTIPLAYER_BLUE_TEAM = "Blue Team";
  MULTIPLAYER_RED_TEAM = "Red Team";
  MULTIPLAYER_PLAYER_LIST = "Players";
  MULTIPLAYER_HEROES_LIST = "Heroes";
  MULTIPLAYER_SKIN_LIST = "Skins";
  MULTIPLAYER_READY = "Ready";
  MULTIPLAYER_SELECT_SKIN = "Select Skin";
  MULTIPLAYER_HOLD_FOR_INFO = "Hold the icon for more info.";
  MULTIPLAYER_NEXT_LEVEL = "Next Level";
  MULTIPLAYER_WATCH_VIDEO = "Skills Video";
  // Ends in an open second line, where the elapsed time is appended. Keep the trailing space and
  // keep the time last when rewording.
  MULTIPLAYER_SEARCH_MATCH = "Searching for a match.\nTime elapsed: ";
  // Also left open: the thing to choose follows THE, and capitals suit the rest of the text.
  MULTIPLAYER_TAP_CHOOSE = "TAP HERE TO CHOOSE\nTHE ";
  MULTIPLAYER_PLAYERNAME_WAITING = "Waiting...";
  MULTIPLAYER_MSG_CONNECTING = "Connecting...";
  MULTIPLAYER_MSG_CANT_CONNECT = "Cannot connect to the server.\nPlease verify your internet connection.";
  MULTIPLAYER_POST_MATCH_NEXT = "Next";
  MULTIPLAYER_TIME_REMAINING = "Time Remaining";
  // The doubled damage is stated as a fact, so a different multiplier in the final minute would
  // need this text changed: a unit that dealt 50 is said to deal 100.
  MULTIPLAYER_TIME_BUFF = "Last Minute!\nAll units have now double damage!";
  MULTIPLAYER_EXTRA_TIME = "Extra time!";
  MULTIPLAYER_GAME_STARTING = "Game Starting";
  MULTIPLAYER_FREE_MATCHES_AVAILABLE = "Free matches available: ";
  MULTIPLAYER_HERO_NOT_AVAILABLE = "Hero unavailable.\nHold the icon for more info.";
  MULTIPLAYER_PAUSED = "waiting for\nmore players";
  MULTIPLAYER_ASK_FOR_UNIQUE_LOGIN = "You are not logged in the gamecenter application.\nWould you like to use a generic name instead?";
  MULTIPLAYER_MAX = "MAX";
  MULTIPLAYER_WAITING_FOR_OTHER_PLAYERS = "Waiting for other players...";
  MULTIPLAYER_SKIN_HERO_NOT_AVAIBLE = "You don't own the hero for this skin.\nWould you like to buy the hero?";
  MULTIPLAYER_ALTAR_TIP = "Return to your Altar to buy items";
  MULTIPLAYER_NICKNAME = "Display name";
  // The limit of 10 is typed into this text and again into the next one, with no placeholder in
  // either. A new limit means editing both, along with the code that enforces it.
  MULTIPLAYER_NICKNAME_INFO = "Maximum of 10 characters.";
  // Explains a name that has already been cut, not one that was refused: 13 characters lose 3 and
  // the remaining 10 are offered for editing.
  MULTIPLAYER_NICKNAME_INVALID = "Your nickname was reduced to the limit of 10 characters, click on it to edit.";
  MULTIPLAYER_CONNECT = "Connect";
  MULTIPLAYER_BETA_MESSAGE = ContactInfo::WithForum("Multiplayer is in beta! Tell us what you think on our feedback forum");

  // Device-clock warning.
  ANDROID_DATE_TIME_WARN_TITLE = "Warning";
  ANDROID_DATE_TIME_WARN_MESSAGE = "The 'Automatic Date & Time' and 'Automatic Time Zone' options, when enabled, may cause performance loss and some applications to freeze.\n\nWould you like to change these settings now?";
  ANDROID_DATE_TIME_WARN_YES = "YES";
  ANDROID_DATE_TIME_WARN_NO = "NO";

  // Equipment, item limit and new heroes.
  HERO_NEW = "New!";

  // Chest store and events.
  MENU_MORE_INFO = "more info";
  MENU_EVOLVE_YOUR_TEAM = "[F5AF00]Evolve your team![-]";
  MENU_DISCOUNT = "discount";
  // Takes three values in a fixed order: lowest card count, highest card count, number of heroes.
  // With 10, 20 and 3 it reads "Get 10-20 cards for 3 heroes:". Swapping the first two would show
  // the range backwards.
  MENU_GOLDEN_CHEST_CONTENT = "Get {0}-{1} cards for {2} heroes:";
  MENU_DROP_RATE_INFO = "Drop rate info";
  MENU_UPGRADE_HEROES = "Upgrade your heroes!";
  MENU_GO = "Go!";
  MENU_EVENT = "Event!";
  MENU_EVENT_MAIN = "Events";
  MENU_EVENT_BATTLE = "Battle!";

  // Arena ladder.
  MENU_ARENA = "Arena";
  MENU_ARENA_PVP = "Arena PvP";
  MENU_ATTACK = "Attack";
  MENU_RANK_UPDATE = "Rank Update";
  MENU_RANKING = "Ranking";
  MENU_MYRANKING = "My Ranking";
  MENU_ARENAPVP_BATTLESAVAILABLE = "Battles available";
  MENU_RECHARGE_ARENA_BATTLES = "Recharge arena battles?";
  MENU_RECHARGE_AMOUNT = "Purchases available today:";
  MENU_CHANGE_TEAM = "Change\nTeam";
  MENU_RULES = "Rules";
  MENU_TEAM = "Team";
  // All the rules are one text, with the numbering and blank lines typed in. The {0} is the time
  // of day of the reward. Under the first rule, a player ranked 40 who beats the one ranked 25
  // moves to 25. The second ties the reward to at least one battle that day, so both have to
  // follow the arena's real behaviour.
  PVP_RULES = "1. When you defeat an opponent, you take their place in the ranking.\n\n2. Every day at {0}, you receive a reward corresponding to your current ranking. To access the reward, you need to fight at least 1 battle in the Arena that day.";
  PVP_RULES_REWARDS_DESCRITPION = "Keep a high ranking position to receive more rewards:";
  PVP_REDRAW = "Redraw\nOpponents";

  // Synergies.
  SYNERGY_EFFECTIVE = "Effective";
  SYNERGY_NEUTRAL = "Neutral";
  SYNERGY_INEFFECTIVE = "Ineffective";
  SYNERGIES = "Synergies";

  // Store tab and rewarded buffs.
  OFFER_DAILY_HEROES = "Daily Hero Offers";
  // Promises that the first buff costs nothing, so it holds as long as the first one is really
  // given without a video.
  ADS_TO_BUFF_TUTORIAL = "Make your heroes stronger during the match using the rewarded videos. The first buff is free!";
}

/*
 * Sets the Chinese texts for currencies, store requests, feedback, rewarded videos, the tutorial
 * and unlock conditions. The method only assigns literals to fields, so the order of the lines is
 * free. What needs care is inside the strings: colour tags, numbered placeholders, line breaks and
 * figures that repeat rules of the game and do not follow them when they change.
 */
#include "localization/tables/StringsCN.h"

void StringsCN::LoadGeneralTexts() {
  // General, currencies and store requests.
  BACK_TO_MENU = "您想返回菜单吗?";
  GOLD = "金币";
  CRYSTALS = "钻石";
  FREE_HERO = "今日免费英雄";
  FREE_NEXT_HERO = "明日免费";
  // Belongs with the unlock warning below: a free hero loses its progress between matches, and
  // unlocking the hero is what keeps it.
  FREE_HERO_WARN = "*免费英雄不保存匹配之间的进度。";
  TRIAL_TRY = "试玩 ";
  FREE_HERO_UNLOCKWARN = "*解锁这名英雄即可保留其进度。";
  IAP_WAITING = "请稍候...\n请求处理中";
  IAP_FAIL = "无法完成您的商店请求。\n 请确认网络连接正常，稍后再试。";
  IAP_SUCCESS = "购买成功";
  IAP_PURCHASED = "购买";
  IAP_CONVERSIONERROR = "您没有足够的钻石兑换金币。";
  IAP_DISCOUNT = "降价%";
  IAP_FREE = "免费";

  // Feedback: kept in English but for its title.
  FEEDBACK_TITLE = "反馈";
  // The placeholder {0} and the colour tags have to survive a translation unchanged, or the
  // inserted value has no place to go. F3BF19FF has eight hex digits, two more than the six-digit
  // colours elsewhere in this method, and [-] ends the coloured part.
  FEEDBACK_DESC = "We want to hear from you!\nWhat would make [F3BF19FF]{0}[-] a [F3BF19FF]5-Star[-] game? ";
  FEEDBACK_SUCCESS = "We will keep working hard to improve the game.";
  // Takes two values, {0} and {1}. A translation may swap their positions, since the numbers and
  // not the order tell them apart.
  FEEDBACK_SUCCESS_REVIEW = "[b]Please help us to keep updating the game, [F3BF19FF]rate {0}[-] at [F3BF19FF]{1}![-]";
  FEEDBACK_CONNECTION_FAIL = "We were unable to send your feedback.\n Please make sure you have Internet connectivity and try again later.";
  FEEDBACK_SUGESTION = "Insert your suggestions…";
  FEEDBACK_RATE = "Rate the game:";

  // Rewarded videos and offer wall.
  ADCOLONY_CONFIRMATION = "您想观看视频获得免费钻石吗?";
  ADCOLONY_NOTREADY = "抱歉，此功能当前不可用。请稍后再试";
  // The same words as for the not-ready case, so the player sees no difference between the two
  // states; the separate fields let either text change alone.
  ADCOLONY_NOTAVAILABLE = "抱歉，此功能当前不可用。请稍后再试";
  ADCOLONY_RECEIVED = " 观看视频获得 颗钻石";
  ADCOLONY_PLAYVIDEO = "播放视频";
  TAPJOY_SHOWOFFERWALL = "显示任务";
  TAPJOY_RECEIVEDPOINTS = "从任务中获得 颗钻石.";
  TAPJOY_NOTRECEIVED = "下次启动游戏时，您可能会收到钻石";

  // Tutorial lessons.
  TUTO_WELCOME = "欢迎来到 [#00FF00]Brightmarch(Brightmarch)[#FFFFFF]!";
  // The lesson texts write colours with a number sign and return to normal by naming white, as in
  // [#00FF00] before the stressed words and [#FFFFFF] after them. If the white tag is dropped,
  // nothing in the text ends the green.
  TUTO_LESSON_SOURCE = "你将[#00FF00]控制率领队伍的英雄[#FFFFFF]。你必须保护你的基地（这座巨大的建筑），同时设法[#00FF00]摧毁敌人的基地。";
  TUTO_LESSON_OBJECTIVE = "守住你的防御塔，进攻敌人的防御塔，最终[#FFFFFF]攻入敌人的基地，[#00FF00]你就能[#00FF00]获胜。";
  TUTO_LESSON_WALK = "[#00FF00]点击并拖动[#FFFFFF]来移动你的英雄.";
  // The walking and attack lessons have two instructions, one for touch and one for the joystick.
  // A change to what the lesson teaches has to be made in both.
  TUTO_LESSON_WALK_JOYSTICK = "使用摇杆移动你的英雄.";
  TUTO_LESSON_WALK_COMPLETED = "就是这样！";
  TUTO_LESSON_ATTACK = "[#00FF00]点击任意敌人[#FFFFFF]即可攻击。现在就对这两个敌人试试吧。";
  TUTO_LESSON_ATTACK_JOYSTICK = "点击攻击按钮，攻击HP最低的最近敌人或防御塔。";
  TUTO_LESSON_ATTACK_COMPLETED = "你的角色[#00FF00]升级了[#FFFFFF]，变得[#00FF00]更强[#FFFFFF]。击败敌人可以[#00FF00]获得经验[#FFFFFF]。";
  TUTO_LESSON_SELECTSKILL = "你的角色[#00FF00]升级了[#FFFFFF]。现在来提升你的技能吧。";
  TUTO_LESSON_CASTSKILL = "[#00FF00]点击技能，然后在地面上拖动[#FFFFFF]来选择目标。试着同时击中他们两个。";
  TUTO_LESSON_CASTSKILL_COMPLETED = "干得好！记住，大多数技能可以[#00FF00]拖动[#FFFFFF]而不是点击来精确选择目标。有些技能不需要目标，[#00FF00]会立即生效[#FFFFFF]。";
  TUTO_LESSON_CASTSKILL_AUX = "来试试新技能吧！[#00FF00]点击技能，然后在地面上拖动[#FFFFFF]来选择目标。试着击中敌人。";
  TUTO_LESSON_COOLDOWN = "[#00FF00]使用技能[#FFFFFF]之后，你必须[#00FF00]等待冷却[#FFFFFF]才能再次使用。[#FFFFFF]一个技能冷却时，[#00FF00]其他技能[#00FF00]可以正常使用[#FFFFFF]。";
  // Here the colours are part of the statement: red FF0000 marks attack skills, blue 1e90FF
  // defence and green 00FF00 support or general ones. Recolouring the tags without the skill icons
  // would make the sentence untrue.
  TUTO_LESSON_SKILL_COLOR = "[#00FF00]技能图标按颜色区分[#FFFFFF]。[#FF0000]进攻[#FFFFFF]技能是红色，[#1e90FF]防御[#FFFFFF]技能是蓝色，[#00FF00]辅助或通用[#FFFFFF]技能是绿色。";
  TUTO_LESSON_CASTSKILL_FAILED = "使用你的[#00FF00]跳跃[#FFFFFF]来消灭对手。";
  TUTO_LESSON_ALTAR = "你的英雄[#00FF00]受伤了[#FFFFFF]。你可以返回出发时的英雄坛来恢复。[#FFFFFF]按住你的角色图标即可[#00FF00]返回英雄坛。";
  TUTO_LESSON_BASE = "你所在的这片区域叫做[#FFFFFF]你的基地。现在你可以离开了。[#00FF00]朝这个方向[#00FF00]移动";
  TUTO_LESSON_BASE_COMPLETED = "在基地战争模式中，[#FFFFFF]跟随一波波士兵摧毁敌方建筑，先是防御塔，最后是敌人的基地，[#00FF00]你就能获胜。你永远无法控制士兵。";
  // The 40 seconds until the next wave are written out in the text, so a different wave interval
  // needs an edit here too.
  TUTO_LESSON_TOWER = "[#00FF00]蓝色士兵[#FFFFFF]是你的队伍。[#00FF00]跟着[#00FF00]他们[#FFFFFF]走向敌人的防御塔。待在士兵身后；如果士兵阵亡，[#00FF00]下一波士兵40秒后到来[#FFFFFF]。";
  TUTO_LESSON_TOWER_WARN = "[#00FF00]防御塔[#FFFFFF]可以[#00FF00]迅速[#FFFFFF]消灭你的英雄。[#00FF00]让你的士兵[#FFFFFF]走在你前面，[#00FF00]先向防御塔推进[#FFFFFF]。";
  TUTO_LESSON_ALONE = "不要独自与敌人战斗！\n退回你的防御塔，等待你的士兵队伍。";
  TUTO_LESSON_ITEM = "你获得了一个增强道具。点击屏幕底部栏位中的道具图标即可激活。激活后道具会被消耗。";
  TUTO_LESSON_ITEM_WARN = "[#00FF00]增强道具[#FFFFFF]通常[#00FF00]在比赛之间获得[#FFFFFF]，可以随时激活。[#00FF00]你的所有角色都可以使用它们。";
  TUTO_LESSON_CHANGEHERO = "你可以[#00FF00]点击英雄图标[#FFFFFF]来[#00FF00]切换[#FFFFFF]你控制的[#00FF00]英雄[#FFFFFF]。";
  TUTO_LESSON_CHANGEHERO_COMPLETED = "现在你可以开始游戏了！\n[#00FF00]摧毁敌人的基地[#FFFFFF]，赢得比赛。";
  TUTO_LESSON_HERO_RANGED = "这是一名远程英雄。避免近身战斗！";
  TUTO_COMPLETED = "恭喜你，你已经完成了教程！";

  // Interface tutorial and synergy rules.
  TUTO_INTERFACE_MAP1 = "在这里选择要进行的[00FF00]比赛[-]。每场比赛都有一个[00FF00]主要目标[-]，完成它才能获胜。";
  // The interface texts use another tag form: six digits without a number sign, closed by [-]. The
  // hero selection text that follows and the first level-up text keep the lesson form with an
  // explicit white, so check which form a string uses before copying tags into it.
  TUTO_INTERFACE_MAP2 = "还有能为你赢得[00FF00]徽章和奖励的次要目标[-]。";
  TUTO_INTERFACE_HEROES1 = "[#00FF00]每场比赛你必须选择3名角色[#FFFFFF]。要更改选择，请点击左下方的角色图标";
  TUTO_INTERFACE_HEROES2 = "点击[00FF00]技能图标[-]查看其效果。";
  TUTO_INTERFACE_HERO_RANGED = "试试远程英雄吧。";
  // States the limit of 5 different items per match, as the hero selection text states the 3
  // heroes; both are literal figures.
  TUTO_INTERFACE_ITEM1 = "你可以购买增强道具，最多带5种不同的道具进入比赛。增强道具可以[00FF00]暂时[-]让你的角色[00FF00]变得更强[-]。";
  TUTO_INTERFACE_ITEMNEW1 = "道具可以[00FF00]暂时[-]让你的角色[00FF00]变得更强[-]。";
  TUTO_INTERFACE_SKIN1 = "用[00FF00]皮肤[-]给你的英雄换个新造型。皮肤[FF0000]do not[-]改变属性或能力。";
  TUTO_INTERFACE_SKIN2 = "解锁您的第一个皮肤 [00FF00]f而且是免费的[-]!";
  TUTO_REFUND_POWERUPS = "[00FF00]增强道具[-] have 已在此版本中移除，很快就会回来。\n请收回你在它们上面投入的资金：";
  TUTO_LESSON_FIRSTLEVELUP = "[#00FF00]你升级了[#FFFFFF]，可以解锁一个新技能！[#00FF00]在暂停菜单中查看技能详情[#FFFFFF]。";
  TUTO_INTERFACE_SYNERGY = "在这里选择你的队伍。\n每名英雄都有独特的技能，以及使其对其他协同作用或强或弱的协同作用。";
  // The four types form a closed ring: strength beats nature, nature beats magic, magic beats holy
  // and holy beats strength. Each type thus beats one and loses to one, and keeps the same colour
  // in both places where it is named.
  TUTO_INTERFACE_SYNERGY_RULES = "[FF2600]力[-]击败性[00F900]性质[-], [00F900]性质[-]击败性[864EFF]魔法[-], [864EFF]魔法[-]击败性[00FDFF]圣[-], [00FDFF]圣[-]击败性[FF2600]力[-]。";
  // The circle's colours are a scale of their own, apart from the type colours above: green means
  // an advantage, yellow an even match and red a disadvantage, so red does not stand for strength
  // here.
  TUTO_LESSON_SYNERGY = "敌人血条上的彩色圆圈显示你的英雄的协同作用与对方相比如何。绿色表示你的英雄占优势，黄色表示均势，红色表示劣势。";

  // Not-enough messages and item switching.
  GOLD_NOTENOUGH = "金币不足.";
  CRYSTALS_NOTENOUGH = "钻石数量不足.";
  ORBS_NOTENOUGH = "魔法球数量不足.";
  BUY_MORE = "继续购买吗?";
  CANT_SWITCH_ITEM = "无法更换正在使用的道具。请选择其他栏位或等待其冷却结束。";

  // Removed items and unlock conditions.
  DEPRECIATE_WARNING = "部分道具已从游戏中移除, 如果您拥有这些道具，将退还其价值。\n获得钻石: ";
  COMPLETE_LEVEL = "完整地图 ";
  COMPLETE_STAGE = "完成阶段";
  COMPLETE_TUTORIAL = "完整教程";
}

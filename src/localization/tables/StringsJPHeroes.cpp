/*
 * Fills the Japanese names and descriptions of stats, skills and heroes. LoadStatNames supplies
 * the short labels, LoadSkillTexts gives each hero four pairs of skill name and description, and
 * LoadHeroTexts adds the hero names and summaries. The link between them is the wording:
 * descriptions repeat stat labels and skill names as typed text, so renaming one means searching
 * the others. Three heroes have their own name and summary set among the skills, and one summary
 * there is copied from another field.
 */
#include "localization/tables/StringsJP.h"

// These labels double as vocabulary for the skill descriptions. For example, アタック, 動作 and アーマー
// appear there with the same spelling, so that a reader can match a sentence to its stat.
void StringsJP::LoadStatNames() {
  SKILL_EFFECT_COOLDOWN = "クールダウン";
  SKILL_EFFECT_DAMAGE = "ダメージ";
  SKILL_EFFECT_RANGE = "射程";
  SKILL_EFFECT_STUN = "スタン";
  SKILL_EFFECT_DURATION = "持続時間";
  SKILL_EFFECT_MOVEMENT = "動作";
  SKILL_EFFECT_ATTACK = "アタック";
  SKILL_EFFECT_ARMOR = "アーマー";
  SKILL_EFFECT_SKILL_COOLDOWNS = "スキルクールダウン";
  SKILL_EFFECT_HP = "HP";
  SKILL_EFFECT_HPS = "HP/sec";
  SKILL_EFFECT_DAMAGES = "ダメージ/sec";
  SKILL_EFFECT_HPSELF = "HP（自分）";
  SKILL_EFFECT_HPALLIES = "HP（味方）";
  SKILL_EFFECT_ATTACK_DRAIN = "アタック吸収";
  SKILL_EFFECT_HP_DRAIN = "HP吸収";
  SKILL_EFFECT_HP_TARGET = "ターゲットごとのHP";
  SKILL_EFFECT_MAX_DAMAGE = "最大ダメージ";
  SKILL_EFFECT_TOTAL_DAMAGE = "合計ダメージ";
  SKILL_EFFECT_REPAIR = "修理";
  SKILL_EFFECT_INITIAL_DAMAGE = "初期ダメージ";
  SKILL_EFFECT_TELEPORT_COOLDOWN = "テレポートのクールダウン";
  SKILL_EFFECT_MAX_HP = "最大HP";
  SKILL_EFFECT_FIREBALL_DAMAGE = "ファイアボールのダメージ";
  SKILL_EFFECT_FIREBALL_COOLDOWN = "ファイアボールのクールダウン";
  SKILL_EFFECT_ALTAR_COOLDOWN = "Return to アルター\nクールダウン";
  // A suffix to be placed after a number: 25 gives "25/sec". SKILL_EFFECT_HPS and
  // SKILL_EFFECT_DAMAGES already contain it and should not have it added again.
  SKILL_EFFECT_PER_SECOND = "/sec";
  SKILL_EFFECT_USER = "使用者";
  SKILL_EFFECT_HP_CURRENT = "現在のHP";
  SKILL_EFFECT_CAST_TIME = "詠唱時間";
  SKILL_EFFECT_AREA = "範囲";
  SKILL_EFFECT_CIRCLE = "円";
  SKILL_EFFECT_ENTIRE_ARENA = "アリーナ全体";
  // This and the next entry are whole sentences that describe an effect, not labels to set beside
  // a number.
  SKILL_EFFECT_TELEPORT_BASE = "ヒーローをベースにテレポートする";
  SKILL_EFFECT_TELEPORT_RANGE = "ヒーローを範囲内のどこへでもテレポートする";
  SKILL_EFFECT_ALL_ALLIES = "すべての味方";
  SKILL_EFFECT_SPECIAL = "特殊";
  SKILL_EFFECT_AFFECTS_STRUCTURES = "建物にも効果あり";
  SKILL_EFFECT_PUSH_ENEMY = "敵を押しのける";
  SKILL_EFFECT_DRAW_ENEMY = "敵を引き寄せる";
  SKILL_EFFECT_ALLIED_BUILDINGS_REPAIRED = "修理された味方の建物";
  SKILL_EFFECT_REDUCED_TO = "低下";
}

// Skills of each hero in field order (the Crusader's Sweep before Blinding Light).
void StringsJP::LoadSkillTexts() {
  // Ravager
  SKILL_RAVAGER_VICIOUS_SWING_NAME = "ヴィシャススイング";
  // The 3x4 area is typed into the sentence, so resizing the skill's hit area means changing the
  // text too.
  SKILL_RAVAGER_VICIOUS_SWING = "ラヴェジャーの前方3x4の長方形内にいるすべての敵を攻撃し、強烈なダメージを与える。";
  SKILL_RAVAGER_LEAP_NAME = "リープ";
  SKILL_RAVAGER_LEAP = "ターゲット地点へ跳び、着地点の小さな円内にいるすべての敵にダメージを与えてスタンさせる。";
  SKILL_RAVAGER_REGENERATION_NAME = "リジェネレーション";
  SKILL_RAVAGER_REGENERATION = "ラヴェジャーは数秒間、毎秒HPを回復する。";
  SKILL_RAVAGER_POSSESSION_NAME = "ポゼッション";
  SKILL_RAVAGER_POSSESSION = "短時間、アタック、動作、アーマーを大幅に上げる。";

  // Crusader
  SKILL_CRUSADER_SWEEP_NAME = "スウィープ";
  SKILL_CRUSADER_SWEEP = "クルセイダーの周りの小さな円内にいるすべての敵にダメージを与え、短時間スタンさせる。";
  SKILL_CRUSADER_BLINDING_LIGHT_NAME = "ブラインディングライト";
  // Describes two effects that build differently: damage comes every second, while the Attack loss
  // grows the longer an enemy stays inside.
  SKILL_CRUSADER_BLINDING_LIGHT = "クルセイダーの周りの広い範囲にいる敵に毎秒ダメージを与え、アタックを下げる。長く留まるほど下がる。";
  SKILL_CRUSADER_LAY_ON_HANDS_NAME = "レイオンハンズ";
  SKILL_CRUSADER_LAY_ON_HANDS = "クルセイダーと、周りの大きな円内にいるすべての味方を回復する。";
  SKILL_CRUSADER_EAGLE_FLIGHT_NAME = "イーグルフライト";
  SKILL_CRUSADER_EAGLE_FLIGHT = "クルセイダーがターゲットへ飛び、着地点で大ダメージを与えて敵をスタンさせる。";

  // Soultaker
  SKILL_SOULTAKER_CALLED_SHOT_NAME = "コールドショット";
  SKILL_SOULTAKER_CALLED_SHOT = "ターゲットにダメージを与え、しばらく動けなくする正確な一撃。";
  SKILL_SOULTAKER_HORNET_NEST_NAME = "ホーネットネスト";
  SKILL_SOULTAKER_HORNET_NEST = "スズメバチの巣を投げ、小さな円内のすべての敵にダメージを与えて動きを遅くする。";
  SKILL_SOULTAKER_RENDING_DASH_NAME = "レンディングダッシュ";
  SKILL_SOULTAKER_RENDING_DASH = "ソウルテイカーがターゲット地点へ突進し、途中のすべての敵にダメージを与える。";
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER_NAME = "サクリフィシャルダガー";
  // The HP and Attack are moved and not just removed: what the target loses goes to the Soultaker
  // while the effect lasts.
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER = "数秒間、ターゲットからHPとアタックを吸い取ってソウルテイカーのものにする。";

  // Sand Queen
  SKILL_SAND_QUEEN_CLAIM_LIFE_NAME = "クレイムライフ";
  // The healing depends on the number of enemies hit, so a cast that hits nobody promises no
  // healing.
  SKILL_SAND_QUEEN_CLAIM_LIFE = "サンドクイーンの周りの小さな円内のすべての敵にダメージを与える。当たった敵が多いほど彼女も回復する。";
  SKILL_SAND_QUEEN_CURSE_NAME = "カース";
  SKILL_SAND_QUEEN_CURSE = "敵1体を呪い、アーマーを下げて毎秒ダメージを与える。";
  SKILL_SAND_QUEEN_SUMMON_NAME = "サモン";
  SKILL_SAND_QUEEN_SUMMON = "ターゲットの敵をサンドクイーンのもとへ引き寄せ、スタンさせて大ダメージを与える。";
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS_NAME = "ブレスオブザサンズ";
  // Lowering スキルクールダウン is a penalty here, and raising it is a bonus in SKILL_MIND_EATER_HIVE_MIND.
  // The descriptions thus treat it as a stat where more is better, not as seconds of waiting.
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS = "砂嵐がターゲット範囲の敵を捕らえ、アタックとスキルクールダウンを下げる。";

  // Sunbird
  SKILL_SUNBIRD_ENFLAME_NAME = "エンフレイム";
  SKILL_SUNBIRD_ENFLAME = "追尾する火の玉が敵1体を燃やし、毎秒ダメージを与える。";
  SKILL_SUNBIRD_FIREWALL_NAME = "ファイアウォール";
  SKILL_SUNBIRD_FIREWALL = "5発の炎が炎の壁を作り、巻き込まれた敵を焼く。";
  SKILL_SUNBIRD_FLAME_OF_HOPE_NAME = "フレイムオブホープ";
  SKILL_SUNBIRD_FLAME_OF_HOPE = "サンバードの周りの炎のオーラが、近くの味方の動作とアタックを上げる。";
  SKILL_SUNBIRD_REBIRTH_NAME = "リバース";
  // The order matters to the player: first an egg that cannot be hurt, then the hatching blast,
  // which both heals the Sunbird and harms enemies nearby.
  SKILL_SUNBIRD_REBIRTH = "サンバードは無敵の卵になり、爆発とともに孵化して自分を回復し、近くの敵にダメージを与える。";

  // Pill Bug
  SKILL_PILL_BUG_CHAKRAM_NAME = "チャクラム";
  SKILL_PILL_BUG_CHAKRAM = "敵から敵へ跳ね返るチャクラムを投げ、それぞれにダメージを与えて短時間スタンさせる。";
  SKILL_PILL_BUG_FLASH_BOMB_NAME = "フラッシュボム";
  SKILL_PILL_BUG_FLASH_BOMB = "ターゲット範囲に爆弾を投げ込み、閃光に巻き込まれたすべての敵をスタンさせる。";
  SKILL_PILL_BUG_BURROW_NAME = "バロウ";
  SKILL_PILL_BUG_BURROW = "ピルバグは地中に潜り、姿を隠して無敵のまま速く移動し、再び地上に出てくる。";
  SKILL_PILL_BUG_DWARVEN_FIREBOMB_NAME = "ドワーフのファイアボム";
  SKILL_PILL_BUG_DWARVEN_FIREBOMB = "ピルバグが燃える球になってターゲット地点まで転がり、途中のすべての敵にダメージを与える。";

  // Red Storm
  SKILL_RED_STORM_CHARGE_NAME = "チャージ";
  SKILL_RED_STORM_CHARGE = "レッドストームがターゲットへ突撃し、途中の敵を打ち、到着時に一撃を加える。";
  SKILL_RED_STORM_CALADBOLG_NAME = "カラドボルグ";
  // The wave slows and widens as it travels, and its damage falls with its speed, so a near target
  // is hit harder than a far one.
  SKILL_RED_STORM_CALADBOLG = "進むにつれて遅く広くなる剣の波。遅くなるほどダメージが減る。";
  SKILL_RED_STORM_PUSH_THROUGH_NAME = "プッシュスルー";
  SKILL_RED_STORM_PUSH_THROUGH = "盾がレッドストームを囲み、続く間、彼女を無敵にする。";
  SKILL_RED_STORM_SHATTER_BLOW_NAME = "シャッターブロー";
  // The cost is a share of maximum HP, not of current HP: a hero with a maximum of 2000 loses 300,
  // however hurt she already is. The 15% is typed in and must follow the skill's real value.
  SKILL_RED_STORM_SHATTER_BLOW = "レッドストームの周りの円内にダメージを与えてスタンさせる。使用者は最大HPの15%のダメージを受ける。";

  // Mind-Eater
  SKILL_MIND_EATER_PARASITE_NAME = "パラサイト";
  SKILL_MIND_EATER_PARASITE = "寄生虫がターゲットの頭に飛びつき、ダメージを与えてスタンさせる。";
  SKILL_MIND_EATER_BLACK_HOLE_NAME = "ブラックホール";
  SKILL_MIND_EATER_BLACK_HOLE = "ターゲット範囲の敵をマインドイーターの方へ引き寄せ、ダメージを与えてスタンさせる。";
  SKILL_MIND_EATER_HIVE_MIND_NAME = "ハイヴマインド";
  SKILL_MIND_EATER_HIVE_MIND = "マインドイーターの近くにいる間、味方のアタックとスキルクールダウンが上がる。";
  SKILL_MIND_EATER_DEVOUR_MIND_NAME = "デヴァウアマインド";
  SKILL_MIND_EATER_DEVOUR_MIND = "マインドイーターの近くにいる間、敵の動作、アーマー、アタックが下がる。";

  // Ghost Emperor
  SKILL_EMPEROR_CHI_BLAST_NAME = "気功波";
  // The skill fields say EMPEROR, while the name and description fields in LoadHeroTexts say
  // GHOST_EMPEROR. Both belong to the same hero.
  SKILL_EMPEROR_CHI_BLAST = "霊の竜の頭がゴーストエンペラーの前方へ飛び、その線上のすべての敵に時間をかけてダメージを与える。";
  SKILL_EMPEROR_SPIRITFORM_NAME = "スピリットフォーム";
  // The form trades skills for safety: Attack rises and no damage is taken, but no skill can be
  // used until it ends.
  SKILL_EMPEROR_SPIRITFORM = "ゴーストエンペラーはアタックの上がった無敵の霊になるが、スキルは使えない。";
  SKILL_EMPEROR_INSPIRE_NAME = "インスパイア";
  SKILL_EMPEROR_INSPIRE = "ゴーストエンペラーの近くの味方はアーマーを得て、毎秒HPを回復する。";
  SKILL_EMPEROR_ETERNAL_ARMY_NAME = "エターナルアーミー";
  SKILL_EMPEROR_ETERNAL_ARMY = "亡霊の軍勢が現れて近づく敵へ進軍し、動きを遅くしてダメージを与える。";

  // Shade Countess
  SKILL_DARK_ELF_POISON_BOLT_NAME = "ポイズンボルト";
  // The DARK_ELF skills belong to the hero whose name fields say SHADE_COUNTESS, so a search by
  // one prefix finds only half of her texts.
  SKILL_DARK_ELF_POISON_BOLT = "毒矢が最初に当たった敵にダメージを与え、その後も時間をかけてダメージを与え続ける。";
  SKILL_DARK_ELF_HAIL_OF_ARROWS_NAME = "ヘイルオブアローズ";
  // Two numbers are typed here: five arrows fall, yet an enemy in the area is hit twice, not five
  // times.
  SKILL_DARK_ELF_HAIL_OF_ARROWS = "5本の大きな矢がターゲット範囲に降り注ぎ、そこにいる敵に2回当たる。";
  SKILL_DARK_ELF_GHOST_STEP_NAME = "ゴーストステップ";
  SKILL_DARK_ELF_GHOST_STEP = "シェードカウンテスは姿を消してターゲット地点に現れ、しばらくアタックが上がる。";
  SKILL_DARK_ELF_VOID_PORTAL_NAME = "ヴォイドポータル";
  SKILL_DARK_ELF_VOID_PORTAL = "ターゲットの敵を虚空へ追放し、戻ってくるまでダメージを与える。";

  // Electric Demon
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING_NAME = "コールライトニング";
  // The strike comes 2 seconds after the cast, so an enemy can leave the area in time. The delay
  // is typed in and must match the skill.
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING = "2秒後にターゲット範囲へ雷が落ち、そこにいるすべての敵にダメージを与える。";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD_NAME = "スタティックフィールド";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD = "エレクトリックデーモンの周りのエネルギーのドームが、近くの敵に毎秒ダメージを与える。";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL_NAME = "ダストデビル";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL = "ターゲットの敵はスタンし、エレクトリックデーモンのもとへ引きずられて2回打たれる。";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND_NAME = "リープザワールウィンド";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND = "雨と雷の嵐がエレクトリックデーモンを強化し、続く間ほかのスキルも強くする。";

  // Giant
  HEROES_GIANT_NAME = "ジャイアント";
  // The Giant, the Barbarian and R77 get their name and description here, beside their skills, and
  // not in LoadHeroTexts. Their skills are numbered, so the order of the four pairs is fixed by
  // the field names.
  HEROES_GIANT_DESCRIPTION = "戦場を支配して敵を打ち砕く岩の巨人。";
  SKILL_GIANT_SKILL1_NAME = "グラウンドスパイク";
  SKILL_GIANT_SKILL1 = "地面からトゲが突き出し、ジャイアントの前方の敵にダメージを与える。";
  SKILL_GIANT_SKILL2_NAME = "フローティングロック";
  SKILL_GIANT_SKILL2 = "岩がジャイアントの周りを回り、近くの敵にダメージを与えてスタンさせる。";
  SKILL_GIANT_SKILL3_NAME = "イラプション";
  SKILL_GIANT_SKILL3 = "ターゲットへ向かって地割れが噴き出し、当たったすべての敵にダメージを与える。";
  SKILL_GIANT_SKILL4_NAME = "エンレイジランド";
  SKILL_GIANT_SKILL4 = "ターゲットを岩に閉じ込めてジャイアントのもとへ引き寄せ、大ダメージを与える。";

  // Barbarian
  HEROES_BARBARIAN_NAME = "バーバリアン";
  HEROES_BARBARIAN_DESCRIPTION = "誰にも負けないダメージを与え、最後まで戦い抜けるだけの打撃に耐えられる。";
  SKILL_BARBARIAN_SKILL1_NAME = "スラム";
  SKILL_BARBARIAN_SKILL1 = "地面を叩きつけ、近くのすべての敵にダメージを与えてスタンさせる。";
  SKILL_BARBARIAN_SKILL2_NAME = "ダッシュ";
  SKILL_BARBARIAN_SKILL2 = "前方へ突進し、途中のすべての敵にダメージを与える。";
  SKILL_BARBARIAN_SKILL3_NAME = "ヴァンパイアリズム";
  // Healing is half of the damage dealt: a hit for 80 gives back 40 HP. A weaker hit therefore
  // heals less as well.
  SKILL_BARBARIAN_SKILL3 = "数秒間、バーバリアンの攻撃は与えたダメージの半分だけ彼を回復する。";
  SKILL_BARBARIAN_SKILL4_NAME = "バーサーク";
  // Word for word the text of SKILL_RAVAGER_POSSESSION, but a separate literal, so a change to one
  // skill leaves the other alone.
  SKILL_BARBARIAN_SKILL4 = "短時間、アタック、動作、アーマーを大幅に上げる。";

  // R77
  HEROES_R77_NAME = "R77";
  // Copies the Barbarian's description, so that assignment has to come first. Moved above it, this
  // would take whatever the field held before the load. A later change to the Barbarian's field
  // would not carry over either.
  HEROES_R77_DESCRIPTION = HEROES_BARBARIAN_DESCRIPTION;
  SKILL_R77_SKILL1_NAME = "ウェーブインパクト";
  // Like the Red Storm's wave it slows and widens on the way, but this text promises a stun and
  // says nothing of damage falling with distance.
  SKILL_R77_SKILL1 = "進むにつれて遅く広くなるパルス波が、当たった敵にダメージを与えてスタンさせる。";
  SKILL_R77_SKILL2_NAME = "コンバットドローン";
  SKILL_R77_SKILL2 = "R77の周りを回る戦闘ドローンを呼び出し、しばらく一緒に戦わせる。";
  SKILL_R77_SKILL3_NAME = "エンパワー";
  SKILL_R77_SKILL3 = "R77のオーラの中にいる間、周りの味方のアタックが上がる。";
  SKILL_R77_SKILL4_NAME = "オーバーロード";
  // Raises the same three stats as the Ravager's Possession and the Barbarian's Berserk, with the
  // hero named as the source.
  SKILL_R77_SKILL4 = "R77がシステムを過負荷にし、短時間、アタック、動作、アーマーを大幅に上げる。";
}

// The summaries name the heroes' skills in running text, spelled as in LoadSkillTexts. Nothing
// links the two, so a renamed skill keeps its old name here until it is edited by hand.
void StringsJP::LoadHeroTexts() {
  HEROES_RAVAGER_NAME = "ラヴェジャー";
  // The first four summaries put a line break after the opening sentence, and those from the
  // Mind-Eater on run without one. A layout that counts lines has to allow for both.
  HEROES_RAVAGER_DESCRIPTION = "強大な物理ダメージを与える破壊の機械。\n大勢の敵と戦うとき、ラヴェジャーはヴィシャススイングとリープで素早く戦いに加わり、広い範囲にダメージを与える。リジェネレーションとポゼッションの力を組み合わせ、建物の破壊を得意とする。";
  HEROES_CRUSADER_NAME = "クルセイダー";
  HEROES_CRUSADER_DESCRIPTION = "味方を守り、敵を罰する聖なる戦士。\nブラインディングライトとスウィープで周りの敵を弱め、レイオンハンズでチーム全体を戦わせ続け、イーグルフライトでどんな敵にも襲いかかる。";
  HEROES_SOULTAKER_NAME = "ソウルテイカー";
  HEROES_SOULTAKER_DESCRIPTION = "遠くから狙い撃つ遠距離のハンター。\nコールドショットとホーネットネストで敵を足止めし、レンディングダッシュで窮地を脱し、サクリフィシャルダガーで獲物の命を吸い取る。";
  HEROES_SAND_QUEEN_NAME = "サンドクイーン";
  HEROES_SAND_QUEEN_DESCRIPTION = "敵の命を糧にする砂漠の魔女。\nクレイムライフで自分を回復し、カースとサモンでターゲットを弱め、ブレスオブザサンズで敵の群れをまとめて捕らえる。";
  HEROES_MIND_EATER_NAME = "マインドイーター";
  HEROES_MIND_EATER_DESCRIPTION = "味方と敵の心を操るサポートヒーロー。パラサイトとブラックホールで敵をスタンさせ、ハイヴマインドでチームを強化し、デヴァウアマインドで周りのすべての敵を弱らせる。";
  HEROES_SUNBIRD_NAME = "サンバード";
  HEROES_SUNBIRD_DESCRIPTION = "遠くから敵を焼く原初の炎の生き物。エンフレイムとファイアウォールで戦場を炎で包み、フレイムオブホープで味方を前へ進ませ、リバースで灰の中からよみがえる。";
  HEROES_PILL_BUG_NAME = "ピルバグ";
  HEROES_PILL_BUG_DESCRIPTION = "どんな場面にも爆弾を用意している名エンジニア。チャクラムとフラッシュボムで敵を寄せつけず、バロウで人知れずどこへでも行き、ドワーフのファイアボムで行く手のすべてを転がり潰す。";
  HEROES_RED_STORM_NAME = "レッドストーム";
  // Opens with the same sentence as HEROES_BARBARIAN_DESCRIPTION, then adds her own skills. It is
  // typed out and not joined from that field, so the two can differ after an edit.
  HEROES_RED_STORM_DESCRIPTION = "誰にも負けないダメージを与え、最後まで戦い抜けるだけの打撃に耐えられる。レッドストームは戦いに突撃し、カラドボルグで敵の列を切り裂き、シャッターブローで戦いを終わらせる。";
  HEROES_GHOST_EMPEROR_NAME = "ゴーストエンペラー";
  HEROES_GHOST_EMPEROR_DESCRIPTION = "死してなお戦い続ける偉大な指導者。気功波で敵の列を焼き払い、スピリットフォームで誰にも触れさせず、インスパイアで味方を守り、エターナルアーミーが彼の命令で進軍する。";
  HEROES_SHADE_COUNTESS_NAME = "シェードカウンテス";
  HEROES_SHADE_COUNTESS_DESCRIPTION = "影から襲う堕落した射手。ポイズンボルトとヘイルオブアローズで敵を消耗させ、ゴーストステップで姿を消し、ヴォイドポータルで敵を戦いから連れ去る。";
  HEROES_ELECTRIC_DEMON_NAME = "エレクトリックデーモン";
  HEROES_ELECTRIC_DEMON_DESCRIPTION = "雷を支配する嵐の悪魔。コールライトニングとスタティックフィールドで近づく敵を罰し、ダストデビルで敵を引き寄せ、リープザワールウィンドですべての力を強める。";
  HEROES_ALICE_NAME = "Alice - The Witch";
  HEROES_ALICE_DESCRIPTION = "Alice - The Witch";
}

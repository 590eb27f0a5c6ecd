"""The word lists of the name and text filters.

`L_LeachKeyWord` masks signs that fake frames and titles, names that pose as
the game's staff, and insults; `L_IllegalWords` holds abusive phrases per
language (the Chinese list is empty)."""
from tablewriter import row

FRAME_SIGNS = list("─│┌┐└┘├┤┬┴┼═║╔╗╚╝╠╣╦╩╬█▓▒░■□▲△▼▽◆◇○●★☆※")
MODIFIER_LETTERS = ["ˇ", "ˉ", "Ω"]
CHINESE_SINGLE = ["滚", "屎", "贱", "蠢", "骗", "贼"]
CHINESE_WORDS = ["管理员", "客服", "官方", "系统消息", "垃圾", "傻瓜", "外挂"]
LATIN_WORDS = ["admin", "Admin", "ADMIN", "GM", "gm", "Gm", "system", "System", "SYSTEM",
               "moderator", "Moderator", "idiot", "Idiot", "IDIOT"]
FAKE_TITLES = ["★GM★", "【官方】", "＠admin", "【GM】"]
REPEATED_SIGN = "※"      # written twice by the designers; the set keeps it once
# The designers' first 70 rows: 45 single characters (36 signs, the three
# two-byte letters, six Chinese characters), words and phrases; 14 begin with
# an ASCII letter, 13 with a Chinese character, 3 with a two-byte letter and
# 40 with another sign; the repeated sign stands twice among them.
FIRST_SIGNS = FRAME_SIGNS[:34] + [REPEATED_SIGN]
LATER_SIGNS = [sign for sign in FRAME_SIGNS if sign not in FIRST_SIGNS]
MORE_WORDS = ["loser", "Loser", "LOSER", "stupid", "Stupid", "STUPID", "scammer", "Scammer",
              "cheater", "Cheater", "白痴", "混蛋", "骗子", "刷金", "代练"]


def leach_key_word():
    keys = (FIRST_SIGNS + MODIFIER_LETTERS + CHINESE_SINGLE + CHINESE_WORDS + LATIN_WORDS
            + FAKE_TITLES + [REPEATED_SIGN] + LATER_SIGNS + MORE_WORDS)
    return [row(Index=k, Key=key) for k, key in enumerate(keys, start=1)]


ENGLISH = ["idiot", "moron", "stupid noob", "shut up", "loser", "dumbass", "jerk", "scumbag",
           "trash player", "go die", "kill yourself", "you suck", "piece of garbage", "brainless",
           "noob team", "get lost", "dirty cheater", "scammer", "fool", "clown", "worthless",
           "pathetic", "bastard", "damn you", "screw you", "shit", "bullshit", "asshole",
           "son of a dog", "go to hell"]
ARABIC = ["غبي", "أحمق", "حمار", "حقير", "تافه", "اخرس", "يا غبي", "ابن الكلب", "وسخ", "قذر",
          "لعنة عليك", "خنزير", "مغفل", "فاشل", "نصاب", "غشاش", "حثالة", "جبان", "أبله", "اذهب للجحيم",
          "كلب", "يا كلب", "يا حمار", "يا حيوان", "حيوان", "سافل", "يا سافل", "منحط", "وقح", "يا وقح",
          "قليل الأدب", "عديم الأدب", "لص", "حرامي", "يا حرامي", "كذاب", "يا كذاب", "مخادع", "متخلف",
          "يا متخلف", "معتوه", "مجنون", "يا مجنون", "ساقط", "ابن الحرام", "بهيم", "يا بهيم", "جحش", "نذل",
          "يا نذل", "خسيس", "لئيم", "زبالة", "يا زبالة", "قمامة", "لاعب فاشل", "فريق فاشل", "انقلع",
          "انقلع من هنا", "روح موت", "الله يلعنك", "يلعن أبوك", "تفو عليك", "يا خنزير", "يا حقير", "يا تافه",
          "يا أحمق", "يا أبله", "يا جبان", "يا فاشل", "يا غشاش", "يا نصاب", "يا مغفل", "يا قذر", "وجه الفقر",
          "عقلك فارغ", "ما عندك عقل", "اسكت يا غبي"]


def illegal_words():
    return {"Chinese": [], "ENGLISH": ENGLISH, "ARABIC": ARABIC}


TABLES = {"L_LeachKeyWord": leach_key_word, "L_IllegalWords": illegal_words}

/*
 * Checks the texts a screen shows for names made of a family word and a number, question marks
 * where a name belongs, counts above their limit, and strings left in English. The first three
 * checks each take one text and return the piece to quote, or nullopt when there is nothing to
 * report. contentFindings runs them over the labels that screenchecks::shownLabels yields for a
 * node tree, and englishFindings walks the same labels against a set given by the caller. Matching
 * works on raw bytes and is case-sensitive, so spelling and capitals in the word tables and
 * patterns matter. Nothing is kept between calls except constant tables and patterns built once.
 */
#include "app/allscreens/ContentChecks.h"

#include <algorithm>
#include <regex>

#include "platform/engine/Label.h"

namespace contentchecks {
namespace {

// The family words that the object texts once numbered their members with,
// in the four languages: a shown name that is one of them and a number has
// lost what its object is.
constexpr const char* kFamilyWords[] = {
    // English
    "Item",
    "Object",
    "Material",
    "Legion Quest",
    "Daily Quest",
    "Base Quest",
    "Online Reward",
    "Achievement",
    "Weapon",
    "Helmet",
    "Armor",
    "Boots",
    "Accessory",
    "Set",
    "Equipment Set",
    "Research",
    "Legion Research",
    "Shard",
    "Shard Box",
    "Titan",
    "Expedition",
    "Throne Barracks",
    "Throne Guardian",
    "Boost",
    "Speed-up",
    "Gem",
    "Tactic",
    "Offer",
    "Chest",
    "Supply Pack",
    "Legion Gift",
    "Map Site",
    "Cabinet Seat",
    "March Look",
    "Throne Title",
    "Private Item",
    "Tech Card",
    // Chinese
    "道具",
    "物品",
    "材料",
    "军团任务",
    "每日任务",
    "基地任务",
    "在线奖励",
    "成就",
    "武器",
    "头盔",
    "护甲",
    "战靴",
    "饰品",
    "套装",
    "科技",
    "军团科技",
    "碎片",
    "碎片宝箱",
    "泰坦",
    "探索",
    "王座兵营",
    "王座守卫",
    "增益道具",
    "加速道具",
    "宝石",
    "战术",
    "商品",
    "宝箱",
    "补给包",
    "军团礼包",
    "地图据点",
    "内阁席位",
    "行军外观",
    "王座头衔",
    "专属道具",
    "科技卡",
    // Arabic
    "عنصر",
    "غرض",
    "مادة",
    "مهمة الفيلق",
    "مهمة يومية",
    "مهمة القاعدة",
    "مكافأة الاتصال",
    "إنجاز",
    "سلاح",
    "خوذة",
    "درع",
    "حذاء",
    "إكسسوار",
    "طقم",
    "طقم المعدات",
    "بحث الفيلق",
    "شظية",
    "صندوق الشظايا",
    "التيتان",
    "الاستكشاف",
    "ثكنة العرش",
    "حارس العرش",
    "تعزيز",
    "تسريع",
    "جوهرة",
    "تكتيك",
    "عرض",
    "صندوق",
    "حزمة إمداد",
    "هدية الفيلق",
    "موقع الخريطة",
    "مقعد الحكومة",
    "مظهر المسير",
    "لقب العرش",
    "عنصر خاص",
    "بطاقة تقنية",
    "البحث العسكري",
    "بحث التحصين",
    "البحث الاقتصادي",
    "بحث التسليح",
    "البحث الإداري",
    "بحث الضباط",
    // Russian
    "Предмет",
    "Объект",
    "материал",
    "Задание легиона",
    "Задание дня",
    "Задание базы",
    "Награда онлайн",
    "Достижение",
    "оружие",
    "шлем",
    "броня",
    "сапоги",
    "аксессуар",
    "комплект",
    "Комплект",
    "исследование",
    "Исследование легиона",
    "Осколок",
    "Ящик осколков",
    "Титан",
    "Разведка",
    "Казарма трона",
    "Страж трона",
    "Усиление",
    "Ускорение",
    "Камень",
    "Тактика",
    "Товар",
    "Сундук",
    "Набор снабжения",
    "Подарок легиона",
    "Точка карты",
    "Место кабинета",
    "Облик марша",
    "Титул трона",
    "Личный предмет",
    "техкарта",
};

// Words before a number that keep it: levels, tiers, days, chapters,
// stages, waves, a mark of a count.
constexpr const char* kKeepers[] = {
    "Lv.",     "Lv",   "Level",  "T",    "Tier",   "Day",     "Days",  "Chapter", "Stage",   "Wave", "VIP", "Grade",
    "уровень", "мод.", "الدرجة", "طراز", "الموجة", "волна",   "Mk.",   "×",       "x",       "#",    "ур.", "День",
    "Глава",   "Этап", "Волна",  "等级", "مستوى",  "المستوى", "اليوم", "الفصل",   "المرحلة", "موجة", "م"};

// Strips spaces, newlines and tabs from both ends; other blanks, such as a carriage return or a
// full-width space, stay. Text made up of nothing else comes back empty. The result is a copy, so
// it does not depend on the view's storage.
std::string trim(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\n' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\n' || text[e - 1] == '\t')) --e;
    return std::string(text.substr(b, e - b));
}

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A figure as shown, with its group separators and its short form: "1,020"
// -> 1020, "2k" -> 2000, "1.5M" -> 1500000.
double figure(const std::string& shown) {
    std::string digits;
    double scale = 1;
    for (char c : shown) {
        // Commas are dropped here because std::stod would stop at one and read "1,020" as 1.
        if ((c >= '0' && c <= '9') || c == '.') digits += c;
        if (c == 'k' || c == 'K') scale = 1e3;
        if (c == 'm' || c == 'M') scale = 1e6;
    }
    // std::stod throws on text with no number in it, so a string without digits gives 0. A lone
    // "." would still throw; overLimit passes pieces that its pattern makes start with a digit.
    return digits.empty() ? 0 : std::stod(digits) * scale;
}

}  // namespace

std::optional<std::string> numberMadeName(std::string_view shown) {
    const std::string text = trim(shown);
    // A level of zero is reported whatever stands before it: "Lv.0" matches, while "Lv.10" does
    // not, as the 0 must follow the mark directly. This has to run before the keepers, since "Lv."
    // is one of them and would let the text through.
    static const std::regex levelZero(R"((Lv\.|ур\. |مستوى )0$)");
    if (std::regex_search(text, levelZero)) return text;
    // The trailing number and what stands before it.
    size_t end = text.size(), at = end;
    while (at > 0 && text[at - 1] >= '0' && text[at - 1] <= '9') --at;
    // No trailing digits, or nothing but digits, means there is no family word to look for. Empty
    // text leaves here too.
    if (at == end || at == 0) return std::nullopt;
    std::string before = text.substr(0, at);
    if (!before.empty() && before.back() == ' ') before.pop_back();
    // A keeper counts when it is all of the remaining text or follows a space. "Item x3" leaves
    // "Item x", whose "x" is a separate word, so the number is kept; in "Box3" the "x" belongs to
    // the word and does not count. Keepers are tried before family words and win over them.
    for (const char* keeper : kKeepers)
        if (endsWith(before, keeper) && (before.size() == std::string_view(keeper).size() ||
                                         before[before.size() - std::string_view(keeper).size() - 1] == ' '))
            return std::nullopt;
    for (const char* word : kFamilyWords) {
        const std::string_view w(word);
        // In Arabic the colour follows the noun: "خوذة زرقاء 1".
        const bool arabic =
            static_cast<unsigned char>(w.front()) >= 0xd8 && static_cast<unsigned char>(w.front()) <= 0xdb;
        // The noun must open the text and end at a space or at the end of the text. At most two
        // spaces are allowed, so the noun with its qualifiers spans no more than three words and
        // longer phrases are not taken for names. "خوذة زرقاء 1" leaves one space and is reported.
        if (arabic && before.compare(0, w.size(), w) == 0 && (before.size() == w.size() || before[w.size()] == ' ') &&
            std::count(before.begin(), before.end(), ' ') <= 2)
            return text;
        if (!endsWith(before, w)) continue;
        // The family word is a whole word (or, in Chinese, stands at the end).
        const size_t start = before.size() - w.size();
        const unsigned char lead = static_cast<unsigned char>(w.front());
        // Lead bytes 0xe0 to 0xef begin three-byte UTF-8 sequences, which covers the Chinese words
        // in the table. Chinese puts no space between words, so "蓝色武器 3" matches on its ending
        // alone, while "Rare Weapon 3" matches because a space stands before "Weapon".
        const bool cjk = lead >= 0xe0 && lead < 0xf0 && static_cast<unsigned char>(w[0]) != 0xd0;
        if (start == 0 || before[start - 1] == ' ' || cjk) return text;
    }
    return std::nullopt;
}

std::optional<std::string> unknownName(std::string_view shown) {
    const std::string text = trim(shown);
    // The parts a name can stand in: the whole text, what follows a colon,
    // either side of a slash.
    // (Alternatives, not a bracket: the full-width marks are three bytes each.)
    static const std::regex marks(R"((^|:|：|/)\s*(\?+|(？)+)\s*(/|$))");
    if (text == "?" || text == "？") return std::nullopt;
    std::smatch m;
    if (std::regex_search(text, m, marks)) return text;
    return std::nullopt;
}

std::optional<std::string> overLimit(std::string_view shown) {
    const std::string text = trim(shown);
    // Words with which a screen calls the second figure a limit.
    static const std::regex limitWord(
        "(Wounded|Capacity|Limit|Max|Members|Queue|Slots|Troops|Hospital|"
        "伤兵|上限|容量|成员|队列|"
        "الجرحى|الحد|السعة|الأعضاء|"
        "Ранен|Лимит|Вместим|Участник|Очеред|Макс)");
    // Without a limit word a fraction may be something other than a count against a cap, so "5/3"
    // alone passes. The words match anywhere in the text, and the Russian ones are stems that
    // cover several endings.
    if (!std::regex_search(text, limitWord)) return std::nullopt;
    static const std::regex fraction(R"((\d[\d,]*(?:\.\d+)?[kKmM]?)\s*/\s*(\d[\d,]*(?:\.\d+)?[kKmM]?))");
    // Looks at the fractions from left to right and returns the first one over its limit: "Queue
    // 1/2, Wounded 30/20" gives "30/20". The iterator refers to text and the pattern without
    // copying them, so both must outlive the loop.
    for (std::sregex_iterator it(text.begin(), text.end(), fraction), end; it != end; ++it) {
        const auto& m = *it;
        // Both sides are scaled before comparing, so "1,020/1k" is over (1020 > 1000) while
        // "900/1k" is not. A full count such as "50/50" passes.
        if (figure(m[1].str()) > figure(m[2].str())) return m.str();
    }
    return std::nullopt;
}

std::vector<screenchecks::Finding> contentFindings(const plat::Node& root) {
    std::vector<screenchecks::Finding> findings;
    for (const auto& l : screenchecks::shownLabels(root)) {
        const std::string& text = l.label->getString();
        const auto quoted = [](const std::string& s) { return "\"" + s + "\""; };
        // The three checks are independent, so one label can add several findings, and they come
        // out in label order.
        if (auto name = numberMadeName(text))
            findings.push_back({kNumberName, l.path + " names an object by its family and a number: " + quoted(*name)});
        if (auto name = unknownName(text))
            findings.push_back({kUnknownName, l.path + " shows question marks for a name: " + quoted(*name)});
        // Quotes the label's whole untrimmed text beside the fraction, since the fraction alone
        // would not show what is being counted.
        if (auto over = overLimit(text))
            findings.push_back({kOverLimit, l.path + " counts over its limit, " + *over + ": " + quoted(text)});
    }
    return findings;
}

std::vector<screenchecks::Finding> englishFindings(const plat::Node& root, const std::set<std::string>& english) {
    std::vector<screenchecks::Finding> findings;
    // The whole text must equal an entry, with no trimming: if the set holds "Attack", then
    // "Attack" is reported but "Attack 5" and "Attack " are not. An empty set gives no findings.
    for (const auto& l : screenchecks::shownLabels(root))
        if (english.count(l.label->getString()))
            findings.push_back({kLeftEnglish, l.path + " is left in English: \"" + l.label->getString() + "\""});
    return findings;
}

}  // namespace contentchecks

/*
 * Turns plain numbers and strings into display decisions, through ordered tests and small constant
 * tables. Results depend on the arguments alone, apart from the holder lookup that the title list
 * calls back for, so there is no set-up and no order of calls. Input outside a table or range
 * mostly gets a fallback value instead of an error; the coordinate check is the one that reports a
 * failure, as a message key.
 */
#include "app/views/throne/ThroneValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace varo::thronevalues {

// The rows exclude one another, so at most one holds. Whatever fits none, such as a closed
// activity without a king and a negative time, returns with `matched` false.
StateLook stateLook(int64_t status, int64_t kingID, int64_t remaining) {
    const bool king = kingID != 0;
    if (status == kActivityClose && !king && remaining == 0) return {true, false, true};
    if (status == kActivityBegin && !king) return {true, false, false};
    if (status == kActivityBegin && king) return {true, true, false};
    if (status == kActivityClose && king) return {true, true, true};
    // The protection after a war in which nobody took the block.
    if (status != kActivityBegin && !king && remaining > 0) return {true, false, true};
    return {};
}

// The king counts only in the first test. A closed activity with a king and time 0 therefore falls
// through to the last key, as a running one does for any values.
std::string timeLabelKey(int64_t status, int64_t kingID, int64_t remaining) {
    if (status == kActivityClose && kingID == 0 && remaining == 0) return "lab_startime";
    if (status == kActivityClose && remaining > 0) return "lab_notoccupand";
    return "goblin_shop_time";
}

ButtonLook buttonLook(int64_t status, int64_t kingID, int64_t occupant, int64_t mailsLeft, const Viewer& viewer) {
    ButtonLook b;
    const bool running = status == kActivityBegin;
    b.scout = b.rally = b.attack = running;
    // The test against 0 keeps a viewer whose id is still 0 from passing as king of a block that
    // has none.
    const bool king = kingID != 0 && viewer.playerID == kingID;
    if (king && status == kActivityClose) {
        b.editShown = true;
        b.mailCount = true;
        b.mailEnabled = mailsLeft != 0;
    }
    // An unheld block and a viewer without an alliance could both carry 0, hence the first test.
    // For the holder's own members attack keeps its enabled state and only changes its label,
    // while scout and rally go off.
    if (viewer.allianceID != 0 && occupant == viewer.allianceID) {
        b.scout = b.rally = false;
        b.attackLabel = "throne_suport";
    }
    return b;
}

std::string digitsOnly(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9') out.push_back(c);
    return out;
}

CoordinateCheck checkCoordinate(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return {std::nullopt, "content_input_nil"};
    const bool allDigits = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Text that is not all digits fails either way; this part only picks the message. "1.5", "-3"
    // and "1e2" are numbers and get the float key, "12a" does not.
    if (!allDigits) {
        // A number written with a sign, a point or an exponent.
        std::string_view body = text;
        // std::from_chars does not accept a leading plus, so it is taken off first. A lone "+"
        // leaves an empty body, which ends as wrong style.
        if (body.front() == '+') body.remove_prefix(1);
        double number = 0;
        const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), number);
        if (!body.empty() && ec == std::errc() && end == body.data() + body.size())
            return {std::nullopt, "content_input_float"};
        return {std::nullopt, "content_wrong_style"};
    }
    // Leading zeros are allowed; a long run of digits is past the map anyway.
    std::string_view digits = text;
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    // Checked before the sum is built, so a long run of digits cannot overflow it. "0042" is down
    // to "42" here and gives 42; "351" passes this test and fails the next.
    if (digits.size() > 3) return {std::nullopt, "content_input_limit"};
    int64_t value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    if (value > 350) return {std::nullopt, "content_input_limit"};
    return {value, ""};
}

// d1 tells on which side of the line y = x the home lies, d2 whether its coordinate sum is past
// the throne's. Home (100, 50) and throne (175, 175) give -50 and -200, so (-300, 250).
Offset homeOffset(int64_t hx, int64_t hy, int64_t tx, int64_t ty) {
    const int64_t d1 = hy - hx;
    const int64_t d2 = (hx + hy) - (tx + ty);
    if (d1 <= 0 && d2 <= 0) return {-300, 250};
    if (d1 > 0 && d2 > 0) return {300, -250};
    if (d1 > 0) return {300, 250};
    return {-300, -250};
}

std::vector<Offset> armySlots(int64_t buildingID) {
    struct Column {
        int64_t id;
        float x, y;
    };
    static const Column columns[] = {
        {30150, 620, 595}, {30151, 895, 670}, {30152, 505, 950}, {30153, 190, 610}, {30154, 495, 365},
    };
    for (const Column& c : columns)
        if (c.id == buildingID) return {{c.x, c.y}, {c.x, c.y + 50}, {c.x, c.y + 100}};
    return {};
}

// k must be at least 1, since k - 1 is unsigned and would wrap at 0. The third row stands at 65 +
// 2 * 46 = 157.
float idleHeroRise(size_t k) { return 65 + float(k - 1) * 46; }

// Length 100 over 20 seconds is speed 5, so 3 seconds. Both early returns keep a zero from being
// divided by.
double crawlSeconds(double length, double interval) {
    if (interval <= 0) return 1;
    const double speed = length / interval;
    if (speed <= 0) return 5;
    return std::clamp(15 / speed, 1.0, 5.0);
}

// Never below 5: 3 seconds left give 5, 12 give 12.
double figureSeconds(double remaining) { return std::max(remaining - 5, 0.0) + 5; }

// Places count from 1. An empty list yields 1 in both directions, and a place past the end goes
// back to 1.
size_t nextPlace(size_t place, size_t count) { return count == 0 || place >= count ? 1 : place + 1; }
size_t previousPlace(size_t place, size_t count) { return place <= 1 ? std::max<size_t>(count, 1) : place - 1; }
size_t followingBadge(int64_t place) { return place >= 3 || place < 1 ? 1 : size_t(place + 1); }
size_t precedingBadge(int64_t place) { return place <= 1 || place > 3 ? 3 : size_t(place - 1); }

std::string heroArmature(int64_t heroID) { return std::to_string(heroID) + "_animation"; }

float heroOffset(int64_t heroID, bool lowScreen) {
    struct Row {
        int64_t id;
        float tall, low;
    };
    static const Row rows[] = {
        {10000, -25, -20}, {10001, -8, -8}, {10002, -4, 0}, {10003, -20, -15}, {10004, -5, -5},
    };
    for (const Row& r : rows)
        if (r.id == heroID) return lowScreen ? r.low : r.tall;
    return 0;
}

std::vector<TitleEntry> titleRows(const std::vector<DesignTitle>& titles,
                                  const std::function<std::optional<std::string>(int64_t)>& holderName, int64_t mType) {
    std::vector<TitleEntry> rows;
    std::optional<int64_t> level;
    for (const DesignTitle& t : titles) {
        // A header is added when the level differs from the title before, so the input has to be
        // grouped by level. Levels 1, 1, 2 make five rows; 1, 2, 1 would show level 1 twice. The
        // empty optional differs from any level, which gives the first title its header.
        if (level != t.level) {
            TitleEntry header;
            header.cellType = 1;
            header.level = t.level;
            rows.push_back(header);
            level = t.level;
        }
        TitleEntry row;
        row.cellType = 2;
        row.level = t.level;
        row.titleID = t.titleID;
        row.buffItemID = t.buffItemID;
        row.playerName = holderName ? holderName(t.titleID) : std::nullopt;
        row.mType = mType;
        rows.push_back(row);
    }
    return rows;
}

bool firstTitleEffect(int64_t titleID) { return titleID <= 908; }

}  // namespace varo::thronevalues

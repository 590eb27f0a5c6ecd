/*
 * Turns game events into notices and shows them one at a time. setPopInfo has makeNotice build the
 * texts and icons, appends the result to a queue and, if no timer runs, shows the first at once
 * and starts one. Each tick then takes one notice from the front, and a tick that finds the queue
 * empty stops the timer. Queue and timer live in one static state shared by all callers, so
 * stopBottomPop clears them for the whole program.
 */
#include "app/kit/overlays/BottomPopControl.h"

#include <deque>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/global.h"
#include "app/constant/whole/Queues.h"
#include "app/kit/award/DisplayAward.h"
#include "app/kit/overlays/BottomPopLayer.h"
#include "app/models/TipWindow.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/I18n.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace varo {
namespace {
struct ToastState {
    std::deque<BottomPopControl::Notice> queue;
    plat::Subscription timer;
};
// Built on first use and kept until the program ends, so the waiting notices do not depend on any
// window.
ToastState& toastState() {
    static ToastState s;
    return s;
}

// Callers pass either a plain id or an id pair; an object without an ObjectID gives 0.
int64_t idOf(const plat::Record& r) {
    if (r.is_number()) return r.get<int64_t>();
    if (r.is_string()) {
        char* end = nullptr;
        const long long v = std::strtoll(r.get<std::string>().c_str(), &end, 10);
        return end && *end == '\0' ? v : 0;
    }
    // An id pair gives its object id.
    return plat::field<int64_t>(r, "ObjectID", 0);
}

std::string textOf(const plat::Record& r) {
    if (r.is_string()) return r.get<std::string>();
    // Integers are tested first because is_number holds for them too, and a detour through double
    // would lose digits of very large ones. Kinds not handled here give an empty text.
    if (r.is_number_integer()) return std::to_string(r.get<int64_t>());
    if (r.is_number()) return fmt::format("{}", r.get<double>());
    return {};
}

std::string fieldText(const plat::Record& r, const char* key) {
    return r.is_object() && r.contains(key) ? textOf(r.at(key)) : std::string();
}

// Whole amounts are written without a fraction: 1500.0 gives 1500, while 2.5 stays 2.5.
std::string countText(double v) {
    return v == static_cast<double>(static_cast<int64_t>(v)) ? std::to_string(static_cast<int64_t>(v))
                                                             : fmt::format("{}", v);
}

// When there is no icon the result is absent rather than empty, and BottomPopLayer then hides both
// the icon and its frame.
std::optional<std::string> bottomPopIconOf(int64_t id) { return DescriptionLT::GetIcon(id); }
std::string frameOf(int64_t id) { return functionCommon::getEquipCellBg1(id); }

void titled(BottomPopControl::Notice& n, const char* key) {
    n.strTitle = i18nText(key);
    n.titleKey = key;
}

void show(const BottomPopControl::Notice& notice) {
    // A gain of items has neither title nor title key, so it leaves before the log line and never
    // reaches BottomPopLayer.
    if (notice.infoType == BottomPopControl::GetItem) {
        DisplayAward::show(notice.rewards);
        return;
    }
    logShownText("toast", notice.titleKey);
    BottomPopLayer::show(notice);
}
}  // namespace

std::string BottomPopControl::getAllianceHelpIcon(int64_t queueType) {
    namespace Q = WholeDefine::QueueType;
    switch (queueType) {
        case Q::BuildingProQue:
            return "icon_invite_code.png";
        case Q::ArmyProQue:
            return "icon_expedition.png";
        case Q::TechProQue:
            return "icon_academy.png";
        case Q::TrapProQue:
            return "icon_city_defense.png";
        case Q::EquipMergeProQue:
            return "icon_blacksmith.png";
        case Q::CureProQue:
            return "status_heal.png";
        case Q::DailyQuestProQue:
            return "icon_quest.png";
        case Q::AllianceQuestProQue:
            return "icon_alliance.png";
        default:
            return {};
    }
}

// An item without results, or whose first result has no value, counts as 0, so the hero notice
// then reports a gain of 0.
double BottomPopControl::getHeroExp(int64_t itemID) {
    auto result = ObjectLT::GetResult(itemID);
    if (!result || result->empty()) return 0;
    return result->front().value.value_or(0);
}

// Only builds; it neither queues nor shows, so the registered overlay can use it directly. The
// caller must handle an absent result.
std::optional<BottomPopControl::Notice> BottomPopControl::makeNotice(int infoType, const plat::Record& itemID,
                                                                     const plat::Record& num) {
    Notice n;
    n.infoType = infoType;
    const int64_t id = idOf(itemID);
    switch (infoType) {
        case GetItem:
            // Anything but a list becomes an empty list; the notice is still queued and uses up
            // one tick.
            n.rewards = itemID.is_array() ? itemID : plat::Record::array();
            return n;
        case UseItem:
            n.fileIcon = bottomPopIconOf(id);
            n.fileBack = frameOf(id);
            titled(n, "bottom_pop_info_use_item");
            n.strDesc = DescriptionLT::GetName(id) + i18nText("bottom_pop_info_use_name");
            return n;
        case SkillUp:
            n.fileIcon = bottomPopIconOf(id);
            n.fileBack = "frame_blue_small.png";
            titled(n, "bottom_pop_info_skill_up");
            n.strDesc =
                i18nText("bottom_pop_info_skill_info", {{"name", DescriptionLT::GetName(id)}, {"level", textOf(num)}});
            return n;
        case ChangeName:
            n.fileIcon = bottomPopIconOf(id);
            n.fileBack = frameOf(id);
            titled(n, "bottom_pop_info_change_name");
            n.strDesc = i18nText("bottom_pop_info_new_name", {{"name", textOf(num)}});
            return n;
        case CityMove:
            n.fileIcon = bottomPopIconOf(id);
            n.fileBack = frameOf(id);
            titled(n, "bottom_pop_info_city_move");
            n.strDesc = i18nText("bottom_pop_info_city_info",
                                 {{"k", fieldText(num, "k")}, {"x", fieldText(num, "x")}, {"y", fieldText(num, "y")}});
            return n;
        case AllianceHelp:
            // An unlisted queue type gives an empty name, not an absent one: the toast loads no
            // picture but keeps its icon visible.
            n.fileIcon = getAllianceHelpIcon(id);
            n.fileBack = frameOf(id);
            titled(n, "alliance_alliance_help");
            n.strDesc = i18nText("bottom_pop_info_alliance_help");
            return n;
        // Here itemID names the hero, while num holds the item used and how many. The item is read
        // from itemID, or from objectid when that field is missing.
        case HeroExp: {
            const int64_t item = plat::field<int64_t>(num, "itemID", plat::field<int64_t>(num, "objectid", 0));
            const double count = plat::field<double>(num, "count", 0);
            n.fileIcon = bottomPopIconOf(item);
            n.fileBack = frameOf(item);
            titled(n, "mail_getexp");
            // The hero is looked up by object id and PrivateID together; if that finds no name,
            // the general name of the object id is used.
            const std::string hero = mgr<HeroMgr>()
                                         .GetHeroName({id, plat::field<int64_t>(itemID, "PrivateID", 0)})
                                         .value_or(DescriptionLT::GetName(id));
            // The shown amount is the count times the value of one item: 3 items worth 500 each
            // give 1500.
            n.strDesc = i18nText("bottom_pop_info_hero_exp",
                                 {{"heroname", hero}, {"count", countText(count * getHeroExp(item))}});
            return n;
        }
        case AllianceHelpBK: {
            const std::string avatar = PlayerLT::GetIcon(id);
            // An empty avatar name is replaced, so this notice always has a picture to load.
            n.fileIcon = avatar.empty() ? std::string("icon_alliance.png") : avatar;
            n.fileBack = "frame_blue_small.png";
            titled(n, "alliance_alliance_help");
            n.strDesc = i18nText("alliance_alliance_help_back", {{"name", textOf(num)}});
            return n;
        }
        case CollectSucess:
            // The icon panel stays visible, but as no fileIcon is set the layer hides the icon and
            // frame in it; titleOnly makes it lower the title.
            n.iconVisble = true;
            titled(n, "CollectSucess_1");
            n.titleOnly = true;
            return n;
        case LimitTaskFinish:
            n.fileIcon = "icon_limit_beauty.png";
            n.fileBack = "transparent.png";
            titled(n, "limit_challenge_title");
            n.strDesc = i18nText("bottom_pop_info_finish_type", {{"name", DescriptionLT::GetName(id)}});
            return n;
        case MedalWearSuccessful:
            // No frame is named, so the one in the layout stays.
            n.fileIcon = bottomPopIconOf(id);
            titled(n, "wall_medal");
            n.strDesc = DescriptionLT::GetName(id) + i18nText("wall_medal_wear_successful");
            return n;
        case TitanExp:
            n.iconVisble = false;
            titled(n, "str_taitan");
            n.strDesc = i18nText("bottom_pop_info_use_name");
            return n;
        case VIPExp:
            // Tests the record itself, not the id, because a null record and a real id of 0 would
            // look the same after idOf.
            if (itemID.is_null()) {
                n.iconVisble = false;
            } else {
                n.fileIcon = bottomPopIconOf(id);
                n.fileBack = frameOf(id);
            }
            titled(n, "vip_title");
            n.strDesc = i18nText("bottom_pop_info_use_name");
            return n;
        default:
            // The task notices, and numbers the queue does not know.
            return std::nullopt;
    }
}

void BottomPopControl::setPopInfo(int infoType, const plat::Record& itemID, const plat::Record& num) {
    // Notices raised elsewhere are dropped, not kept for later. The status is checked only on
    // entry, so what is already queued still shows after the player leaves.
    if (global().gameStatus != Global::gameStatusEnum::Home) return;
    auto notice = makeNotice(infoType, itemID, num);
    if (!notice) return;
    auto& s = toastState();
    s.queue.push_back(std::move(*notice));
    // While the timer runs a new notice only waits. If A comes at 0 s and B at 0.2 s, A shows at
    // once, B at 0.5 s, and the tick at 1.0 s finds nothing and stops the timer. That last empty
    // tick keeps a notice arriving at 0.7 s from following B too closely.
    if (s.timer.active()) return;
    updateInfoTable();
    s.timer = plat::sharedScheduler().schedule([](double) { updateInfoTable(); }, kInterval);
}

void BottomPopControl::updateInfoTable() {
    auto& s = toastState();
    if (s.queue.empty()) {
        s.timer.cancel();
        return;
    }
    // Taken out of the queue before it is shown, so whatever showing it does to the queue cannot
    // touch this notice.
    Notice first = std::move(s.queue.front());
    s.queue.pop_front();
    show(first);
}

void BottomPopControl::stopBottomPop() {
    auto& s = toastState();
    // With the timer stopped, the next setPopInfo shows its notice at once instead of waiting for
    // a tick.
    s.timer.cancel();
    s.queue.clear();
}

size_t BottomPopControl::queued() { return toastState().queue.size(); }
bool BottomPopControl::isWorking() { return toastState().timer.active(); }

}  // namespace varo

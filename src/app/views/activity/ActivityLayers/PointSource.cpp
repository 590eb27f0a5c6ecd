/*
 * Brings the event data of three managers into one PointSource shape, so its readers need not know
 * which feature an event belongs to. The invasion flag is checked first, then the M-VIP kind, and
 * whatever is left goes to the event manager by id. pointSourceOf gathers everything at the moment
 * of the call, while remainingOf reads just the countdown again; both must choose the manager in
 * the same order, or a countdown would belong to another event than its tiers.
 */
#include "app/views/activity/ActivityLayers/PointSource.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/whole/Events.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/invasion/ZergInvadeMgr.h"
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "platform/core/Log.h"

namespace varo::activity {

PointSource pointSourceOf(const Entry& entry, bool invasion) {
    PointSource s;
    s.invasion = invasion;
    // This branch does not read the entry, so the flag wins over any kind or id it carries.
    if (invasion) {
        const auto& zerg = mgr<ZergInvadeMgr>();
        s.points = zerg.getPersonalPoints();
        s.alliancePoints = zerg.getAlliancePoints();
        for (const auto& t : zerg.getPintReachReward()) {
            std::vector<ActivityCmd::Goods> reward;
            for (const auto& r : t.reward) reward.push_back({r.key, r.value});
            s.tiers.push_back({t.activationPlayer, t.activationAlliance, std::move(reward), t.IsClaimed});
        }
        s.tasks = zerg.getZergInvadeAllWaveID();
        s.remaining = zerg.getActivityRemainSeconds();
        return s;
    }
    if (entry.actType == WholeDefine::soloType::Mvip) {
        auto& mvip = mgr<ChestsMgr>();
        s.points = mvip.getMvipExp();
        for (const auto& t : mvip.getMVipEndedRewardList()) {
            std::vector<ActivityCmd::Goods> reward;
            for (const auto& r : t.reward) reward.push_back({r.key, r.value});
            // The 0 is the alliance threshold, which has a meaning only for the invasion.
            s.tiers.push_back({t.activation, 0, std::move(reward), t.IsClaimed});
        }
        // Only the task list is looked up by the entry's id; points, tiers and countdown are the
        // chest manager's current ones.
        s.tasks = mvip.GetTaskList(entry.actID);
        s.remaining = mvip.getMVipRefreshTime();
        return s;
    }
    const auto& events = mgr<ActivityMgr>();
    s.points = events.GetActivation(entry.actID);
    for (const auto& t : events.GetRewardList(entry.actID)) s.tiers.push_back({t.activation, 0, t.reward, t.IsClaimed});
    s.tasks = events.GetTaskList(entry.actID);
    s.remaining = events.getRemainTimeByID(entry.actID);
    return s;
}

std::optional<std::string> taskText(int64_t task) {
    // The object name goes before the interface text, whose key for a task 7 would be
    // "activity_task_7".
    if (DescriptionLT::DescriptionList().count(task)) return DescriptionLT::GetName(task);
    if (auto text = TextCatalogue::shared().lookup("activity_task_" + std::to_string(task))) return text;
    plat::logErrorf("activity: task {} has no name; its row is left out", task);
    return std::nullopt;
}

int64_t remainingOf(const Entry& entry, bool invasion) {
    if (invasion) return mgr<ZergInvadeMgr>().getActivityRemainSeconds();
    if (entry.actType == WholeDefine::soloType::Mvip) return mgr<ChestsMgr>().getMVipRefreshTime();
    return mgr<ActivityMgr>().getRemainTimeByID(entry.actID);
}

}  // namespace varo::activity

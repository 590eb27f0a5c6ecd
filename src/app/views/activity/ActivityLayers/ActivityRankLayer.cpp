/*
 * Presents the rewards of one ranking and a button that leads to the ranking itself. The ranking
 * type given to init decides the texts, where the rewards come from and what the button does. The
 * rewards are settled first, then the heading, tip, reward rows and button go into a column in
 * that order. When the button is pressed, openRanking either shows the list copied at creation in
 * a window or, for the cross M-VIP ranking, requests it and opens a screen of its own.
 */
#include "app/views/activity/ActivityLayers/ActivityRankLayer.h"

#include "app/Mgr.h"
#include "app/constant/whole/Rankings.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/text/TitleStrips.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/player/RankingMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/activity/ActivityLayers/LayerColumn.h"
#include "app/views/activity/ActivityScrollWindow.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
namespace rl = WholeDefine::RankingListType;

// Here button and heading are text keys that init still has to translate, while tip is finished
// text, because one of the tips needs a number put in.
struct Texts {
    std::string button, tip, heading;
};

// The number of reward rows matters to the alliance tip alone, and the invasion flag to the member
// tip alone. Types not named here, the solo and M-VIP rankings among them, get the last set.
Texts textsOf(int64_t type, size_t rewardRows, bool invasion) {
    if (type == rl::RL_ALLIANCE_EVENT)
        return {"ranking_alliance_btn_seecurrank",
                i18nText("ranking_alliance_topten_desc", {{"total", int64_t(rewardRows)}}),
                "activity_personal_rank_title"};
    if (type == rl::RL_AllianceMemberEvent)
        return {"activity_btn_joined_member",
                i18nText(invasion ? "activity_zerg_menber_desc" : "activity_alliance_menber_desc"),
                "activity_alliance_menber_title"};
    return {"ranking_alliance_btn_seecurrank", i18nText("activity_personal_rank_desc"), "activity_personal_rank_title"};
}

std::shared_ptr<plat::Node> rewardRow(const RankCmd::RewardTier& tier, float width) {
    auto row = plat::ui::Layout::create();
    row->setName("rank_reward_" + std::to_string(tier.ranking));
    row->setContentSize({width, ActivityRankLayer::kRowHeight});
    const bool arabic = functionCommon::isArabLanguageVersion();
    // Turns a distance from the reading start into a position, so the whole row is mirrored in
    // Arabic.
    auto x = [&](float fromStart) { return arabic ? width - fromStart : fromStart; };
    const float mid = ActivityRankLayer::kRowHeight / 2;
    // The strip is 8 points lower than the row and sits at its bottom, which leaves a gap between
    // neighbouring rows.
    auto strip = WindowParts::stretched("spr9_gray_1.png", {width, ActivityRankLayer::kRowHeight - 8});
    strip->setPosition(width / 2, (ActivityRankLayer::kRowHeight - 8) / 2);
    row->addChild(strip);
    // Ranks 1 to 3 have medal pictures; any other rank, such as 4, is written as a number in the
    // same place.
    if (tier.ranking >= 1 && tier.ranking <= 3) {
        auto medal = plat::ui::ImageView::create("icon_rank_" + std::to_string(tier.ranking) + ".png");
        medal->setName("img_medal");
        medal->setContentSize({60, 60});
        medal->setScale(0.8f);
        medal->setPosition(x(60), mid);
        row->addChild(medal);
    } else {
        auto number = factory::newLabel(std::to_string(tier.ranking), 26, plat::colors::White);
        number->setName("lab_rank");
        number->setPosition(x(60), mid);
        row->addChild(number);
    }
    // A row has room for three rewards and leaves out the rest. Their icons stand at 140, 300 and
    // 460 from the reading start, each with its amount 70 further on, at 210, 370 and 530.
    for (size_t i = 0; i < tier.rewardList.size() && i < 3; ++i) {
        const float column = 140 + float(i) * 160;
        auto icon = itemicon::createItemLayer(tier.rewardList[i].key, 1, true);
        // A reward without an icon layer still gets its amount, in its usual column.
        if (icon.layer) {
            icon.layer->setName("item_icon_" + std::to_string(i + 1));
            icon.layer->setScale(0.45f);
            icon.layer->setPosition(x(column), mid);
            row->addChild(icon.layer);
        }
        auto amount = factory::newLabel(std::to_string(tier.rewardList[i].value), 22, plat::colors::White);
        amount->setName("lab_num_" + std::to_string(i + 1));
        amount->setPosition(x(column + 70), mid);
        row->addChild(amount);
    }
    return row;
}
}  // namespace

std::shared_ptr<ActivityRankLayer> ActivityRankLayer::create(int64_t rankingType, const RankCmd::RankingList& record,
                                                             bool memberMode, bool invasion) {
    return plat::makeNode<ActivityRankLayer>(rankingType, record, memberMode, invasion);
}

void ActivityRankLayer::init(int64_t rankingType, const RankCmd::RankingList& record, bool memberMode, bool invasion) {
    rankingType_ = rankingType;
    // The button may be pressed long after the layer was built, so the layer keeps its own copy of
    // the ranking and does not depend on the caller's.
    record_ = record;
    setName("ActivityRankLayer");
    const float width = plat::Director::shared().getWinSize().width;
    // The M-VIP ranking's rewards are the M-VIP data's bands.
    std::vector<RankCmd::RewardTier> rewards = record.rankingRewardInfo;
    if (rankingType == rl::RL_MvipExpRank_PID_Cross) {
        // The rewards in the record are replaced, not added to: each band becomes a tier with the
        // same rank and the same key and value pairs.
        rewards.clear();
        for (const auto& band : mgr<ChestsMgr>().getMVipRankRewardList()) {
            RankCmd::RewardTier tier{band.ranking, {}};
            for (const auto& r : band.rewardList) tier.rewardList.push_back({r.key, r.value});
            rewards.push_back(std::move(tier));
        }
    }
    // Has to follow the choice of rewards, since the number of rows goes into the alliance tip.
    const Texts texts = textsOf(rankingType, rewards.size(), invasion);
    activity::LayerColumn column(width);
    auto heading = titlestrips::createTitle(i18nText(texts.heading), true, plat::Size{width, 50});
    if (heading.strip) column.add(heading.strip, 50, "title_bar");
    column.addText(texts.tip);
    // In member mode the layer is just heading, tip and button; the rewards are not listed and
    // rewardRows_ is not set from them.
    if (!memberMode) {
        for (const auto& tier : rewards) column.add(rewardRow(tier, width), kRowHeight);
        rewardRows_ = rewards.size();
    }
    auto button = WindowParts::button("button_l_confirm_normal_1.png", "button_l_confirm_normal_1.png",
                                      "button_l_disabled_1.png", i18nText(texts.button));
    button->setName("btn_rank");
    functionCommon::bindButton(button.get(), this, &ActivityRankLayer::openRanking);
    column.add(button, 105);
    column.finish(*this);
}

void ActivityRankLayer::openRanking() {
    if (rankingType_ == rl::RL_MvipExpRank_PID_Cross) {
        // This ranking is not taken from record_. It is requested under the M-VIP event's own id
        // just before the screen that gets its type is opened.
        mgr<RankingMgr>().ReqActivityRankingList(rankingType_, {0, 10}, mgr<ChestsMgr>().getMvipActID());
        navigator().pushViewController(VARO_SCREEN("RankDetailLayer"),
                                       {{"rType", rankingType_}, {"title", i18nText("MVIP_rank_kill")}}, false);
        return;
    }
    const bool member = rankingType_ == rl::RL_AllianceMemberEvent;
    auto win =
        ActivityScrollWindow::create(i18nText(member ? "activity_window_title_member" : "alliance_sp_rank_title"));
    // The list is the one the layer was created with; no new request is made, so the window shows
    // the state of that moment.
    win->setContent(record_.rankingList);
    functionCommon::addWidgetToCurWindow(win, 99);
}

}  // namespace varo

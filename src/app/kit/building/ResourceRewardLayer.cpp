/*
 * Turns an upgrade record into one scrolling column of rows. Choosing a building or a technology
 * stores its ids and kind, asks the matching rules for a record and hands that to setUpgradeInfo,
 * which replaces the rows in a fixed order and notes how many of them are conditions.
 * layoutContent needs only that count to place both headings among the rows. The event listeners
 * live from onEnter to onExit and run the same setter again with the stored ids, so a change
 * always leads to a freshly fetched record, not to patched rows.
 */
#include "app/kit/building/ResourceRewardLayer.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/building/UpgradeRules.h"
#include "app/models/city/CityItem.h"
#include "app/models/gViewEvent.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// The running builds of the current city with their own records.
std::vector<ResourceCellLayer::BuildQueueParams> runningBuildRows() {
    // Without a current city the list is empty, which the caller shows as no queue rows. The queue
    // type and the full flag are left for the caller, since the flag depends on the number of rows
    // found here.
    std::vector<ResourceCellLayer::BuildQueueParams> rows;
    const CityItem* city = BuildingLogic::city::current();
    if (!city) return rows;
    for (const auto& b : BuildingLogic::city::buildings(*city)) {
        if (!b.busy()) continue;
        ResourceCellLayer::BuildQueueParams p;
        p.endTime = b.endTime;
        ResourceCellLayer::QueuedBuild build{b.type, b.instance, nullptr};
        // The row shares the item's own time info; when the city has no item for this type and
        // instance, the pointer stays null.
        if (BuildingItem* item = city->GetBuilding({b.type, b.instance})) build.timeInfo = item->sharedTimeInfo();
        p.timeInfo = build;
        rows.push_back(std::move(p));
    }
    return rows;
}

}  // namespace

std::shared_ptr<ResourceRewardLayer> ResourceRewardLayer::create() { return plat::makeNode<ResourceRewardLayer>(); }

void ResourceRewardLayer::init() {
    setName("ResourceRewardLayer");
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
    }
    if (auto* scroll = scrollView()) scroll->setBounceEnabled(true);
    // The headings start at the right in Arabic, as the rows under them.
    functionCommon::setAraVersionbPosition(widgets_, {}, {"lab_info1", "lab_info2"});
    // Gives the scroll area its first size and places both headings while there are no rows yet.
    setPanelHeight(getContentSize().height);
}

plat::ui::ScrollView* ResourceRewardLayer::scrollView() const {
    return widgets_.get<plat::ui::ScrollView>("scroll_view");
}

void ResourceRewardLayer::setPanelHeight(float height) {
    // A caller that subtracts other panels from the screen height may arrive below zero; the panel
    // then collapses to 0.
    height = std::max(0.0f, height);
    setContentSize({getContentSize().width, height});
    if (auto* root = widgets_.get("panel_resource_reward"))
        root->setContentSize({root->getContentSize().width, height});
    if (auto* scroll = scrollView()) {
        scroll->setContentSize({scroll->getContentSize().width, height});
        scroll->setPosition(scroll->getPosition().x, 0);
    }
    layoutContent(0);
}

void ResourceRewardLayer::setBuildingID(int64_t oid, std::optional<int64_t> pid) {
    // The kind and ids are kept because rebuild has nothing else from which to repeat this call.
    idType_ = Building;
    oid_ = oid;
    pid_ = pid;
    setText(widgets_, "lab_info1", i18nText("build_condition"));
    setText(widgets_, "lab_info2", i18nText("build_reward"));
    // No queue type selects the building branch of setUpgradeInfo, with running builds and
    // rewards.
    setUpgradeInfo(BuildingLogic::IsCanUpgradeBuilding(oid, pid).record, std::nullopt);
}

void ResourceRewardLayer::setTechnologyID(int64_t oid, std::optional<int64_t> pid) {
    idType_ = Technology;
    oid_ = oid;
    pid_ = pid;
    setText(widgets_, "lab_info1", i18nText("research_condition"));
    setText(widgets_, "lab_info2", i18nText("research_reward"));
    setUpgradeInfo(upgrade::researchCheck(oid, pid).record, WholeDefine::QueueType::TechProQue);
}

void ResourceRewardLayer::clearRows() {
    // Each row is taken off the scroll container before the list lets go of it, since the
    // container holds the row as a child too.
    for (auto& row : rows_) row->removeFromParent();
    rows_.clear();
}

// Old rows go first, even when there is no scroll view to fill. The order of the loops below is
// the order on screen, and the condition rows must all be added before the first reward.
void ResourceRewardLayer::setUpgradeInfo(const BuildingLogic::UpgradeRecord& record, std::optional<int64_t> queueType) {
    clearRows();
    auto* scroll = scrollView();
    if (!scroll) return;
    auto add = [&](const std::shared_ptr<ResourceCellLayer>& row) {
        scroll->getInnerContainer().addChild(row);
        rows_.push_back(row);
    };
    const bool research = queueType && *queueType == WholeDefine::QueueType::TechProQue;
    if (research) {
        // The newest end time on top.
        for (auto it = record.EndTime.rbegin(); it != record.EndTime.rend(); ++it) {
            auto row = ResourceCellLayer::create();
            row->setBuildQueue({*it, queueType, false, std::nullopt});
            add(row);
        }
    } else {
        auto builds = runningBuildRows();
        const size_t n = builds.size();
        // The same limits as upgrade::queueRule: one running build fills the queue unless the
        // extra queue is held, two fill it in either case. So n = 1 with the extra queue gives
        // false, and n = 2 gives true.
        const bool full = n >= 2 || (n == 1 && !upgrade::hasExtraBuildQueue());
        for (auto it = builds.rbegin(); it != builds.rend(); ++it) {
            it->buildQueueFull = full;
            it->queueType = queueType;
            auto row = ResourceCellLayer::create();
            row->setBuildQueue(*it);
            add(row);
        }
    }
    for (const auto& [id, pair] : record.Preposition) {
        auto row = ResourceCellLayer::create();
        row->setBuildCondition(id, pair.stock, pair.needed);
        add(row);
    }
    for (const auto& [id, pair] : record.ResourceCond) {
        auto row = ResourceCellLayer::create();
        row->setCondition(id, pair.stock, pair.needed);
        add(row);
    }
    // Must be taken before the rewards are added, as it is the index of the first reward row. One
    // running build, two prerequisites and three costs give 6, so rows_[6] is the first reward.
    const size_t conditionRows = rows_.size();
    // Research gets no reward rows; its second heading is still placed, after the last condition.
    if (!research)
        for (const auto& [id, amount] : record.Reward) {
            auto row = ResourceCellLayer::create();
            row->setReward(id, amount);
            add(row);
        }
    layoutContent(conditionRows);
}

void ResourceRewardLayer::layoutContent(size_t conditionRows) {
    auto* scroll = scrollView();
    if (!scroll) return;
    float total = 2 * kHeadingHeight;
    for (const auto& row : rows_) total += row->getContentSize().height;
    const float viewHeight = scroll->getContentSize().height;
    // Positions count from the bottom, so content shorter than the view is stretched to the view's
    // height to keep the rows at its top. Rows of 240 in all make 340 with the headings; in a view
    // of 500 the layout starts at y = 500, not 340.
    const float height = std::max(total, viewHeight);
    scroll->setInnerContainerSize({kContentWidth, height});
    // From the top down: heading, the conditions, heading, the rewards.
    float y = height;
    auto heading = [&](const char* label, const char* divider) {
        // The label is centred in its 50 high band and the divider sits 4 above the band's lower
        // edge: from y = 500 they land at 475 and 454, and the next row starts below 450.
        if (auto* l = widgets_.get(label)) l->setPosition(l->getPosition().x, y - kHeadingHeight / 2);
        if (auto* d = widgets_.get(divider)) d->setPosition(d->getPosition().x, y - kHeadingHeight + 4);
        y -= kHeadingHeight;
    };
    heading("lab_info1", "img_div1");
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (i == conditionRows) heading("lab_info2", "img_div2");
        const auto& row = rows_[i];
        const plat::Size size = row->getContentSize();
        // y is moved down by the row's height first, because the row is placed by its lower edge.
        y -= size.height;
        row->setPosition((kContentWidth - size.width) / 2, y);
    }
    // The loop reaches the second heading only when a reward row follows. With no rewards, or no
    // rows at all, it is placed here.
    if (conditionRows >= rows_.size()) heading("lab_info2", "img_div2");
    // A rebuild therefore also returns a scrolled list to its top.
    scroll->jumpToTop();
}

void ResourceRewardLayer::rebuild() {
    if (idType_ == Technology)
        setTechnologyID(oid_, pid_);
    else
        setBuildingID(oid_, pid_);
}

void ResourceRewardLayer::refreshView() {
    // A panel with no rows is left alone; before the first setter call the stored id is still 0
    // and names nothing to show.
    if (rows_.empty()) return;
    rebuild();
}

void ResourceRewardLayer::freeRefreshView() {
    if (!rows_.empty()) rebuild();
}

void ResourceRewardLayer::onEnter() {
    plat::ui::Layout::onEnter();
    // The active checks keep a second onEnter from subscribing twice, which would rebuild the list
    // twice for one event.
    if (!queueListener_.active())
        queueListener_ =
            mgr<TimeQueueMgr>().addModuleEventListener<TimeQueueMgr::QueueChanged>([this] { refreshView(); });
    if (!freeListener_.active())
        freeListener_ = gViewEvent().addEventListener<ViewEvents::QueueFree>([this] { freeRefreshView(); });
}

void ResourceRewardLayer::onExit() {
    // The callbacks hold a bare this, so they are cancelled when the panel leaves the screen.
    queueListener_.cancel();
    freeListener_.cancel();
    plat::ui::Layout::onExit();
}

}  // namespace varo

/*
 * Builds the daily bonus screen: a header with a description and featured rewards, and below it a
 * list with one row for each day of the cycle. PlayerMgr supplies the record and ChestRules
 * decides the order of the days and the state of each row. A tap on the claimable row sends a
 * request and changes nothing else on screen. The answer comes back as an event: a new record
 * rebuilds the rows, a refusal unlocks them for another tap.
 */
#include "app/views/chests/BonusController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/VIPLT.h"
#include "app/constant/whole/Events.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/player/PlayerMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/chests/ChestRules.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/ClippingNode.h"
#include "platform/engine/Director.h"
#include "platform/engine/DrawNode.h"
#include "platform/engine/Label.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {

constexpr int64_t kBonusCate = WholeDefine::DailyLoginCate::DailyLogin_Bonus;
constexpr const char* kBonusSheet = "bonussharetp";
constexpr const char* kRowBackground = "bg_task_blue_1.png";
constexpr const char* kGoldFont = "font/goldfont.fnt";
// The list reaches from the screen's bottom to this far below its top.
constexpr float kListTop = 384;
// The featured rewards: the third reward of these days.
constexpr size_t kFeaturedDays[] = {2, 3, 7};
// Counted from one, as the days above are; both get one taken off when used as an index.
constexpr size_t kFeaturedReward = 3;
constexpr float kDescribeWidth = 359, kDescribeHeight = 116;

// An item icon (its layer drawn from its corner) centred on a point.
void placeCentred(plat::Node& icon, plat::Vec2 centre, float scale) {
    // The icon's position is its lower left corner, so half the scaled size is taken off. A layer
    // 100 wide at scale 0.8 centred on x 110 starts at x 70.
    const plat::Size size = icon.getContentSize();
    icon.setScale(scale);
    icon.setPosition(centre.x - size.width * scale / 2, centre.y - size.height * scale / 2);
}

}  // namespace

// ---- BonusCell ----

std::shared_ptr<BonusCell> BonusCell::create(int64_t day, const PlayerMgr::DailyLoginInfo& data) {
    // The day must be set before init runs, since init uses it for the name, the title, the
    // rewards and the claim test.
    return plat::makeNode<BonusCell>(plat::beforeInit([&](BonusCell& n) { n.m_day = day; }), data);
}

bool BonusCell::claimable() const { return chests::bonusRowOf(m_day, days_, m_checked) == chests::BonusRow::Claimable; }

void BonusCell::init(const PlayerMgr::DailyLoginInfo& data) {
    removeAllChildren();
    widgets_.clear();
    icons_ = 0;
    days_ = data.days;
    m_checked = data.checked;
    setName("BonusCell_" + std::to_string(m_day));
    setContentSize({kWidth, kHeight});
    const bool arabic = functionCommon::isArabLanguageVersion();
    // Mirrors a distance from the row's start for Arabic: 110 becomes 530 in a row 640 wide.
    auto x = [&](float fromStart) { return arabic ? kWidth - fromStart : fromStart; };

    auto bg = WindowParts::stretched(kRowBackground, {kWidth - 20, kHeight - 10});
    bg->setName("img_bg");
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, 0);
    // Every row starts grey; today's row, while it can be claimed, shows in
    // colour. The grey copy is stretched as the background is: the picture
    // scaled whole to the row smeared its rim across it.
    auto grey = WindowParts::stretched(kRowBackground, {kWidth - 20, kHeight - 10});
    grey->setName("img_grey");
    if (auto* picture = grey->imageSprite()) picture->setGray(true);
    grey->setPosition(kWidth / 2, kHeight / 2);
    addChild(grey, 1);

    // Reads days_ and m_checked, so it has to come after both are copied from the record.
    const bool claim = claimable();
    std::string title = i18nText("bonus_days_" + std::to_string(m_day));
    if (claim) title += " " + i18nText("bonus_click_list_receive");
    auto label = factory::newLabel(title, 24, look::kGold);
    label->setName("lab_title");
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(30, kHeight - 32);
    addChild(label, 3);
    functionCommon::setAraVersionbPosition({{label.get(), "Label", true}});

    const size_t index = size_t(m_day) - 1;
    // Day 1 is entry 0. The test for day 1 or more comes first because a day of 0 would wrap the
    // unsigned index; a day past the end of the list gives a row without icons.
    if (m_day >= 1 && index < data.dailyRewardList.size()) {
        const auto& rewards = data.dailyRewardList[index];
        // Three rewards at most, centred at 110, 280 and 450 from the row's start. The place
        // follows the reward's index, so one without an icon leaves its gap and is not counted in
        // icons_.
        for (size_t i = 0; i < rewards.size() && i < 3; ++i) {
            auto icon = itemicon::createItemLayer(rewards[i].key, 0, true).layer;
            if (!icon) continue;
            // A tap on a reward shows its details and still reaches the row.
            icon->setSwallowTouches(false);
            icon->setName("item_icon_" + std::to_string(i + 1));
            placeCentred(*icon, {x(110 + 170 * float(i)), 112}, 0.8f);
            addChild(icon, 3);
            auto count = plat::Label::createWithBMFont(kGoldFont, std::to_string(rewards[i].value));
            count->setName("lab_count_" + std::to_string(i + 1));
            count->setScale(0.5f);
            count->setAnchorPoint({0.5f, 0.5f});
            count->setPosition(x(110 + 170 * float(i)), 36);
            addChild(count, 3);
            ++icons_;
        }
    }
    grey->setVisible(!claim);
    if (claim) {
        // Clipped to the row, emitted from the middle of its right edge.
        auto stencil = plat::DrawNode::create();
        // Centres a 609 by 186 window in the 640 by 220 row: the corner is at 15.5, 17 and the
        // right edge, where the particles start, at 624.5.
        const plat::Vec2 corner{(kWidth - 609) / 2, (kHeight - 186) / 2};
        stencil->drawSolidRect(corner, {corner.x + 609, corner.y + 186}, {255, 255, 255, 255});
        auto clip = plat::ClippingNode::create(stencil);
        clip->setName("clip_effect");
        auto effect = plat::ParticleSystem::create("blue.plist");
        effect->setName("particle_blue");
        effect->setPosition(corner.x + 609, kHeight / 2);
        clip->addChild(effect);
        // Layer 2 puts the effect above both backgrounds (0 and 1) and below the title, icons and
        // counts (3).
        addChild(clip, 2);
    }
    setTouchEnabled(true);
    functionCommon::registerWidgetTouchEventListener(
        this, plat::weakly(this, [](BonusCell& self, plat::ui::Widget&) { self.tapRow(); }));
}

void BonusCell::tapRow() {
    if (sent_) return;
    // With days_ at 2 and today not yet taken, only the row of day 3 gets past this line.
    if (m_checked || m_day != days_ + 1) return;
    // Set before the request goes out, so further taps send nothing until giveBack clears it or a
    // new record replaces the row.
    sent_ = true;
    mgr<PlayerMgr>().RequestGetDailyLoginReward(kBonusCate);
}

// ---- BonusController ----

std::shared_ptr<BonusController> BonusController::create() { return plat::makeNode<BonusController>(); }

void BonusController::readData() {
    data_ = mgr<PlayerMgr>().GetDailyLoginData(kBonusCate);
    maxDay_ = VIPLT::GetVIPLoginMaxDay(kBonusCate);
}

void BonusController::init() {
    setName("BonusController");
    setTitle(i18nText("bonus_title"));
    readData();
    // PlayerMgr reports other login categories through the same event, so those are passed over.
    // The rows are made anew, which also resets their sent_ flags.
    own(mgr<PlayerMgr>().addEventListener([this](const PlayerMgr::DailyLoginDataSuccess& e) {
        if (e.cate != kBonusCate) return;
        readData();
        buildRows();
    }));
    own(mgr<PlayerMgr>().addEventListener([this](const PlayerMgr::DailyCheckInRefused& e) {
        // A refusal with category 0 is accepted too. The event names no day, so every row is given
        // back; for a row that sent nothing this changes nothing.
        if (e.cate != kBonusCate && e.cate != 0) return;
        for (auto* row : rows_) row->giveBack();
    }));
    mgr<ResLoadMgr>().loadUITexturePacker(kBonusSheet);
    // Remembers that one unload is owed, which onCleanup pays.
    sheet_ = true;
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    buildHeader(win.height - look::kTitleBarHeight);
    auto list = plat::ui::ListView::create({win.width, win.height - kListTop});
    list->setName("list_bonus");
    list->setGravity(plat::ui::ListView::Gravity::Center);
    // A plain pointer: the list is held by this node as its child. It must be set before
    // buildRows, which uses it unchecked.
    list_ = list.get();
    addChild(list, 1);
    buildRows();
}

void BonusController::buildHeader(float top) {
    const plat::Size win = plat::Director::shared().getWinSize();
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto x = [&](float fromStart) { return arabic ? win.width - fromStart : fromStart; };
    auto header = plat::Node::create();
    header->setName("hong_li_ling_qu");
    addChild(header, 2);
    // The band between the list's upper edge and the title bar. The window's height cancels out,
    // leaving kListTop less the bar's height.
    const float height = top - (win.height - kListTop);
    auto building = plat::ui::ImageView::create("icon_beauty.png");
    building->setName("img_building");
    building->setContentSize({200, height - 20});
    building->setPosition(x(120), top - height / 2);
    header->addChild(building);

    const std::string text = i18nText("bonus_describe");
    // The label below has a fixed width and grows downwards, so the font size is what keeps it
    // within kDescribeHeight.
    descriptionSize_ = chests::fittingFontSize(text, kDescribeWidth, kDescribeHeight);
    auto describe =
        WindowParts::label(text, float(descriptionSize_), plat::colors::White,
                           arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, {kDescribeWidth, 0});
    describe->setName("lab_describe");
    describe->setAnchorPoint({0.5f, 1});
    describe->setPosition(x(420), top - 20);
    header->addChild(describe);

    // Built once, from the record the screen opened with.
    auto strip = plat::Node::create();
    strip->setName("panel_featured");
    float width = 0;
    std::vector<plat::Node::Ptr> icons;
    for (size_t day : kFeaturedDays) {
        // The order matters: the day is checked against the list before its entry is read. Day 7
        // needs seven entries, and each featured day at least three rewards; otherwise it is left
        // out.
        if (day > data_.dailyRewardList.size() || data_.dailyRewardList[day - 1].size() < kFeaturedReward) continue;
        const auto& reward = data_.dailyRewardList[day - 1][kFeaturedReward - 1];
        auto icon = itemicon::createItemLayer(reward.key, reward.value, true).layer;
        if (!icon) continue;
        plat::Animation sparkle;
        sparkle.frames = plat::numberedFrames("daily_effect_%01d.png", 1, 8);
        sparkle.delayPerUnit = 0.125;
        auto glow = plat::Sprite::create("#daily_effect_1.png");
        glow->setName("img_glow");
        glow->setScale(1.4f);
        glow->setPosition(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
        glow->runAction(plat::RepeatForever::create(plat::Animate::create(std::move(sparkle))));
        // As a child of the icon the glow takes on its scale too: 1.4 times 0.7 shows it at about
        // its natural size.
        icon->addChild(glow, 5);
        icons.push_back(icon);
    }
    // Side by side by their own widths, a gap apart: at a fixed 70 the
    // quality frames, which reach about 10 past an item's layer on each
    // side, lay over each other.
    constexpr float kScale = 0.7f, kGap = 20;
    // The full width is needed before the first icon can be placed, as the strip is centred on its
    // own origin. Three icons 100 wide give 3 x 70 + 2 x 20 = 250, so they start at -125 and are
    // centred at -90, 0 and 90.
    for (const auto& icon : icons) width += icon->getContentSize().width * kScale;
    // Without the test, size() - 1 on an empty list would wrap to a huge number.
    if (!icons.empty()) width += kGap * float(icons.size() - 1);
    float left = -width / 2;
    for (auto& icon : icons) {
        const float w = icon->getContentSize().width * kScale;
        placeCentred(*icon, {left + w / 2, 0}, kScale);
        left += w + kGap;
        strip->addChild(icon);
        ++featured_;
    }
    strip->setPosition(x(420), top - 200);
    header->addChild(strip);
}

void BonusController::buildRows() {
    // rows_ holds plain pointers to cells the list owns, so both are emptied together and any
    // pointer taken from rows() earlier must not be used after this.
    list_->removeAllItems();
    rows_.clear();
    for (int64_t day : chests::bonusDays(data_.days, maxDay_)) {
        auto row = BonusCell::create(day, data_);
        rows_.push_back(row.get());
        list_->pushBackCustomItem(row);
    }
    list_->doLayout();
}

void BonusController::onCleanup() {
    // The flag makes a second cleanup skip the unload, so loads and unloads stay paired.
    if (sheet_) mgr<ResLoadMgr>().unloadUITexturePacker(kBonusSheet);
    sheet_ = false;
    SimpleControllerBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){"BonusController", ScreenKind::Screen,
                                                        [](const plat::Record&) { return BonusController::create(); },
                                                        ScreenOptions().delay(1).fills("list_bonus")};
}  // namespace

}  // namespace varo

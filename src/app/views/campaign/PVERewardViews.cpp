/*
 * Shows the campaign's star rewards and carries each claim from the tap to the server's answer. A
 * reward box or tier button packs its numbers and a request closure into a parameter struct and
 * opens a window with it; the window knows only the closure, not which request it sends. Both
 * windows share `build`, which must run before their widgets are looked up, and `claim`, which
 * holds the button until an answer arrives. A reward box settles its state once, when it is made,
 * while the tier strip redraws on the model's refresh event.
 */
#include "app/views/campaign/PVERewardViews.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/PVELT.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/kit/items/ItemLayers.h"
#include "app/models/campaign/PVEMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/campaign/PVERules.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/Armature.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

using plat::ui::Text;

// On failure `self` keeps its size and gets no child, so callers can simply stop there. On success
// `self` takes the layout's size, which callers then use to place it.
bool loadInto(plat::ui::Layout& self, const char* file, WidgetStore& widgets) {
    auto root = pve::loadLayout(file, widgets);
    if (!root) return false;
    self.setContentSize(root->getContentSize());
    self.addChild(root, 2);
    return true;
}

}  // namespace

// ---- one reward ----

std::shared_ptr<SingleReward> SingleReward::create(int64_t key, int64_t value) {
    return plat::makeNode<SingleReward>(key, value);
}

// Without its layout the tile stays an empty node, and none of the widget lookups below are
// reached.
void SingleReward::init(int64_t key, int64_t value) {
    setName("SingleReward");
    setTouchEnabled(true);
    if (!loadInto(*this, kLayout, widgets_)) return;
    auto& bg = widgets_.require("img_bg");
    const plat::Size box = bg.getContentSize();
    auto icon = factory::newImageView(DescriptionLT::GetIcon(key).value_or(""));
    const float width = icon->getContentSize().width;
    // Fits the icon by width alone, leaving 5 points spare: a box 105 wide and an icon 200 wide
    // give (105 - 5) / 200 = 0.5. An icon of no width keeps scale 1, which avoids a division by
    // zero.
    icon->setScale(width > 0 ? (box.width - 5) / width : 1);
    icon->setPosition(box.width / 2, box.height / 2);
    bg.addChild(icon);
    // Troop pieces carry an extra mark in the upper left corner, added at order 3 so that it lies
    // over the icon.
    if (ItemLibClassify::GetCateIDOID(key) == objectCateID::ARMY_PIECES) {
        auto mark = factory::newImageView("icon_troop_pieces2.png");
        mark->setAnchorPoint({0, 1});
        mark->setPosition(20, box.height - 20);
        bg.addChild(mark, 3);
    }
    auto& count = widgets_.require<Text>("lab_count");
    count.setString(std::to_string(value));
    count.setFontSize(24);
    pve::outline(count);
    // Inside the frame's lower right corner, on the picture as its badge:
    // where the layout sets it, it lay on the frame's lower edge.
    const plat::Rect frame = bg.getBoundingBox();
    // With the anchor at its lower right corner, a longer number grows to the left and stays
    // inside the frame. A frame ending at x 120 with its bottom at y 10 puts that corner at (110,
    // 20).
    count.setAnchorPoint({1, 0});
    count.setPosition(frame.maxX() - kCountInset, frame.minY() + kCountInset);
    widgets_.require<Text>("lab_name").setString(DescriptionLT::GetName(key));
}

// ---- the claim window ----

std::shared_ptr<GetRewardWin> GetRewardWin::create(Param param) {
    return plat::makeNode<GetRewardWin>(std::move(param));
}

// Common first step of both windows' `init`: it fills `widgets_` and sets `layout_`, which the
// rest of `init` reads. `layout_` does not own the root and stays null when the layout cannot be
// loaded.
void GetRewardWin::build(const std::string& owner) {
    setName(owner);
    // The store is made anew under the concrete window's name, because `loadLayout` logs a failure
    // against the store's owner.
    widgets_ = WidgetStore(owner);
    initWindow({i18nText("pve_zone_reward"), "Medium", std::nullopt, false});
    auto root = pve::loadLayout(kLayout, widgets_);
    if (!root) return;
    layout_ = root.get();
    addToWindowCenter(root);
    auto& button = widgets_.require<UIPushButton>("btn_one");
    button.setButtonLabelString(i18nText("get_reward"));
    if (auto* label = button.getButtonLabel()) label->setSystemFontSize(22);
}

// Only the first reward is shown, even when the row holds several; with none the panel stays
// empty. A reward without a value is shown with a count of 0.
void GetRewardWin::init(Param param) {
    param_ = std::move(param);
    build("GetRewardWin");
    if (!param_.rewards.empty()) {
        const auto& first = param_.rewards.front();
        auto reward = SingleReward::create(first.key, int64_t(first.value.value_or(0)));
        auto& panel = widgets_.require("panel_reward");
        reward->setAnchorPoint({0.5f, 0.5f});
        reward->setPosition(panel.getContentSize().width / 2, panel.getContentSize().height / 2);
        panel.addChild(reward);
    }
    auto& des1 = widgets_.require<Text>("lab_des_1");
    des1.setString(i18nText("pve_getReward_cond_1", {{"count", param_.starCount}}));
    widgets_.require<Text>("lab_des_2").setString(i18nText("pve_getReward_cond_2"));
    auto& star = widgets_.require("img_star");
    // Measured after `setString`, since the label's width depends on the translated text.
    const float half = des1.getContentSize().width / 2;
    // The star follows the reading direction with a gap of 5 points. For a text centred at x 200
    // and 120 wide, its left edge sits at 265, or in the Arabic version its right edge at 135.
    if (functionCommon::isArabLanguageVersion()) {
        star.setAnchorPoint({1, 0.5f});
        star.setPosition(des1.getPositionX() - half - 5, des1.getPositionY());
    } else {
        star.setAnchorPoint({0, 0.5f});
        star.setPosition(des1.getPositionX() + half + 5, des1.getPositionY());
    }
    auto& button = widgets_.require<UIPushButton>("btn_one");
    // Having exactly the needed stars is enough: 16 of 16 enables the button, 15 of 16 does not.
    button.setButtonEnabled(param_.totalCount >= param_.starCount);
    functionCommon::registerButtonEvent(
        &button, plat::weakly(this, [](GetRewardWin& self, UIButton&) { self.claim(self.param_.callback); }));
}

// `claimOut` looks at `answer_` alone, which is enough because both subscriptions start and end
// together. An empty `send` means there is nothing to ask for, so the window closes without
// waiting for an answer that could not come.
void GetRewardWin::claim(std::function<void()> send) {
    if (claimOut()) return;
    if (!send) {
        closeWindow();
        return;
    }
    if (auto* b = button()) b->setButtonEnabled(false);
    // Either kind of answer ends the wait: one claim window is open at a time.
    auto& pveMgr = mgr<PVEMgr>();
    // The window holds both and ends them at its cleanup.
    answer_ = pveMgr.addModuleEventListener([this](const PVEMgr::StarRewardAnswer& e) { answered(e.err); });
    fullAnswer_ = pveMgr.addModuleEventListener([this](const PVEMgr::FullStarRewardAnswer& e) { answered(e.err); });
    // Sent last, so that both listeners are in place even if the answer comes back during the
    // call.
    send();
}

// Reached from whichever listener hears first. Dropping both makes `claimOut` false again, so that
// after a refusal the next tap can send a new claim.
void GetRewardWin::answered(int64_t err) {
    answer_.cancel();
    fullAnswer_.cancel();
    if (err == 0) {
        closeWindow();
        return;
    }
    // Refused: the tip is shown by the model; the box stays claimable.
    if (auto* b = button()) b->setButtonEnabled(true);
}

// Both listeners capture a bare `this`, so they have to end here, before the window goes away with
// a claim still unanswered.
void GetRewardWin::onCleanup() {
    answer_.cancel();
    fullAnswer_.cancel();
    WindowBase::onCleanup();
}

// ---- the full-star claim window ----

std::shared_ptr<GetChapterRewardTabWin> GetChapterRewardTabWin::create(TabParam param) {
    return plat::makeNode<GetChapterRewardTabWin>(std::move(param));
}

// Reuses the single-reward layout for a whole tier: the panel takes a row of items, and one
// centred label replaces the two texts and the star. The base's own `init` does not run, so its
// `param_` stays at its defaults and everything is read from `tab_`.
void GetChapterRewardTabWin::init(TabParam param) {
    tab_ = std::move(param);
    build("GetChapterRewardTabWin");
    auto& panel = widgets_.require("panel_reward");
    auto row = factory::newLayer();
    float tileWidth = 0, tileHeight = 0;
    int k = 0;
    // `k` counts the tiles actually made, so an item without a layer is skipped and leaves no gap
    // in the row.
    for (const auto& [item, amount] : tab_.rewards) {
        auto tile = itemicon::createItemLayer(item, int64_t(amount), true, 0);
        if (!tile.layer) continue;
        if (k == 0) {
            tileWidth = tile.layer->getContentSize().width;
            tileHeight = tile.layer->getContentSize().height;
        }
        // The first tile's width is the step for the whole row: three tiles with a first width of
        // 80 stand at 0, 80 and 160.
        tile.layer->setPosition(float(k) * tileWidth, 0);
        row->addChild(tile.layer);
        ++k;
    }
    // The row needs its real size before it is centred, since its anchor is a fraction of that
    // size. With no tiles it is 0 by 0.
    row->setContentSize({tileWidth * float(k), tileHeight});
    row->setAnchorPoint({0.5f, 0.5f});
    row->setPosition(panel.getContentSize().width / 2, panel.getContentSize().height / 2);
    panel.addChild(row);
    auto& button = widgets_.require<UIPushButton>("btn_one");
    button.setButtonLabelString(i18nText(tab_.isClaim ? "tip_repeat_get" : "get_reward"));
    widgets_.require<Text>("lab_des_1").setString("");
    widgets_.require<Text>("lab_des_2").setString("");
    widgets_.require("img_star").setVisible(false);
    factory::LabelParams look;
    look.text = i18nText("reach_all_star_by_chapter", {{"num", tab_.chapterSize}});
    look.size = 25;
    look.color = plat::Color{255, 255, 255};
    look.align = plat::TextHAlignment::Center;
    look.valign = plat::TextVAlignment::Center;
    look.dimensions = {360, 150};
    auto label = factory::newLabel(look);
    label->setPosition(281, 378);
    allStar_ = label.get();
    if (layout_) layout_->addChild(label, 3);
    // `totalCount` is a yes or no here, not a number of stars as in the base window: the tier must
    // be complete and not yet claimed.
    button.setButtonEnabled(tab_.totalCount && !tab_.isClaim);
    functionCommon::registerButtonEvent(&button, plat::weakly(this, [](GetChapterRewardTabWin& self, UIButton&) {
        // `claim` takes a function without arguments, so the tier's index is bound in here. A
        // missing callback is handed on as an empty function, which makes `claim` close the
        // window; wrapping it would throw when called.
        auto callback = self.tab_.callback;
        const int64_t index = self.tab_.rewardIndex;
        self.claim(callback ? std::function<void()>([callback, index] { callback(index); }) : std::function<void()>());
    }));
}

// ---- a star reward box ----

std::shared_ptr<RewardCell> RewardCell::create(Param param) { return plat::makeNode<RewardCell>(std::move(param)); }

// The claimed flag is tested before the stars, so a claimed box never glows however many stars the
// chapter has. A box that is neither claimed nor within reach keeps `State::Short`, as does one
// whose layout fails to load.
void RewardCell::init(Param param) {
    param_ = std::move(param);
    setName("RewardCell");
    if (!loadInto(*this, kLayout, widgets_)) return;
    // The box takes the tap: its layout's panel, drawn over it, must not.
    for (const auto& child : getChildren())
        if (auto* panel = dynamic_cast<plat::ui::Widget*>(child.get())) panel->setTouchEnabled(false);
    auto& box = widgets_.require("img_bg");
    if (param_.isClaim) {
        state_ = State::Claimed;
        // The original picture is only hidden, because its size, anchor, position and parent are
        // still needed to put the grey copy exactly in its place.
        box.setVisible(false);
        auto sprite = plat::Sprite::create("icon_info.png", box.getContentSize());
        auto grey = functionCommon::createGraySprite(*sprite);
        grey->setAnchorPoint(box.getAnchorPoint());
        grey->setPosition(box.getPosition());
        if (box.getParent()) box.getParent()->addChild(grey);
    } else if (param_.starCount <= param_.totalCount) {
        // Reached when the chapter's stars cover the need, for example 16 needed and 20 held.
        state_ = State::Claimable;
        auto glow = functionCommon::createArmature("jiangli", "Animation1");
        if (glow) {
            glow->setAnchorPoint(box.getAnchorPoint());
            glow->setPosition(box.getPosition());
            // Order -1 puts the glow behind the box. Both share a parent, so the box's position
            // holds for the glow as well.
            if (box.getParent()) box.getParent()->addChild(glow, -1);
        }
    }
    widgets_.require<Text>("lab_count_star").setString(std::to_string(param_.starCount));
    // A box still short of stars takes taps too: its window opens to show the reward, with the
    // claim button disabled by the same comparison.
    setTouchEnabled(state_ != State::Claimed);
    if (state_ != State::Claimed)
        functionCommon::registerWidgetTouchEventListener(
            this, plat::weakly(this, [](RewardCell& self, plat::ui::Widget&) { self.onTap(); }));
}

// Can be called without a touch, so the claimed state is checked again here. The star counts
// handed on are those from when the cell was made, not fresh ones from the model.
void RewardCell::onTap() {
    if (state_ == State::Claimed) return;
    GetRewardWin::Param p;
    p.rewards = param_.rewards;
    p.starCount = param_.starCount;
    p.totalCount = param_.totalCount;
    // The closure copies the two numbers and not the cell, so the claim still works if the cell is
    // gone before the window.
    p.callback = [chapterID = param_.chapterID, stars = param_.starCount] {
        mgr<PVEMgr>().ReqReward(chapterID, stars);
    };
    functionCommon::addWidgetToCurWindow(GetRewardWin::create(std::move(p)), 99);
}

// ---- the full-star tiers ----

namespace {
// Endings of the layout's `btn_`, `lab_` and `img_` widget names. The order sets the tier numbers,
// which start at 1: tier 3 is `btn_ore`.
const char* const kTierNames[FullStarRewardTabView::kButtons] = {"stone", "wood", "ore", "food", "silver"};
}

std::shared_ptr<FullStarRewardTabView> FullStarRewardTabView::create() {
    return plat::makeNode<FullStarRewardTabView>();
}

// `index` runs from 1 to `kButtons`; anything else gives null, so callers test the result before
// they use it.
UIPushButton* FullStarRewardTabView::tierButton(int index) const {
    if (index < 1 || index > kButtons) return nullptr;
    return widgets_.get<UIPushButton>(std::string("btn_") + kTierNames[index - 1]);
}

void FullStarRewardTabView::init() {
    setName("FullStarRewardTabView");
    auto root = pve::loadLayout(kLayout, widgets_);
    if (!root) return;
    const plat::Size screen = plat::Director::shared().getWinSize();
    const plat::Size size = root->getContentSize();
    // Centred 10 points left of the screen's middle, where the chapter list
    // (10 in from the screen's left edge) has its own: the strip, drawn
    // screen-wide, is scaled to keep 2 points inside the list's part of the
    // screen.
    constexpr float kListLeft = 10, kMargin = 2;
    const float middle = screen.width / 2 - kListLeft;
    const float room = 2 * (middle - kMargin);
    // The strip is only ever shrunk. On a screen 640 wide the middle is 310 and the room 616, so a
    // strip of 640 is scaled by 0.9625 and covers x 2 to 618.
    const float scale = size.width > room ? room / size.width : 1;
    setContentSize({screen.width, size.height * scale});
    root->setAnchorPoint({0.5f, 0});
    root->setScale(scale);
    root->setPosition(middle, 0);
    addChild(root);
    const auto& tiers = PVELT::getFullStarRewardList();
    for (int i = 1; i <= kButtons; ++i) {
        UIPushButton* button = tierButton(i);
        if (!button) continue;
        button->setTag(i);
        widgets_.require<Text>(std::string("lab_") + kTierNames[i - 1]).setVisible(false);
        // The button's picture is that of the tier's first reward entry. A tier past the end of
        // the list, without rewards or without an icon keeps the picture from the layout.
        if (size_t(i) <= tiers.size() && !tiers[size_t(i) - 1].Reward.empty()) {
            const int64_t item = tiers[size_t(i) - 1].Reward.begin()->first;
            if (auto* image = widgets_.get<plat::ui::ImageView>(std::string("img_") + kTierNames[i - 1])) {
                if (auto icon = DescriptionLT::GetIcon(item)) image->loadTexture(*icon);
            }
        }
        functionCommon::registerButtonEvent(
            button, plat::weakly(this, [i](FullStarRewardTabView& self, UIButton&) { self.onTier(i); }));
    }
    // Drawn once by hand, as the listener only reports later changes.
    refresh();
    refreshListener_ = mgr<PVEMgr>().addEventListener<PVEMgr::PveRefreshCount>([this] { refresh(); });
}

bool FullStarRewardTabView::glows(int index) const {
    UIPushButton* button = tierButton(index);
    return button && button->getChildByTag(kGlowTag);
}

// May run any number of times: each pass sets the looks from the model's present state and keeps
// nothing of its own between calls.
void FullStarRewardTabView::refresh() {
    auto& pveMgr = mgr<PVEMgr>();
    const auto& states = pveMgr.getChapterFullStarReward();
    int consecutive = 0;
    while (states.contains(consecutive + 1)) ++consecutive;
    // Only an unbroken run of tiers from 1 counts: with states for 1, 2 and 4 the run is 2, and
    // buttons 3 to 5 are left as they are.
    const int n = std::min(consecutive, kButtons);
    for (int i = 1; i <= n; ++i) {
        UIPushButton* button = tierButton(i);
        if (!button) continue;
        // An unclaimed tier stands out in its highlighted look; a claimed one is plain.
        button->setHighlighted(!pveMgr.isChapterFullStarRewardClaim(i).isClaim);
        const bool glow = pveMgr.canClaimFullStarReward(i);
        // The tag tells whether a glow is already there, so repeated refreshes neither stack
        // sprites nor restart the animation.
        if (glow && !button->getChildByTag(kGlowTag)) {
            auto sprite = plat::Sprite::create("#daily_effect_1.png", {80, 80});
            sprite->setScale(1.2f);
            sprite->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
            sprite->runAction(plat::RepeatForever::create(plat::Animate::create(
                plat::Animation{plat::numberedFrames("daily_effect_%01d.png", 1, 8), 0.125, false, 1})));
            button->addChild(sprite, 1, kGlowTag);
        } else if (!glow) {
            button->removeChildByTag(kGlowTag);
        }
    }
}

// Gathers the tier's state at the moment of the tap, so the window shows current stars and claims
// even if the strip was drawn earlier. An index with no configured tier is logged and opens
// nothing.
void FullStarRewardTabView::onTier(int index) {
    auto& pveMgr = mgr<PVEMgr>();
    const auto& tiers = PVELT::getFullStarRewardList();
    const auto tier = std::find_if(tiers.begin(), tiers.end(), [&](const auto& t) { return t.index == index; });
    if (tier == tiers.end()) {
        plat::logf(plat::LogLevel::Warn, "FullStarRewardTabView: no full-star tier {}", index);
        return;
    }
    GetChapterRewardTabWin::TabParam p;
    p.rewards = tier->Reward;
    p.starCount = tier->ChapterStar;
    p.isClaim = pveMgr.isChapterFullStarRewardClaim(index).isClaim;
    // The tap's release took the look away; the tier's state gives it back.
    if (UIPushButton* button = tierButton(index)) button->setHighlighted(!p.isClaim);
    p.chapterSize = int64_t(tier->ChapterStar.size());
    // Each chapter must reach its own number; a surplus in one does not help another. Needs of 10
    // and 12 with 15 and 11 stars held give false. A tier that lists no chapters counts as
    // complete.
    p.totalCount = std::all_of(tier->ChapterStar.begin(), tier->ChapterStar.end(), [&](const auto& row) {
        return double(pveMgr.getStarNumByChapterId(row.first)) >= row.second;
    });
    p.rewardIndex = index;
    p.callback = [](int64_t i) { mgr<PVEMgr>().ReqChapterTabReward(i); };
    functionCommon::addWidgetToCurWindow(GetChapterRewardTabWin::create(std::move(p)), 99);
}

// The listener calls `refresh` through a bare `this`, so it must not outlast the strip.
void FullStarRewardTabView::onCleanup() {
    refreshListener_.cancel();
    Layout::onCleanup();
}

namespace {

// args: {starCount, totalCount}: the first chapter's 16-star box.
const ScreenRegistration VARO_UNIQUE_NAME(rewardWin){"GetRewardWin", ScreenKind::Window,
                                                     [](const plat::Record& args) {
                                                         GetRewardWin::Param p;
                                                         const auto rows = mgr<PVEMgr>().getRewardByID(310000);
                                                         // Without a row for the chapter the window still
                                                         // opens, only with an empty reward panel.
                                                         if (!rows.empty() && rows.front().row)
                                                             p.rewards = rows.front().row->CrossReward;
                                                         p.starCount = plat::field<int64_t>(args, "starCount", 16);
                                                         p.totalCount = plat::field<int64_t>(args, "totalCount", 32);
                                                         // Copies the star count out of `p`, because `p` is
                                                         // moved into the window before the claim can be
                                                         // sent.
                                                         p.callback = [starCount = p.starCount] {
                                                             mgr<PVEMgr>().ReqReward(310000, starCount);
                                                         };
                                                         return GetRewardWin::create(std::move(p));
                                                     },
                                                     ScreenOptions().demo(R"({"starCount": 16, "totalCount": 32})")};

}  // namespace

}  // namespace varo

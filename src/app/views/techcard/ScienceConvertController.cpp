/*
 * Runs the conversion of kCards cards of one quality into a new card. list_ is the shared state:
 * the picker ticks its records, narrow adjusts which ones are offered, and redraw and send read
 * the ticks back. After a confirmation, where one is needed, send issues the request and waiting_
 * blocks another until it is answered. The new card arrives separately, by the draw result
 * display's event, and only then is the list rebuilt.
 */
#include "app/views/techcard/ScienceConvertController.h"

#include "app/Mgr.h"
#include "app/constant/whole/Quality.h"
#include "app/constant/whole/ScienceCards.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/buttons/BottomButtonOne.h"
#include "app/kit/images/SizedImage.h"
#include "app/models/gViewEvent.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/views/techcard/ScienceCardScreens.h"
#include "app/views/techcard/ScienceCardSelectController.h"
#include "app/views/techcard/ScienceCardViewEvents.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
namespace op = WholeDefine::scienceCardOperType;
constexpr float kShortScreen = 856;
}  // namespace

// buildList runs here and not in the constructor because its callbacks bind the screen weakly,
// which needs a shared_ptr to own it already. The texture pack loaded here is released in
// onCleanup.
std::shared_ptr<ScienceConvertController> ScienceConvertController::create() {
    std::shared_ptr<ScienceConvertController> screen(new ScienceConvertController());
    screen->setName("ScienceConvertController");
    screen->setContentSize(plat::Director::shared().getWinSize());
    mgr<ResLoadMgr>().loadUITexturePacker("researchtp");
    screen->buildList();
    return screen;
}

// An empty key means that no confirmation is needed. The case with both conditions has to be
// tested first, or an equipped purple card would get the text for equipped cards only.
std::string ScienceConvertController::confirmKey(bool equipped, bool purple) {
    if (equipped && purple) return "convert_check_width_purple_equip";
    if (equipped) return "convert_check_equip";
    if (purple) return "convert_check_purple";
    return {};
}

// Makes new records from the manager's present cards, so all ticks are lost. The screen owns the
// records and they hold callbacks to it, hence the weak binding: a strong one would keep both
// alive for good.
void ScienceConvertController::buildList() {
    list_.clear();
    for (const auto& card : mgr<ScienceCardMgr>().getScienceCardDataList()) {
        auto r = std::make_shared<SelectRecord>();
        r->cardItem = card;
        r->checkMostCardNum = plat::weakly(this, [](ScienceConvertController& self, ScienceCardClickSelect&) {
            int ticked = 0;
            for (const auto& rec : self.list_) ticked += rec->isSelect ? 1 : 0;
            // Refuses with a tip once kCards are ticked, so the ticks cannot outgrow the slots.
            if (ticked < kCards) return true;
            sciencecardscreens::tip("tip_default_title",
                                    i18nText("science_card_select_most", {{"num", std::to_string(kCards)}}));
            return false;
        });
        r->selectCheck = plat::weakly(this, &ScienceConvertController::narrow);
        list_.push_back(r);
    }
}

// Keeps the choice to one quality. With cards of quality 3, 3 and 5, ticking a 3 leaves the two 3s
// on offer, and clearing the last tick brings back all three cards in new records. Going from two
// ticks to one filters again by the same quality and changes nothing; with more than one tick the
// list stays as it is.
void ScienceConvertController::narrow(ScienceCardClickSelect& tapped) {
    int ticked = 0;
    for (const auto& rec : list_) ticked += rec->isSelect ? 1 : 0;
    if (ticked == 0) {
        buildList();
    } else if (ticked == 1 && tapped.card()) {
        const int64_t quality = tapped.card()->qualityColor;
        std::vector<SelectRecordPtr> kept;
        for (const auto& rec : list_)
            if (rec->cardItem->qualityColor == quality) kept.push_back(rec);
        list_ = std::move(kept);
    } else {
        return;
    }
    // The picker must get the new list, or it would go on showing and ticking records this screen
    // no longer reads. The reference is weak, as the picker may already be closed.
    if (auto picker = picker_.lock()) picker->refreshEquipState(list_);
}

// Empty and filled slots alike open the picker. The callback counts only when the slot is
// constructed; redraw passes it again without effect.
SlotRecord ScienceConvertController::originOf(int state, const ScienceCardMgr::Card& card) {
    SlotRecord s;
    s.state = state;
    s.cardItem = card;
    s.materialClick = true;
    s.callback =
        plat::weakly(this, [](ScienceConvertController& screen, const ScienceCardMgr::Card&) { screen.openPicker(); });
    return s;
}

void ScienceConvertController::loadView() {
    const plat::Size win = getContentSize();
    const float scale = win.height <= kShortScreen ? 0.9f : 1.0f;
    const float top = win.height - 105;
    sciencecardscreens::strip(*this, "convert_oriaial_card", top - 22);
    auto layout = plat::ui::Layout::create();
    layout->setName("science_card_convert_view");
    layout->setContentSize({win.width, 640});
    layout->setScale(scale);
    // Anchored at its top edge, the layout keeps that edge right under the strip when scaled to
    // 0.9. In a window 960 high, top is 855, the strip covers 855 to 811 and the layout hangs from
    // 811.
    layout->setAnchorPoint({0.5f, 1});
    layout->setPosition(win.width / 2, top - 44);
    addChild(layout, 1);
    for (int i = 0; i < kCards; ++i) {
        auto panel = plat::ui::Layout::create();
        panel->setName("panel_card_" + std::to_string(i + 1));
        panel->setContentSize({220, 300});
        panel->setPosition(i == 0 ? 70 : 350, 330);
        layout->addChild(panel);
        auto slot = ScienceCardBlank::create(originOf(2, nullptr));
        slot->setPosition(110, 150);
        panel->addChild(slot);
        origins_[size_t(i)] = slot.get();
        auto line = plat::ui::ImageView::create();
        showSizedImage(*line, "tech_line_1.png", {140, 12});
        line->setName("img_line_" + std::to_string(i + 1));
        line->setPosition(i == 0 ? 250 : 390, 300);
        layout->addChild(line);
        lines_.push_back(line.get());
    }
    auto point = plat::ui::ImageView::create();
    showSizedImage(*point, "tech_point_1.png", {24, 24});
    point->setName("img_point");
    point->setPosition(320, 290);
    layout->addChild(point);
    point_ = point.get();
    auto title = plat::ui::Layout::create();
    title->setName("panel_title");
    title->setContentSize({win.width, 44});
    title->setPosition(0, 250);
    layout->addChild(title);
    sciencecardscreens::strip(*title, "convert_result_card", 22);
    auto resultPanel = plat::ui::Layout::create();
    resultPanel->setName("panel_card_result");
    resultPanel->setContentSize({220, 240});
    resultPanel->setPosition(210, 0);
    layout->addChild(resultPanel);
    SlotRecord question;
    question.state = 1;
    // Has to be given at creation, since the slot keeps this callback for good; the records later
    // passed to refreshData carry none.
    question.callback = [](const ScienceCardMgr::Card& card) {
        if (card) ScienceCard::displayCard(card, std::nullopt, false);
    };
    auto result = ScienceCardBlankResult::create(question);
    result->setScale(0.8f);
    result->setPosition(110, 120);
    resultPanel->addChild(result);
    result_ = result.get();
    auto more = plat::ui::Button::create("btn_node.png");
    more->setName("btn_more");
    more->ignoreContentAdaptWithSize(false);
    more->setContentSize({56, 56});
    more->setPosition(win.width - 44, 600);
    layout->addChild(more);
    functionCommon::registerWidgetTouchEventListener(more.get(), [](plat::ui::Widget&) {
        sciencecardscreens::tip("btn_convert", i18nText("convet_science_card_tip"));
    });
    bottom_ = sciencecardscreens::addActionBar(*this, "btn_convert",
                                               plat::weakly(this, &ScienceConvertController::sendConvert));

    // The event's card id is ignored: it names one card, while the ticks in list_ give all of
    // them.
    select_ = gViewEvent().addEventListener<ViewEvents::ScienceCardSelect>([this] { redraw(); });
    operated_ = gViewEvent().addEventListener([this](const ViewEvents::ScienceCardOperatorResult& e) {
        // The same event also reports fuses, which are not this screen's concern.
        if (e.type == op::TitanTechCardTransform) onResult(e.targetCardID);
    });
    answered_ = mgr<ScienceCardMgr>().addEventListener([this](const ScienceCardMgr::RequestAnswered& e) {
        // Only an answer to an Operate request, and only while this screen waits for one, frees
        // the button again.
        if (e.request != ScienceCardMgr::Request::Operate || !waiting_) return;
        waiting_ = false;
        redraw();
    });
    // Comes last because redraw uses the slots, lines, point and bar unchecked.
    redraw();
}

void ScienceConvertController::translateWidget() { setTitle(i18nText("btn_convert")); }

// Setting the result slot to state 1 drops the previous product and stops its taps. The picker
// receives a copy of the vector but the same records, so its ticks show up in list_.
void ScienceConvertController::openPicker() {
    SlotRecord question;
    question.state = 1;
    result_->refreshData(question);
    auto picker = ScienceCardSelectController::create(list_);
    picker_ = picker;
    if (auto stack = gNavigationController()) stack->pushViewController(picker);
}

// Slots fill in list order, not in the order of ticking: ticking the fifth card and then the
// second puts the second in the first slot. The button needs the full number of cards and no
// request under way.
void ScienceConvertController::redraw() {
    std::vector<ScienceCardMgr::Card> ticked;
    for (const auto& rec : list_)
        if (rec->isSelect) ticked.push_back(rec->cardItem);
    for (int i = 0; i < kCards; ++i)
        origins_[size_t(i)]->setCardState(size_t(i) < ticked.size() ? originOf(3, ticked[size_t(i)])
                                                                    : originOf(2, nullptr));
    const bool full = static_cast<int>(ticked.size()) == kCards;
    bottom_->setButtonEnabled(full && !waiting_);
    for (auto* line : lines_) line->loadTexture(full ? "tech_line_yellow_1.png" : "tech_line_1.png");
    point_->loadTexture(full ? "tech_point_yellow_1.png" : "tech_point_1.png");
}

void ScienceConvertController::sendConvert() {
    if (waiting_) return;
    bool equipped = false, purple = false;
    for (const auto& rec : list_)
        if (rec->isSelect) {
            // One equipped or purple card among the ticked ones is enough to ask for confirmation.
            equipped = equipped || mgr<ScienceCardMgr>().checkIsEquip(*rec->cardItem);
            purple = purple || rec->cardItem->qualityColor == WholeDefine::Colors::PURPLE;
        }
    const std::string key = confirmKey(equipped, purple);
    if (key.empty()) return send();
    sciencecardscreens::confirmThenSend(key, plat::weakly(this, &ScienceConvertController::send));
}

// Checks waiting_ and the ticks afresh, because the confirm window may call it well after
// sendConvert looked at them.
void ScienceConvertController::send() {
    if (waiting_) return;
    std::vector<ObjectIdPair> ids;
    for (const auto& rec : list_)
        if (rec->isSelect) ids.push_back(rec->cardItem->id());
    if (static_cast<int>(ids.size()) != kCards) return;
    // Set before the request goes out, so that an answer arriving during the call still finds it
    // set and can clear it.
    waiting_ = true;
    bottom_->setButtonEnabled(false);
    mgr<ScienceCardMgr>().RequestChangeScienceCard(op::TitanTechCardTransform, std::nullopt, ids);
}

// An id the manager does not know leaves the screen untouched. Otherwise the product is shown
// first, then the rebuilt list starts without ticks, so redraw empties the origin slots and
// disables the button while the result stays in view.
void ScienceConvertController::onResult(const ObjectIdPair& id) {
    auto card = mgr<ScienceCardMgr>().getScienceCardItem(id);
    if (!card) return;
    SlotRecord s;
    s.state = 3;
    s.cardItem = card;
    result_->refreshData(s);
    buildList();
    redraw();
}

void ScienceConvertController::onCleanup() {
    // These handlers capture a bare this and must end with the screen.
    select_.cancel();
    operated_.cancel();
    answered_.cancel();
    mgr<ResLoadMgr>().unloadUITexturePacker("researchtp");
    SimpleControllerBase::onCleanup();
    // Sent last, when this screen no longer listens to anything itself.
    mgr<ScienceCardMgr>().dispatchEvent(ScienceCardMgr::DisplayViewRefresh{});
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ScienceConvertController", ScreenKind::Screen,
    [](const plat::Record&) { return ScienceConvertController::create(); }, ScreenOptions().delay(1)};
}  // namespace

}  // namespace varo

/*
 * Keeps one list of selectable card records and derives the material slots, the chance labels and
 * the button state from it. The picker works on the same shared records, and its select event
 * leads to redraw, which turns the ticks into slots. A fuse runs from sendFuse, through a question
 * where one is needed, to send, which sets locked_ and calls the manager; events then lead back to
 * unlock or onResult. The records are built in create, but redraw needs the widgets that loadView
 * makes, so it must not run earlier.
 */
#include "app/views/techcard/ScienceFuseController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/ScienceCardLT.h"
#include "app/constant/whole/Quality.h"
#include "app/constant/whole/ScienceCards.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/buttons/BottomButtonOne.h"
#include "app/kit/images/SizedImage.h"
#include "app/models/gViewEvent.h"
#include "app/util/I18n.h"
#include "app/views/techcard/ScienceCardRules.h"
#include "app/views/techcard/ScienceCardScreens.h"
#include "app/views/techcard/ScienceCardSelectController.h"
#include "app/views/techcard/ScienceCardViewEvents.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
namespace op = WholeDefine::scienceCardOperType;
namespace C = WholeDefine::Colors;
constexpr float kFuseShortScreen = 856;
}  // namespace

std::shared_ptr<ScienceFuseController> ScienceFuseController::create() {
    std::shared_ptr<ScienceFuseController> screen(new ScienceFuseController());
    screen->setName("ScienceFuseController");
    // loadView lays everything out from this size, so it has to be set before the view is loaded.
    screen->setContentSize(plat::Director::shared().getWinSize());
    screen->buildMaterials();
    return screen;
}

// Counts the ticked records per colour and hands the counts to the rate table. All four colours
// start at 0 so that the table gets a full set of keys: three white and two green ticks give 3, 2,
// 0, 0.
std::map<int64_t, double> ScienceFuseController::chances(const std::vector<SelectRecordPtr>& materials) {
    std::map<int64_t, double> counts{{C::WHITE, 0}, {C::GREEN, 0}, {C::BLUE, 0}, {C::PURPLE, 0}};
    for (const auto& m : materials)
        if (m->isSelect) counts[m->cardItem->qualityColor] += 1;
    return ScienceCardLT::getMergeRate(counts);
}

// Makes new records from the manager's current cards, which drops the ticks of the old ones. Slots
// built earlier still hold the former cards, so a redraw has to follow once the view exists.
void ScienceFuseController::buildMaterials() {
    maximum_ = static_cast<int>(ScienceCardLT::getMostAddCardNum());
    materials_.clear();
    for (const auto& card : mgr<ScienceCardMgr>().getScienceCardDataList(C::BLUE)) {
        auto r = std::make_shared<SelectRecord>();
        r->cardItem = card;
        // Counts afresh at each call instead of keeping a tally that could drift from the ticks.
        // With a maximum of 8, seven ticked cards let another one in; with eight ticked the tip
        // shows and the answer is false.
        r->checkMostCardNum = plat::weakly(this, [](ScienceFuseController& self, ScienceCardClickSelect&) {
            int ticked = 0;
            for (const auto& m : self.materials_) ticked += m->isSelect ? 1 : 0;
            if (ticked < self.maximum_) return true;
            sciencecardscreens::tip("tip_default_title",
                                    i18nText("science_card_select_most", {{"num", std::to_string(self.maximum_)}}));
            return false;
        });
        materials_.push_back(r);
    }
}

SlotRecord ScienceFuseController::slotOf(int state, const ScienceCardMgr::Card& card) const {
    SlotRecord s;
    s.state = state;
    s.cardItem = card;
    // The lock is copied into the record here, so a change of locked_ reaches the slots only when
    // redraw builds them again.
    s.materialClick = !locked_;
    // The callback needs a non-const screen, hence the cast in this const method. It holds the
    // screen weakly, so a slot does not keep the screen alive.
    s.callback = plat::weakly(const_cast<ScienceFuseController*>(this),
                              [](ScienceFuseController& screen, const ScienceCardMgr::Card&) { screen.openPicker(); });
    return s;
}

void ScienceFuseController::loadView() {
    const plat::Size win = getContentSize();
    // A window exactly 856 high already takes the smaller scale. The product slot and the offsets
    // stacked above it shrink together, which leaves more height for the material list.
    scale_ = win.height <= kFuseShortScreen ? 0.7f : 1.0f;
    bottom_ =
        sciencecardscreens::addActionBar(*this, "star_merge", plat::weakly(this, &ScienceFuseController::sendFuse));
    const float bottomH = bottom_->getContentSize().height;
    // The chance panel.
    auto panel = plat::ui::Layout::create();
    panel->setName("science_card_merge");
    panel->setContentSize({win.width, 90});
    panel->setPosition(0, bottomH);
    addChild(panel, 2);
    auto caption = factory::newLabel(i18nText("merge_science_rate"), 22, plat::Color{98, 255, 231});
    caption->setName("lab_rate_info");
    caption->setPosition(win.width / 2, 70);
    panel->addChild(caption);
    const plat::Color colours[4] = {{255, 255, 255}, {80, 220, 80}, {80, 160, 255}, {190, 85, 248}};
    for (int i = 0; i < 4; ++i) {
        auto l = factory::newLabel("0%", 22, colours[i]);
        l->setName("lab_quality_" + std::to_string(i + 1));
        // The four labels stand at 0.14, 0.38, 0.62 and 0.86 of the width. Their order, white to
        // purple, must match the colours array in redraw, which fills them by index.
        l->setPosition(win.width * (0.14f + 0.24f * float(i)), 30);
        panel->addChild(l);
        quality_[size_t(i)] = l.get();
    }
    // The product slot and its picture.
    SlotRecord question;
    question.state = 1;
    // The slot can be tapped while it holds no card, so the null test keeps displayCard from being
    // called without one.
    question.callback = [](const ScienceCardMgr::Card& card) {
        if (card) ScienceCard::displayCard(card, std::nullopt, false);
    };
    auto product = ScienceCardBlankResult::create(question);
    product->setScale(scale_);
    const float productY = bottomH + 90 + 150 * scale_;
    product->setPosition(win.width / 2, productY);
    addChild(product, 2);
    product_ = product.get();
    auto arrow = plat::ui::ImageView::create();
    showSizedImage(*arrow, "icon_sci_card_product.png", {120, 40});
    arrow->setName("img_product");
    arrow->setScaleY(-1);
    arrow->setPosition(win.width / 2, productY + 160 * scale_);
    addChild(arrow, 2);
    auto more = plat::ui::Button::create("btn_node.png");
    more->setName("btn_more");
    more->ignoreContentAdaptWithSize(false);
    more->setContentSize({56, 56});
    more->setPosition(win.width - 44, productY + 160 * scale_);
    addChild(more, 2);
    functionCommon::registerWidgetTouchEventListener(more.get(), [](plat::ui::Widget&) {
        sciencecardscreens::tip(
            "btn_title_combine",
            i18nText("merge_card_tip", {{"count1", std::to_string(int(ScienceCardLT::getMinAddCardNum()))},
                                        {"count2", std::to_string(int(ScienceCardLT::getMostAddCardNum()))}}));
    });
    const float stripY = productY + 200 * scale_;
    sciencecardscreens::strip(*this, "merge_science_card", stripY);
    const float top = win.height - 105;
    sciencecardscreens::strip(*this, "titan_science_card", top - 22);
    // The list gets what is left between the two strips. For a window 856 high and a bar 100 high,
    // productY is 295, stripY 435 and top 751, so the list is 250 high.
    const float listHeight = top - 44 - stripY - 22;
    // Takes the smaller of the screen scale and the scale at which one row just fits the list
    // height, so a low list shrinks its rows further.
    rowScale_ = std::min(scale_, listHeight / ScienceCardRowLayer::blankRowHeight());
    auto list = ScienceCardListViewLayer::create(this, win.width * rowScale_, listHeight);
    // Centres the narrowed list: at a width of 640 and a row scale of 0.7 it is 448 wide and
    // starts at 96.
    list->setPosition(win.width * (1 - rowScale_) / 2, stripY + 22);
    addChild(list, 1);
    list_ = list.get();

    select_ = gViewEvent().addEventListener<ViewEvents::ScienceCardSelect>([this] { redraw(true); });
    // Other card operations send this event too, so the type is checked before the product slot is
    // touched.
    result_ = gViewEvent().addEventListener([this](const ViewEvents::ScienceCardOperatorResult& e) {
        if (e.type == op::TitanTechCardFuse) onResult(e.targetCardID);
    });
    // Every fuse answer frees the slots, a refusal as well.
    merge_ = mgr<ScienceCardMgr>().addEventListener([this](const ScienceCardMgr::MergeRefresh& e) {
        if (e.type == op::TitanTechCardFuse) unlock();
    });
    // Covers a request that ends as dropped; other outcomes are left to the two listeners above.
    // The test names only the request kind, and unlock does nothing unless a fuse is pending.
    answered_ = mgr<ScienceCardMgr>().addEventListener([this](const ScienceCardMgr::RequestAnswered& e) {
        if (e.request == ScienceCardMgr::Request::Operate && e.err == ScienceCardMgr::kDropped) unlock();
    });
    redraw(true);
}

void ScienceFuseController::translateWidget() { setTitle(i18nText("titan_science_card")); }

// Rebuilds the slots from the ticks: ticked cards come first in state 3, then empty slots in state
// 2 up to the maximum. Three ticks of eight give three filled and five empty slots.
void ScienceFuseController::redraw(bool reload) {
    slots_.clear();
    int ticked = 0;
    for (const auto& m : materials_)
        if (m->isSelect) {
            slots_.push_back(slotOf(3, m->cardItem));
            ++ticked;
        }
    // The minimum card count is applied here, through the button; sendFuse and send do not count
    // the cards again.
    bottom_->setButtonEnabled(!locked_ && ticked >= static_cast<int>(ScienceCardLT::getMinAddCardNum()));
    while (static_cast<int>(slots_.size()) < maximum_) slots_.push_back(slotOf(2, nullptr));
    const auto rate = chances(materials_);
    const int64_t colours[4] = {C::WHITE, C::GREEN, C::BLUE, C::PURPLE};
    // at() throws for a missing key, so the rate table has to return an entry for each of the four
    // colours, even when its chance is zero.
    for (int i = 0; i < 4; ++i) quality_[size_t(i)]->setString(sciencecard::percentText(rate.at(colours[i])));
    if (reload) list_->refreshListLayer();
}

// Puts the product slot back to its empty state, so the last product does not stand beside a new
// choice, then passes the shared records on. Ticks made in the picker are therefore seen here
// without copying back.
void ScienceFuseController::openPicker() {
    if (locked_) return;
    SlotRecord question;
    question.state = 1;
    product_->refreshData(question);
    if (auto stack = gNavigationController())
        stack->pushViewController(ScienceCardSelectController::create(materials_));
}

// At most one question is asked. Equipped cards are looked for first, so a choice with both an
// equipped card and one for which isBatterCard holds asks only about the equipped one.
void ScienceFuseController::sendFuse() {
    if (locked_) return;
    for (const auto& m : materials_)
        if (m->isSelect && mgr<ScienceCardMgr>().checkIsEquip(*m->cardItem))
            return sciencecardscreens::confirmThenSend("material_card_equip",
                                                       plat::weakly(this, &ScienceFuseController::send));
    for (const auto& m : materials_)
        if (m->isSelect && m->cardItem->isBatterCard())
            return sciencecardscreens::confirmThenSend("material_card_max_lv",
                                                       plat::weakly(this, &ScienceFuseController::send));
    send();
}

void ScienceFuseController::send() {
    // Tested again because this can run from the confirm callback, after the state seen by
    // sendFuse has changed.
    if (locked_) return;
    std::vector<ObjectIdPair> ids;
    for (const auto& m : materials_)
        if (m->isSelect) ids.push_back(m->cardItem->id());
    // Locked until the answer: one fuse at a time.
    locked_ = true;
    // The lock is set before this redraw, so the new slots refuse clicks and the button goes off
    // before the request leaves. No target id is passed, as a fuse has only materials.
    redraw(true);
    mgr<ScienceCardMgr>().RequestChangeScienceCard(op::TitanTechCardFuse, std::nullopt, ids);
}

// More than one event can report the same answer; the early return makes later ones harmless. The
// records are kept, so the ticked cards remain chosen after a refusal.
void ScienceFuseController::unlock() {
    if (!locked_) return;
    locked_ = false;
    redraw(true);
}

// Clears the lock directly instead of through unlock, so the screen is redrawn once, after the
// records are rebuilt. If the manager has no card for the id, the product slot stays as it was.
void ScienceFuseController::onResult(const ObjectIdPair& id) {
    locked_ = false;
    if (auto card = mgr<ScienceCardMgr>().getScienceCardItem(id)) {
        SlotRecord s;
        s.state = 3;
        s.cardItem = card;
        product_->refreshData(s);
    }
    buildMaterials();
    redraw(true);
}

void ScienceFuseController::onCleanup() {
    // The listeners capture a bare this, so they are cancelled before the base class cleans up.
    // The refresh goes out last, when this screen no longer listens.
    select_.cancel();
    result_.cancel();
    merge_.cancel();
    answered_.cancel();
    SimpleControllerBase::onCleanup();
    mgr<ScienceCardMgr>().dispatchEvent(ScienceCardMgr::DisplayViewRefresh{});
}

namespace {
// A namespace-scope object, so the screen is registered by name during static initialisation. The
// factory ignores the record it is given.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ScienceFuseController", ScreenKind::Screen, [](const plat::Record&) { return ScienceFuseController::create(); },
    ScreenOptions().delay(1)};
}  // namespace

}  // namespace varo

// The tech-card screens over the demo account on the screen kit: the card
// screen's tabs and count, the card view's benefit taps, the draw result
// display on the manual clock, the picker, and strengthen, fuse and a
// tenfold silver draw over loopback with their buttons held off until the
// answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Quality.h"
#include "app/constant/whole/ScienceCards.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/buttons/BottomButtonOne.h"
#include "app/kit/buttons/BottomButtonThree.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/techcard/ScienceCardMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ReadingMirror.h"
#include "app/support/ScreenFixture.h"
#include "app/support/SideBySide.h"
#include "app/views/techcard/ScienceCard.h"
#include "app/views/techcard/ScienceCardMainController.h"
#include "app/views/techcard/ScienceCardObtainDisplay.h"
#include "app/views/techcard/ScienceCardObtainLayer.h"
#include "app/views/techcard/ScienceCardSelectController.h"
#include "app/views/techcard/ScienceCardViewEvents.h"
#include "app/views/techcard/ScienceConvertController.h"
#include "app/views/techcard/ScienceFuseController.h"
#include "app/views/techcard/ScienceIntensifyController.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"

namespace sciencecard {
namespace {

using namespace varo;
namespace gc = globalcmd;
namespace op = WholeDefine::scienceCardOperType;

// Each test loads the demo account, opens one screen on the kit and moves time by hand with
// kit.advance or stepUntil, so that delays and server answers come at known points.
class ScienceCardScreensTest : public testutil::ScreenFixture {
protected:
    // The batch of cards waiting to be displayed is static and outlives a test. It is emptied
    // before and after each one, so that no leftover card shows up in the next test's display.
    void SetUp() override { ScienceCardObtainDisplay::resetBatch(); }
    void TearDown() override { ScienceCardObtainDisplay::resetBatch(); }
    ScienceCardMgr& cards() { return mgr<ScienceCardMgr>(); }
    template <class S>
    std::shared_ptr<S> open(std::shared_ptr<S> screen) {
        // Opens the screen the way the screen stack does and hands back the typed pointer, which
        // the tests use to reach the screen's parts.
        return testutil::openAsTheStackDoes(kit, std::move(screen), 0, 0);
    }
    // The demo city and all 40 cards (the card library comes in pages).
    void loadCards(const plat::Record& scenario = startofplay::demoAccount()) {
        loadDemoCity(scenario);
        // Waits for the full count, since a test that went on after the first page would see fewer
        // cards than it expects.
        ASSERT_TRUE(stepUntil([&] { return cards().getCardNumber() == 40; }));
    }
    // The city's silver as the server reports it.
    void setSilver(int64_t value) {
        // Sent as a server push and waited for, so the new amount reaches the models by the path a
        // real update takes.
        pushAndWait({{"cmd", "CMD_CITY_RESOURCE_MODULE"},
                     {"action", "STC_UPDATE_CITY_RESOURCE_DATA"},
                     {"pbtype", "tutorial.CityDataListPB"},
                     {"record",
                      {{"cityDataList",
                        {{{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
                          {"cityResource", {{"resourceList", {{{"key", 341}, {"value", value}}}}}}}}}}}});
    }
    ScienceCardObtainDisplay* shownDisplay() {
        // Null when no display is on the screen, which the tests use to show that a batch is still
        // waiting.
        return dynamic_cast<ScienceCardObtainDisplay*>(kit.find("ScienceCardObtainDisplay"));
    }
    ScienceCardMgr::CardList firstCards(size_t n) {
        // Copies the first n cards, so a later change of the manager's list does not touch them. n
        // must not exceed the cards loaded: the tests take 11 of the 40 at most.
        const auto& all = cards().getScienceCardDataList();
        return {all.begin(), all.begin() + std::ptrdiff_t(n)};
    }
};

TEST_F(ScienceCardScreensTest, TheCardScreenShowsTheCardsTheCatalogueAndTheDrawTab) {
    loadCards();
    auto screen = open(ScienceCardMainController::create());
    EXPECT_EQ(screen->displayCardList().size(), 40u);
    EXPECT_EQ(screen->countLabel()->getString(), "Count: 40/300");
    EXPECT_EQ(screen->noCardLabel(), nullptr);
    screen->tabFunction(1);
    // The second tab lists all 96 kinds, owned or not, and greys some of them. It is an ASSERT
    // because the checks below walk this list.
    ASSERT_EQ(screen->displayCardList().size(), 96u);
    int grey = 0;
    for (const auto& cell : screen->displayCardList()) grey += cell.gray ? 1 : 0;
    EXPECT_GT(grey, 0);
    for (const auto& cell : screen->displayCardList())
        if (cell.cardItem->ObjectID_ == 140000) {
            EXPECT_FALSE(cell.gray);
            // The account owns several copies of this kind, but the catalogue has one cell for it,
            // which takes the copy of the highest level.
            EXPECT_EQ(cell.cardItem->lv_, 2) << "the owned card of the highest level";
        }
    screen->tabFunction(2);
    ASSERT_NE(screen->drawTab(), nullptr);
    EXPECT_TRUE(screen->drawTab()->isVisible());
    EXPECT_FALSE(screen->bottomBar()->isVisible());
    EXPECT_FALSE(screen->grid()->isVisible());
    screen->tabFunction(0);
    EXPECT_TRUE(screen->bottomBar()->isVisible());
    // The cache fills one view a second, ten at most, and goes with the screen.
    kit.advance(3.05);
    EXPECT_EQ(screen->cardCache().size(), 3u);
    kit.advance(10);
    EXPECT_EQ(screen->cardCache().size(), ScienceCardMainController::kCacheSize);
    // The global pointer leads straight into the screen's own cache. It has to be null once the
    // screen is gone, or a later card view would read a cache that no longer exists.
    EXPECT_EQ(getCardCacheList(), &screen->cardCache());
    screen->removeFromParent(true);
    EXPECT_EQ(getCardCacheList(), nullptr);
}

// The card screen's three tabs hold their titles at the bar's own size in
// each language, drawn with the shipped fonts: "Получить техкарты" shrank
// from 24 points to 18.
TEST_F(ScienceCardScreensTest, TheCardScreensTabTitlesShowAtTheBarsOwnSizeInEachLanguage) {
    loadCards();
    const testutil::DrawnFonts fonts;
    testutil::inEachPlayedLanguage([&](const std::string&) {
        // A new screen is opened and removed within each language's pass, so no title is carried
        // over from the language before.
        auto screen = open(ScienceCardMainController::create());
        ASSERT_NE(screen->tabBar(), nullptr);
        testutil::expectTabTitlesAtFullSize(*screen->tabBar(), "tech cards");
        screen->removeFromParent(true);
    });
}

TEST_F(ScienceCardScreensTest, ABenefitTapShowsItsTextAndASecondTapTheLevelAgain) {
    loadCards();
    auto card = cards().getScienceCardItem({143001, 30});
    ASSERT_NE(card, nullptr);
    auto view = kit.show(ScienceCard::create(card, true));
    view->setPosition(320, 480);
    ASSERT_GE(view->benefitsShown(), 1);
    // An effect's icon shows whole within its button, in its own shape:
    // stretched by its edges, the picture's drawing was garbled.
    for (int i = 0; i < view->benefitsShown(); ++i) {
        // The button's child is looked up by name and cast, so the ASSERT below fails both for a
        // missing icon and for one of another type.
        auto* icon = dynamic_cast<plat::ui::ImageView*>(view->benefitButton(i)->getChildByName("img_benefit_icon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->isScale9Enabled()) << i;
        const plat::Size size = icon->getContentSize();
        // The longer side is fixed at 48 and the shorter one follows the picture, which keeps its
        // proportions.
        EXPECT_FLOAT_EQ(std::max(size.width, size.height), 48) << i;
    }
    EXPECT_TRUE(view->levelLine()->isVisible());
    tapButton(view->benefitButton(0));
    EXPECT_FALSE(view->levelLine()->isVisible());
    EXPECT_TRUE(view->benefitLine()->isVisible());
    // The wording depends on the effect, so only the percent sign that ends a benefit text is
    // looked for.
    EXPECT_NE(view->benefitLine()->getString().find('%'), std::string::npos);
    tapButton(view->benefitButton(0));
    EXPECT_TRUE(view->levelLine()->isVisible());
    // The equipped mark: only the very card a slot holds.
    mgr<CityMgr>().GetCabinetData();
    // The slots' contents come from the server after the request above. Until they are there no
    // card can be told to be equipped.
    ASSERT_TRUE(stepUntil([&] { return !mgr<CityMgr>().getScienceTaitanTechList().empty(); }));
    view->refreshData(cards().getScienceCardItem({140100, 9}));
    EXPECT_TRUE(view->equippedMark()->isVisible());
    // A catalogue entry stands for a kind and not for a card in a slot, so the mark must go when
    // the same view is refreshed with it.
    view->refreshData(cards().getSciencePokedexList().back());
    EXPECT_FALSE(view->equippedMark()->isVisible());
}

// Every card's name reads whole on its grid cell (0.55 of the card) in each
// language: at 22 points, 12 on the screen, the least a text is read at, on
// two lines where one does not hold it, in the band above the card's picture
// and inside the card; a new card's mark, inside the card, leaves the name
// and the category in sight (it lay over the right end of the name's first
// line).
TEST_F(ScienceCardScreensTest, EveryCardsNameReadsWholeOnItsGridCellInEachLanguage) {
    loadCards();
    const auto kinds = cards().getSciencePokedexList();
    ASSERT_EQ(kinds.size(), 96u);
    const testutil::DrawnFonts fonts;
    int twoLines = 0;
    testutil::inEachPlayedLanguage([&](const std::string&) {
        // The names are loaded again in each pass, so that GetName below answers in the language
        // being shown.
        DescriptionLT::init();
        auto view = kit.show(ScienceCardPokedex::create({kinds.front(), false}));
        // The scale is set before any box is measured, because the boxes are compared as they are
        // drawn on the screen.
        view->setScale(ScienceCard::getScale());
        // The card, picture and category boxes are measured once for each language and serve for
        // all the kinds: the same view is refreshed for each one, and only the name and the mark
        // are measured anew.
        const plat::Rect card = testutil::drawnBox(*view);
        const plat::Rect picture = testutil::drawnBox(*view->getChildByName("img_card"));
        const plat::Rect category = testutil::drawnBox(*view->getChildByName("img_category"));
        for (const auto& kind : kinds) {
            // The flag is set for the refresh alone, to bring up the mark, and is cleared at once
            // because the record belongs to the shared catalogue and is met again in the next
            // language.
            kind->isNew = true;
            view->refreshData({kind, false});
            kind->isNew = false;
            const std::string name = DescriptionLT::GetName(kind->ObjectID_);
            std::string shown = view->nameLine()->getString();
            twoLines += shown.find('\n') != std::string::npos ? 1 : 0;
            // The name breaks at a space, so turning the break back into a space must give the
            // full name. A name that was cut would end in " ..." and fail here.
            std::replace(shown.begin(), shown.end(), '\n', ' ');
            EXPECT_EQ(shown, name);
            // Size 22 at 0.55 gives 12.1 on the screen, while 21 would give 11.55, so a name that
            // shrank by even one step fails.
            EXPECT_GE(view->nameLine()->getSystemFontSize() * ScienceCard::getScale(), 12) << name;
            const plat::Rect line = testutil::drawnBox(*view->nameLine());
            EXPECT_TRUE(testutil::apart(line, picture)) << name;
            EXPECT_TRUE(testutil::within(card, line)) << name;
            ASSERT_TRUE(view->newMark()->isVisible()) << name;
            const plat::Rect mark = testutil::drawnBox(*view->newMark());
            EXPECT_TRUE(testutil::apart(mark, line)) << name;
            EXPECT_TRUE(testutil::apart(mark, category)) << name;
            EXPECT_TRUE(testutil::within(card, mark)) << name;
        }
        view->removeFromParent();
    });
    // Without at least one name on two lines the checks above would say nothing about the two-line
    // layout.
    EXPECT_GT(twoLines, 0);
    // Loads the names once more after the last language, so that later tests do not read that
    // language's names.
    DescriptionLT::init();
}

TEST_F(ScienceCardScreensTest, TheResultDisplayGathersABatchAndDealsItByColumns) {
    loadCards();
    std::vector<int64_t> results;
    // The subscription is declared after the vector its listener writes to, so it is destroyed
    // first and no event can reach a dead vector.
    plat::Subscription s = gViewEvent().addEventListener(
        [&](const ViewEvents::ScienceCardOperatorResult& e) { results.push_back(e.type); });
    // A lone card: shown after 0.3 s, large, its results as the turn begins.
    ScienceCardObtainDisplay::display(cards().getScienceCardDataList().front());
    // 0.25 s is just short of the 0.3 s a lone card waits, and the next 0.1 s takes the clock past
    // it.
    kit.advance(0.25);
    EXPECT_EQ(shownDisplay(), nullptr);
    kit.advance(0.1);
    ASSERT_NE(shownDisplay(), nullptr);
    EXPECT_TRUE(shownDisplay()->single());
    kit.advance(0.25);
    // One display reports under both kinds of operation, so the fuse screen and the conversion
    // screen can each listen for their own.
    EXPECT_EQ(results, (std::vector<int64_t>{op::TitanTechCardFuse, op::TitanTechCardTransform}));
    shownDisplay()->close();
    EXPECT_EQ(results.size(), 2u) << "sent once";

    // Eleven cards of one push: one grid after 0.6 s, ten shown.
    results.clear();
    for (const auto& card : firstCards(11)) ScienceCardObtainDisplay::display(card);
    // At 0.35 s a lone card would already show. More than one card makes the batch wait for 0.6 s,
    // which the next 0.3 s passes.
    kit.advance(0.35);
    EXPECT_EQ(shownDisplay(), nullptr);
    kit.advance(0.3);
    auto* grid = shownDisplay();
    ASSERT_NE(grid, nullptr);
    // All eleven cards leave the batch although the grid shows ten, so no second display follows
    // for the last one.
    EXPECT_EQ(ScienceCardObtainDisplay::pendingCards(), 0u);
    EXPECT_NE(grid->cellCard(2), nullptr) << "card 1 alone in the top row";
    EXPECT_EQ(grid->cellCard(1), nullptr);
    EXPECT_EQ(grid->cellCard(3), nullptr);
    EXPECT_EQ(grid->cellCard(4), nullptr) << "the columns come later";
    // Each further 0.1 s deals one column from top to bottom: first cells 4, 7 and 10, then 5, 8
    // and 11, then 6, 9 and 12. The next column's first cell is checked to be empty still.
    kit.advance(0.1);
    EXPECT_NE(grid->cellCard(4), nullptr);
    EXPECT_NE(grid->cellCard(10), nullptr);
    EXPECT_EQ(grid->cellCard(5), nullptr);
    kit.advance(0.1);
    EXPECT_NE(grid->cellCard(11), nullptr);
    EXPECT_EQ(grid->cellCard(6), nullptr);
    kit.advance(0.1);
    EXPECT_NE(grid->cellCard(12), nullptr);
    EXPECT_EQ(grid->cellCard(2)->card(), firstCards(1)[0]);
    EXPECT_TRUE(results.empty()) << "a grid reports when it closes";
    grid->close();
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(ScienceCardScreensTest, ADisplayClosedEarlyLeavesNoTimerBehind) {
    loadCards();
    int results = 0;
    plat::Subscription s = gViewEvent().addEventListener<ViewEvents::ScienceCardOperatorResult>([&] { ++results; });
    // startDisplay shows the cards at once without the batch. The returned pointer keeps the
    // display alive after close, so its state can still be read.
    auto early = ScienceCardObtainDisplay::startDisplay(firstCards(1));
    early->close();  // within its first 0.1 s: no sound, no burst
    // Three seconds are longer than all the steps of the display, so a timer that survived the
    // close would have fired by now.
    kit.advance(3);
    EXPECT_FALSE(early->burstShown());
    // Two events are one round, one for each kind of operation. Closing before the turn sends
    // them, and nothing sends them again.
    EXPECT_EQ(results, 2) << "the results are still sent once";
    EXPECT_TRUE(kit.audio().effectFiles().empty());

    auto later = ScienceCardObtainDisplay::startDisplay(firstCards(4));
    kit.advance(0.15);
    EXPECT_TRUE(later->burstShown());
    later->close();  // before the burst's removal and the last columns
    kit.advance(3);
    // Cell 6 belongs to card 4 in the last column, due about 0.3 s after the start. The close at
    // 0.15 s must cancel it.
    EXPECT_EQ(later->cellCard(6), nullptr) << "no column dealt into a closed display";
}

TEST_F(ScienceCardScreensTest, ThePickerAnnouncesTheFirstTickedCardOrNone) {
    loadCards();
    std::vector<ViewEvents::ScienceCardSelect> heardSelect;
    plat::Subscription s =
        gViewEvent().addEventListener([&](const ViewEvents::ScienceCardSelect& e) { heardSelect.push_back(e); });
    std::vector<SelectRecordPtr> list;
    for (const auto& c : firstCards(7)) {
        auto r = std::make_shared<SelectRecord>();
        r->cardItem = c;
        list.push_back(r);
    }
    // The slot number 5 only travels through the picker: it comes back in the event, so the
    // listener can tell which slot asked.
    auto picker = open(ScienceCardSelectController::create(list, 5));
    kit.stepFrames(2);
    // The two frames before this let the list build its rows of three: 3 + 3 + 1 cards.
    EXPECT_EQ(picker->listLayer()->list()->getItems().size(), 3u) << "seven cards, three rows";
    // Confirming with nothing ticked still sends an event, with an empty id, so a listener can
    // clear its slot.
    picker->comfirmClick();
    // The later card is ticked first on purpose: the event must name the first ticked card in list
    // order, not the first one that was tapped.
    list[4]->isSelect = true;
    list[2]->isSelect = true;
    picker->comfirmClick();
    ASSERT_EQ(heardSelect.size(), 2u);
    EXPECT_EQ(heardSelect[0].cardID, (ObjectIdPair{}));
    EXPECT_EQ(heardSelect[0].slotID, 5);
    EXPECT_EQ(heardSelect[1].cardID, list[2]->cardItem->id());
}

TEST_F(ScienceCardScreensTest, TheFuseTakesFourToEightCardsAndIsLockedUntilItsAnswer) {
    loadCards();
    auto screen = open(ScienceFuseController::create());
    EXPECT_EQ(screen->maximum(), 8);
    EXPECT_EQ(screen->slots().size(), 8u);
    // The colour values rise with quality, so this says that purple cards are not offered as fuse
    // materials.
    for (const auto& m : screen->materials()) EXPECT_LT(m->cardItem->qualityColor, WholeDefine::Colors::PURPLE);
    // Nine plain cards (white, in no slot), ticked through the records' own rule.
    std::vector<size_t> plain;
    // Positions are kept rather than records, because tick() below looks the record up in the
    // screen's materials each time.
    for (size_t i = 0; i < screen->materials().size(); ++i) {
        const auto& card = *screen->materials()[i]->cardItem;
        if (card.qualityColor == WholeDefine::Colors::WHITE && !cards().checkIsEquip(card)) plain.push_back(i);
    }
    ASSERT_GE(plain.size(), 9u);
    // One cell view serves for all the ticks: it is refreshed with a record and then tapped. The
    // tap applies the limit of eight, which setting isSelect directly would go round.
    auto pickerView = ScienceCardClickSelect::create(screen->materials()[plain[0]]);
    auto tick = [&](size_t n) {
        pickerView->refreshData(screen->materials()[plain[n]]);
        pickerView->tapCell();
    };
    for (size_t n = 0; n < 3; ++n) tick(n);
    screen->redraw(true);
    EXPECT_FALSE(screen->bottomBar()->button()->isEnabled()) << "three cards are too few";
    tick(3);
    screen->redraw(true);
    EXPECT_TRUE(screen->bottomBar()->button()->isEnabled());
    for (size_t n = 4; n < 8; ++n) tick(n);
    tick(8);
    // Eight are ticked by now, so the ninth tap leaves its record as it was and shows a tip
    // instead.
    EXPECT_FALSE(screen->materials()[plain[8]]->isSelect) << "a ninth is refused";
    ASSERT_FALSE(tips.tips.empty());
    EXPECT_EQ(tips.tips.back().content, "Choose up to 8 cards");
    // Down to five, then fuse: locked until the answer, the new card in the
    // product slot once the display reports it.
    for (size_t n = 5; n < 8; ++n) tick(n);
    screen->redraw(true);
    screen->sendFuse();
    EXPECT_TRUE(screen->locked());
    EXPECT_FALSE(screen->bottomBar()->button()->isEnabled());
    for (const auto& slot : screen->slots()) EXPECT_FALSE(slot.materialClick);
    ASSERT_TRUE(stepUntil([&] { return !screen->locked(); }));
    EXPECT_EQ(receivedFor(gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_OPERATE).size(), 1u);
    // The unlocking and the new card are waited for separately, so the test does not depend on
    // which comes first.
    ASSERT_TRUE(stepUntil([&] { return cards().getScienceCardItem({141004, 201}) != nullptr; }));
    // Five cards went in and one came out: 40 - 5 + 1.
    EXPECT_EQ(cards().getCardNumber(), 36);
    // The event the display would send is sent by hand, so the test need not run the display to
    // its turn. The product slot fills on this event.
    gViewEvent().dispatchEvent(ViewEvents::ScienceCardOperatorResult{op::TitanTechCardFuse, {141004, 201}});
    EXPECT_EQ(screen->productSlot()->cardItem(), cards().getScienceCardItem({141004, 201}));
}

// The fuse's list is shorter than a row of slots at its own size: a row
// stands whole in the list's view, not cut at its foot.
TEST_F(ScienceCardScreensTest, TheFusesRowOfSlotsStandsWholeInTheListsView) {
    loadCards();
    auto screen = open(ScienceFuseController::create());
    auto* list = dynamic_cast<plat::ui::ScrollView*>(kit.find("science_card_list"));
    ASSERT_NE(list, nullptr);
    plat::Node* row = nullptr;
    // The row is not there as soon as the screen opens, so frames are stepped until it is found.
    // The assignment inside the condition keeps the node for the checks below.
    ASSERT_TRUE(stepUntil([&] { return (row = kit.find("ScienceCardRowLayer")) != nullptr; }));
    // The list's view and the row are both brought into world coordinates, so a scale on either
    // one counts. The half point allows for rounding.
    const plat::Rect view = list->nodeToWorldTransform().applyToRect(list->getViewRect());
    const plat::Size size = row->getContentSize();
    const plat::Rect box = row->nodeToWorldTransform().applyToRect(plat::Rect(0, 0, size.width, size.height));
    EXPECT_LE(box.size.height, view.size.height + 0.5f);
    EXPECT_LE(box.size.width, view.size.width + 0.5f);
    for (const auto& slot : row->getChildren()) {
        // The slot's box is in the row's own coordinates, so it is held against the row's unscaled
        // height and not against the world box above.
        const plat::Rect drawn = slot->getBoundingBox();
        EXPECT_GE(drawn.minY(), -0.5f);
        EXPECT_LE(drawn.maxY(), size.height + 0.5f);
    }
}

TEST_F(ScienceCardScreensTest, ARefusedFuseFreesTheSlotsAgain) {
    // The rule is put in front of the account's own, so this one answers the request. It sends
    // only the answer, with an error and the request's own type repeated, and no pushes that would
    // change cards.
    loadCards(startofplay::withFirstRule(startofplay::demoAccount(),
                                         {{"cmd", "CMD_TITANTECHCARD_MODULE"},
                                          {"action", "CTS_REQUEST_TITANTECHCARD_OPERATE"},
                                          {"request", {{"pbtype", "tutorial.TitanTechCardOperatePB"}}},
                                          {"send",
                                           {{{"cmd", "CMD_TITANTECHCARD_MODULE"},
                                             {"action", "STC_REQUEST_TITANTECHCARD_OPERATE_BACK"},
                                             {"pbtype", "tutorial.TitanTechCardOperatePB"},
                                             {"record", {{"err", 1601}, {"type", "$request.record.type"}}}}}}}));
    auto screen = open(ScienceFuseController::create());
    int ticked = 0;
    // Ticks four cards, the least a fuse takes, straight on the records. White cards that are in
    // no slot are chosen, as in the fuse test above.
    for (const auto& m : screen->materials())
        if (ticked < 4 && m->cardItem->qualityColor == WholeDefine::Colors::WHITE &&
            !cards().checkIsEquip(*m->cardItem)) {
            m->isSelect = true;
            ++ticked;
        }
    screen->redraw(true);
    screen->sendFuse();
    EXPECT_TRUE(screen->locked());
    ASSERT_TRUE(stepUntil([&] { return !screen->locked(); })) << "the refusal frees the slots";
    // The ticks outlive the refusal: four cards are still chosen, so the button is on again and
    // the player can try once more.
    EXPECT_TRUE(screen->bottomBar()->button()->isEnabled());
    for (const auto& slot : screen->slots()) EXPECT_TRUE(slot.materialClick);
    EXPECT_EQ(cards().getCardNumber(), 40);
}

TEST_F(ScienceCardScreensTest, AStrengthenRaisesTheTargetAndHoldsTheButtonUntilTheAnswer) {
    loadCards();
    auto screen = open(ScienceIntensifyController::create());
    // Opens the picker as a tap on the target's slot would, so that the list it was given can be
    // ticked here.
    screen->openPicker();
    // Tick the target 140000/1 in the list handed to the picker.
    SelectRecordPtr target;
    for (const auto& r : screen->targetList())
        if (r->cardItem->id() == ObjectIdPair{140000, 1}) target = r;
    ASSERT_NE(target, nullptr);
    target->isSelect = true;
    // The event carries no card id, and the target is found all the same: the screen takes it from
    // the ticked record.
    gViewEvent().dispatchEvent(ViewEvents::ScienceCardSelect{});
    ASSERT_EQ(screen->target(), target);
    ASSERT_EQ(screen->materials().size(), 2u) << "the two other copies";
    // The experience bar is drawn at its width and filled to the share: 5 of 10.
    ASSERT_NE(screen->expBar(), nullptr);
    // 240 is the width in points and 50 the share in percent, from 5 of 10 experience.
    testutil::expectBarDrawnAt(*screen->expBar(), 240, 50);
    // A target alone is not enough: at least one material must be ticked as well.
    EXPECT_FALSE(screen->bottomBar()->button()->isEnabled());
    for (const auto& m : screen->materials())
        if (m->cardItem->id() == ObjectIdPair{140000, 2}) m->isSelect = true;
    // Setting isSelect tells nobody, so the record's callback is run to make the screen count the
    // ticked cards again.
    if (screen->materials()[0]->callback) screen->materials()[0]->callback();
    EXPECT_EQ(screen->expLabel()->getString(), "5/10(+10)");
    EXPECT_TRUE(screen->bottomBar()->button()->isEnabled());
    screen->sendIntensify();
    EXPECT_TRUE(screen->waiting());
    EXPECT_FALSE(screen->bottomBar()->button()->isEnabled()) << "off until the answer";
    // Sent a second time while the first is waiting. The screen must drop it, which the count of
    // one request below confirms.
    screen->sendIntensify();
    ASSERT_TRUE(stepUntil([&] { return !screen->waiting(); })) << "the answer brings the button back";
    // Read without another wait, since the cards are already up to date when the answer arrives.
    // With 5 + 10 experience against the 10 that level 1 needs, the card reaches level 2.
    EXPECT_EQ(cards().getScienceCardItem({140000, 1})->lv_, 2) << "the pushes come before the answer";
    EXPECT_EQ(receivedFor(gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_OPERATE).size(), 1u);
    // The ticked copy is used up and gone from the card list.
    EXPECT_EQ(cards().getScienceCardItem({140000, 2}), nullptr);
    EXPECT_EQ(screen->levelLabel()->getString(), "2");
}

// The strengthen panel reads from the right in Arabic: the chosen card at
// the right, its level, experience and bar at the left, the help button at
// the left end.
TEST_F(ScienceCardScreensTest, TheStrengthenPanelReadsFromTheRightInArabic) {
    loadCards();
    // The lambda opens the panel afresh for the helper with the target already chosen, because the
    // chosen card, the level and the experience are among the nodes whose places are compared.
    testutil::expectTurnedOverInArabic(
        [&] {
            auto screen = open(ScienceIntensifyController::create());
            screen->openPicker();
            // Assigns every record, not just the wanted one, so exactly one target is ticked
            // whatever an earlier pass left behind.
            for (const auto& r : screen->targetList()) r->isSelect = r->cardItem->id() == ObjectIdPair{140000, 1};
            gViewEvent().dispatchEvent(ViewEvents::ScienceCardSelect{});
            EXPECT_NE(screen->target(), nullptr);
            return screen;
        },
        {"ScienceCardBlank", "lab_lv", "lab_exp", "progress_card_exp", "btn_more"}, "panel_card");
}

TEST_F(ScienceCardScreensTest, ATenfoldSilverDrawFromTheTabShowsTenNewCardsAndTakesTheSilver) {
    loadCards();
    // Enough for one tenfold draw at 450000, with 50000 left over.
    setSilver(500000);
    auto& player = mgr<PlayerMgr>();
    const int64_t silver = player.GetGoodsCount(objectCateID::SILVER);
    ASSERT_GE(silver, 450000);
    auto screen = open(ScienceCardMainController::create());
    screen->tabFunction(2);
    auto* ten = screen->drawTab()->option(ScienceCardLotteryItem::SLIVER_TEN);
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->cost()->getString(), "450000");
    ten->tapLottery();
    EXPECT_FALSE(ten->button()->isEnabled()) << "off until the answer";
    // A second tap while the button is off must send nothing. The count of one request is checked
    // after the answer.
    ten->tapLottery();
    // Waits for the cards and the button together, as either may come first.
    ASSERT_TRUE(stepUntil([&] { return cards().getCardNumber() == 50 && ten->button()->isEnabled(); }));
    EXPECT_EQ(receivedFor(gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_DRAW).size(), 1u);
    // The silver arrives by a push of its own, so it is waited for apart from the cards.
    ASSERT_TRUE(stepUntil([&] { return player.GetGoodsCount(objectCateID::SILVER) == silver - 450000; }));
    // Longer than the 0.6 s a batch of several cards waits. The 0.4 s further down then covers the
    // three columns at 0.1 s each.
    kit.advance(0.7);
    auto* display = shownDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->single());
    kit.advance(0.4);
    // The ten cards fill all the cells but 1 and 3, which stay empty beside the first card.
    for (int cell : {2, 4, 5, 6, 7, 8, 9, 10, 11, 12}) EXPECT_NE(display->cellCard(cell), nullptr) << cell;
    // The taps a second apart: a tap in the next second is not taken.
    ten->tapLottery();
    EXPECT_EQ(receivedFor(gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_DRAW).size(), 1u);
    display->close();
    screen->tabFunction(0);
    // Going back to the first tab lists the cards anew, with the ten drawn ones among them.
    EXPECT_EQ(screen->displayCardList().size(), 50u);
    EXPECT_EQ(screen->countLabel()->getString(), "Count: 50/300");
}

TEST_F(ScienceCardScreensTest, AConversionNarrowsToOneQualityAndHoldsTheButtonUntilTheAnswer) {
    loadCards();
    auto screen = open(ScienceConvertController::create());
    EXPECT_EQ(screen->cardList().size(), 40u);
    // Ticking a green card narrows the list to green cards; unticking it
    // offers every card again.
    SelectRecordPtr green;
    // A card in a slot is passed over, so the tap below ticks a plain green card. The last match
    // in the list is the one kept.
    for (const auto& r : screen->cardList())
        if (r->cardItem->qualityColor == WholeDefine::Colors::GREEN && !cards().checkIsEquip(*r->cardItem)) green = r;
    ASSERT_NE(green, nullptr);
    auto view = ScienceCardClickSelect::create(green);
    view->tapCell();
    // The list is fetched from the screen again after the tap, as the tick has changed which
    // records it offers.
    for (const auto& r : screen->cardList()) EXPECT_EQ(r->cardItem->qualityColor, WholeDefine::Colors::GREEN);
    view->tapCell();
    EXPECT_EQ(screen->cardList().size(), 40u);
    // Two plain white cards: no window, one request, the button off until
    // the answer.
    int ticked = 0;
    for (const auto& r : screen->cardList())
        if (ticked < 2 && r->cardItem->qualityColor == WholeDefine::Colors::WHITE &&
            !cards().checkIsEquip(*r->cardItem)) {
            r->isSelect = true;
            ++ticked;
        }
    // The records were ticked by hand, so this event makes the screen read the ticks again and
    // switch the button on.
    gViewEvent().dispatchEvent(ViewEvents::ScienceCardSelect{});
    EXPECT_TRUE(screen->bottomBar()->button()->isEnabled());
    // White cards in no slot need no confirmation, so the request goes out at once and the screen
    // is already waiting on the next line.
    screen->sendConvert();
    EXPECT_TRUE(screen->waiting());
    EXPECT_FALSE(screen->bottomBar()->button()->isEnabled());
    // A repeat while waiting is dropped, so the request count below stays at one.
    screen->sendConvert();
    ASSERT_TRUE(stepUntil([&] { return !screen->waiting() && cards().getScienceCardItem({142005, 301}); }));
    EXPECT_EQ(receivedFor(gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_OPERATE).size(), 1u);
    // Sent by hand in place of the display, as in the fuse test. It puts the new card into the
    // result slot and clears the chosen cards.
    gViewEvent().dispatchEvent(ViewEvents::ScienceCardOperatorResult{op::TitanTechCardTransform, {142005, 301}});
    EXPECT_EQ(screen->resultSlot()->cardItem(), cards().getScienceCardItem({142005, 301}));
    EXPECT_FALSE(screen->bottomBar()->button()->isEnabled()) << "the origins are empty again";
}

}  // namespace
}  // namespace sciencecard

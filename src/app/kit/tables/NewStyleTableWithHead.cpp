/*
 * Stacks the blocks that InfoSectionBlocks builds from the given sections into one node as high as
 * all of them together. The blocks_ member is filled first, then its nodes are placed and
 * attached, and its timer runs from the end of init until onCleanup. A window with sample army
 * data is registered under the class's name.
 */
#include "app/kit/tables/NewStyleTableWithHead.h"

#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/screen/ShowOnDemand.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "platform/engine/Director.h"

namespace varo {

std::shared_ptr<NewStyleTableWithHead> NewStyleTableWithHead::create(const NewStyleTableWithHeadParam& param) {
    return plat::makeNode<NewStyleTableWithHead>(param);
}

void NewStyleTableWithHead::init(const NewStyleTableWithHeadParam& param) {
    InfoSectionBlocks::Options options;
    options.contentWidth = param.contentWidth;
    options.titleColor = param.titleColor;
    options.arabic = functionCommon::isArabLanguageVersion();
    blocks_.build(param.info, options);
    // The total is needed before any block can be placed, because y counts from the bottom. Blocks
    // 40 and 60 high give 100: the first goes to y = 60, the second to y = 0.
    float height = 0;
    for (const auto& b : blocks_.blocks()) height += b.node->getContentSize().height;
    // From the top down, narrower blocks centred.
    float top = height;
    for (const auto& b : blocks_.blocks()) {
        const plat::Size s = b.node->getContentSize();
        top -= s.height;
        b.node->setPosition((param.contentWidth - s.width) / 2, top);
        addChild(b.node);
    }
    setContentSize({param.contentWidth, height});
    // Started last, when every block is already placed and attached to this node.
    blocks_.startTimer(*this);
}

// Ends the timer that init started on this node.
void NewStyleTableWithHead::onCleanup() { blocks_.stopTimer(); }

namespace {
// The army tables of a hero's location window: the titan with its level and
// health, and the troops by name with their counts alive and wounded.
InfoSections demoArmy() {
    InfoSection titan;
    titan.tbHead = {InfoCell::ofText(i18nText("str_taitan")), InfoCell::ofText(i18nText("level")),
                    InfoCell::ofText(i18nText("str_hp"))};
    titan.tbData = {{DescriptionLT::GetName(24001), 12, "8400/9000"}};
    InfoSection troops;
    troops.tbHead = {InfoCell::ofText(i18nText("title_tropp_name")), InfoCell::ofText(i18nText("mail_live")),
                     InfoCell::ofText(i18nText("mail_injury"))};
    // The counts go in as numbers, not texts, so each cell can still give its plain or its grouped
    // form. The name goes in as the first cell, matching the order of the head.
    const auto row = [](int64_t troop, int64_t alive, int64_t wounded) {
        return TableRow{DescriptionLT::GetName(troop), alive, wounded};
    };
    troops.tbData = {row(80000, 1200, 35), row(80001, 640, 12), row(81000, 80, 0), row(82000, 24, 3)};
    return {titan, troops};
}

// Registers itself while static objects are constructed, so no code has to call it. The factory
// ignores its record and builds a fresh table on each call.
const ScreenRegistration VARO_UNIQUE_NAME(registration){"NewStyleTableWithHead", ScreenKind::Window,
                                                        [](const plat::Record&) {
                                                            NewStyleTableWithHeadParam p;
                                                            p.contentWidth = 500;
                                                            p.info = demoArmy();
                                                            return centredOnScreen(NewStyleTableWithHead::create(p));
                                                        }};
}  // namespace

}  // namespace varo

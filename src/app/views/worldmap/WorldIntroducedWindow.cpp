/*
 * Builds a shaded window whose scrolling list holds an opening text followed by illustrated pages,
 * and registers it under its screen name. openOnce() goes through the screen registry, which calls
 * the registered maker and so create() and init(); init() asks createCell() for the pages in
 * order. The seen flag lives in the settings under a key per player, and testing it is left to the
 * caller of openOnce().
 */
#include "app/views/worldmap/WorldIntroducedWindow.h"

#include <algorithm>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/window/WindowParts.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "platform/engine/Director.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "platform/store/Settings.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
// Indexed by page number less one, so it must hold at least kPages names, in page order.
const char* const kIcons[] = {"icon_getres.png", "icon_hitmonster.png", "icon_hitplayer.png", "icon_enteralliance.png"};
}  // namespace

std::string WorldIntroducedWindow::settingsKey(int64_t playerID) {
    return "Show_Worldintroduced" + std::to_string(playerID);
}

// Does not look at the flag: each call opens the window. The title travels as a text key and is
// translated in init().
void WorldIntroducedWindow::openOnce(const std::string& key) {
    ScreenRegistry::global().open(std::string(kName), {{"title", kTitle}});
    plat::Settings::shared().setBool(key, true);
}

std::shared_ptr<WorldIntroducedWindow> WorldIntroducedWindow::create(const std::string& title) {
    return plat::makeNode<WorldIntroducedWindow>(title);
}

// `title` is a text key, not finished text; an empty one leaves the heading empty instead of being
// looked up.
void WorldIntroducedWindow::init(const std::string& title) {
    initWindow({title.empty() ? std::string() : i18nText(title), "Large", std::nullopt, false});
    setName(kName);
    const plat::Size win = plat::Director::shared().getWinSize();
    auto shade = plat::LayerColor::create({0, 0, 0, 200}, win);
    shade->setName("shade");
    // Moved back by half the screen, the shade spans the screen's size around the window's own
    // origin; z -1 keeps it behind the content.
    shade->setPosition(-win.width / 2, -win.height / 2);
    addChild(shade, -1);

    const ViewSize view = getViewSize();
    // Below the title, which stands inside the top of the content view.
    const float listHeight = std::max(0.f, view.height - kTitleRoom);
    auto list = plat::ui::ListView::create({view.width, listHeight});
    list->setName("list_introduced");
    list_ = list.get();
    const float frameWidth = geometry().backgroundSize.width;
    auto opening = WindowParts::label(i18nText("worldintroduced_decrib"), 20, {255, 255, 255},
                                      functionCommon::readingAlignment(), {kTextWidth, 0});
    auto strip = plat::Node::create();
    strip->setName("opening");
    // The strip takes its height from the measured label plus 10, so the text, which wraps at
    // kTextWidth, has to be set first and a longer translation makes a taller strip.
    strip->setContentSize({frameWidth, opening->getContentSize().height + 10});
    opening->setAnchorPoint({0.5f, 0.5f});
    // Centred on the narrower of frame and view, so a frame wider than the list does not push the
    // text off centre.
    opening->setPosition(std::min(frameWidth, view.width) / 2, strip->getContentSize().height / 2);
    strip->addChild(opening);
    list->pushBackCustomItem(strip);
    for (int page = 1; page <= kPages; ++page) list->pushBackCustomItem(createCell(page));
    // Comes after the last item is pushed, so that the layout covers the opening and all pages.
    list->doLayout();
    addToWindow(list);
}

// `page` counts from 1 and must not pass kPages: it picks the icon and completes the text keys.
std::shared_ptr<plat::Node> WorldIntroducedWindow::createCell(int page) {
    const std::string n = std::to_string(page);
    auto cell = plat::Node::create();
    cell->setName("WorldIntroducedCell" + n);
    auto title = WindowParts::label(i18nText("worldintroduced_name1_" + n), 24, {255, 220, 120},
                                    plat::TextHAlignment::Center, {kTextWidth, 0});
    title->setName("lab_title");
    auto picture = plat::Sprite::create("#" + std::string(kIcons[page - 1]), {400, 160});
    picture->setName("img_tupian");
    auto desc = WindowParts::label(i18nText("worldintroduced_desc_" + n), 20, {255, 255, 255},
                                   functionCommon::readingAlignment(), {kTextWidth, 0});
    desc->setName("lab_desc");
    auto desc1 = WindowParts::label(i18nText("worldintroduced_desc1_" + n), 20, {220, 220, 220},
                                    functionCommon::readingAlignment(), {kTextWidth, 0});
    desc1->setName("lab_desc1");
    const float h1 = desc1->getContentSize().height, h0 = desc->getContentSize().height;
    const float hp = picture->getContentSize().height, ht = title->getContentSize().height;
    // The 15 is the three gaps of 5 between the four parts. With a picture 160 high, texts of 40
    // and 60 and a title of 30, the cell is 305 high.
    cell->setContentSize({kTextWidth + 40, hp + h0 + h1 + ht + 15});
    // From the bottom up: the second text, the first, the picture, the title.
    const float cx = cell->getContentSize().width / 2;
    float y = 0;
    // With those heights the bottoms fall at 0, 65, 110 and 275, and the title ends at 305, the
    // cell's top. The anchor at the bottom centre is what lets y stand for a part's lower edge.
    for (auto* part : {static_cast<plat::Node*>(desc1.get()), static_cast<plat::Node*>(desc.get()),
                       static_cast<plat::Node*>(picture.get()), static_cast<plat::Node*>(title.get())}) {
        part->setAnchorPoint({0.5f, 0});
        part->setPosition(cx, y);
        y += part->getContentSize().height + 5;
    }
    cell->addChild(desc1);
    cell->addChild(desc);
    cell->addChild(picture);
    cell->addChild(title);
    return cell;
}

}  // namespace varo

namespace varo {
namespace {
// An open request without a title falls back to the window's own title key.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    WorldIntroducedWindow::kName, ScreenKind::Window,
    [](const plat::Record& args) {
        return WorldIntroducedWindow::create(screenArg(args, "title").value_or(WorldIntroducedWindow::kTitle));
    },
    ScreenOptions().z(WorldIntroducedWindow::kZOrder)};
}  // namespace
}  // namespace varo

/*
 * Builds a titled window around a list and fills it with a header row and one row per ranking
 * entry, both made by ActivitySingleCell::create. init creates the list and keeps a pointer to it,
 * so it must have run before setContent, which may then be called again whenever the ranking
 * changes. The registration at the end opens the window by name with sample rows.
 */
#include "app/views/activity/ActivityScrollWindow.h"

#include <cmath>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/window/WindowParts.h"
#include "app/util/I18n.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {

// A whole score prints without decimals: 4000.0 gives "4000", while 2.5 goes through
// std::to_string and gives "2.500000". Whole values must fit a long long, since casting a larger
// one is undefined.
std::string numberText(double v) {
    if (std::floor(v) == v) return std::to_string(static_cast<long long>(v));
    return std::to_string(v);
}
}  // namespace

std::shared_ptr<ActivitySingleCell> ActivitySingleCell::create(const Row& row, bool showBackground) {
    auto cell = std::make_shared<ActivitySingleCell>();
    cell->setName("ActivitySingleCell");
    cell->setContentSize({kWidth, kHeight});
    // The strip is 52 high in a row of 56 and centred at 28, which leaves 2 free above and below
    // it.
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth, kHeight - 4});
    bg->setName("img_bg");
    bg->setPosition(kWidth / 2, kHeight / 2);
    // A hidden strip is still added as a child, so backgroundShown can find it by name and read
    // its visibility.
    bg->setVisible(showBackground);
    cell->addChild(bg);
    // Each text keeps to its column's room, shrunk to it when longer (the
    // Russian points' heading, a long name): the points' column ends at the
    // row's edge.
    struct Column {
        const char* name;
        // A reference into row, which outlives the loop below; these columns must not be kept past
        // this call.
        const std::string& text;
        float x;
        float room;
    } columns[] = {
        {"lab_rank", row.ranking, 70, 120}, {"lab_name", row.name, 260, 180}, {"lab_point", row.score, 460, 160}};
    // Taken about their centres, the rooms span 10 to 130, 170 to 350 and 380 to 540, so
    // neighbouring texts do not meet.
    for (const auto& c : columns) {
        auto label = factory::newLabel(c.text, 22, plat::colors::White);
        label->setName(c.name);
        label->setPosition(c.x, kHeight / 2);
        shrinkToWidth(*label, c.room);
        cell->addChild(label);
    }
    // The columns read from the right in Arabic: the rank at the right.
    functionCommon::mirrorRowForArabic(*cell);
    return cell;
}

bool ActivitySingleCell::backgroundShown() const {
    auto* bg = getChildByName("img_bg");
    return bg && bg->isVisible();
}

std::shared_ptr<ActivityScrollWindow> ActivityScrollWindow::create(const std::string& title) {
    return plat::makeNode<ActivityScrollWindow>(title);
}

void ActivityScrollWindow::init(const std::string& title) {
    initWindow({title, "Large", std::nullopt, false});
    setName("ActivityScrollWindow");
    auto list = plat::ui::ListView::create({kListWidth, kListHeight});
    list->setName("list_rank");
    // A plain pointer for later calls; the node tree owns the list through the holder.
    list_ = list.get();
    auto holder = plat::ui::Layout::create();
    holder->setContentSize({kListWidth, kListHeight});
    holder->addChild(list);
    addToWindowCenter(holder);
}

void ActivityScrollWindow::setContent(const std::vector<RankCmd::Row>& rows) {
    // Emptying first makes a second call replace the rows instead of adding to them. With no
    // entries the header still stands alone.
    list_->removeAllItems();
    list_->pushBackCustomItem(ActivitySingleCell::create(
        {i18nText("ranking_title"), i18nText("ranking_name"), i18nText("activity_reward_point_title")}, true));
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        // The first, third, ... entries go without their strip.
        list_->pushBackCustomItem(
            ActivitySingleCell::create({std::to_string(r.ranking), r.name, numberText(r.score)}, i % 2 == 1));
    }
    // Laid out once, after the last row is in.
    list_->doLayout();
}

namespace {
// args: {title}; the demo shows the header row and three rows.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ActivityScrollWindow", ScreenKind::Window,
    [](const plat::Record& args) {
        auto win = ActivityScrollWindow::create(plat::textField(args, "title", i18nText("alliance_sp_rank_title")));
        std::vector<RankCmd::Row> rows(3);
        // The loop indexes this array by row, so it needs at least as many names as there are
        // rows.
        const char* names[] = {"Brannoc", "Isolde", "Kestrel"};
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].ranking = int64_t(i + 1);
            rows[i].name = names[i];
            // Gives 4000, 3100 and 2200, falling as the rank number rises.
            rows[i].score = double(4000 - 900 * int(i));
        }
        win->setContent(rows);
        return win;
    },
    ScreenOptions().z(99)};
}  // namespace

}  // namespace varo

/*
 * Both cell types copy a record's fields into members in refresh, and draw then sets the widgets
 * from these members and from the description and task tables. create loads the layout into the
 * cell's widget store before the first refresh, because draw looks its widgets up there by name
 * and passes over missing ones. Taps go the other way: the claim button sends a reward request,
 * and a medal's window may ask the task model to wear it. Neither touches the cell's own state,
 * which changes only with the next refresh.
 */
#include "app/views/task/WallCells.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TaskLT.h"
#include "app/constant/objectCate.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr plat::Color kGrey{150, 150, 150};

// The cell takes the size of the loaded root, and the root gives up touches because the medal cell
// listens for taps on itself. If the layout does not load, the cell stays empty.
void loadWallCell(plat::ui::Layout& cell, const char* layout, WidgetStore& widgets) {
    if (auto loaded = factory::loadLayer(layout, &widgets)) {
        loaded->root->setTouchEnabled(false);
        cell.setContentSize(loaded->root->getContentSize());
        cell.addChild(loaded->root);
    }
}

// Accepts a text only when stoll uses it up to the end: "120" gives 120, while "12a" stops after
// two characters and gives nothing. An empty text or a number too large for the type makes stoll
// throw, which also ends in nothing.
std::optional<int64_t> wholeNumber(const std::string& text) {
    try {
        size_t used = 0;
        const int64_t n = std::stoll(text, &used);
        if (used == text.size()) return n;
    } catch (const std::exception&) {}
    return std::nullopt;
}

}  // namespace

// ---- one achievement ----

bool WallAchievementCell::cumulative(int64_t achievementType) {
    return achievementType == 159 || achievementType == 160 || achievementType == 164;
}

std::optional<int64_t> WallAchievementCell::tableGoal(int64_t achiID) {
    const auto cond = TaskLT::GetAchievementReachedCond(achiID);
    // The goal sits at index 3, so a shorter condition has none to read.
    if (!cond || cond->size() < 4) return std::nullopt;
    return wholeNumber((*cond)[3]);
}

// Level ids are taken as consecutive, so the level below achiID is achiID - 1. Example: a
// cumulative achievement 503 of level 3 with 5 of 20 done, and goals of 10 for 501 and 15 for 502,
// becomes 30 of 45. Both numbers grow by the same sum, so whether the goal is reached does not
// change.
WallAchievementCell::Progress WallAchievementCell::progressOf(
    int64_t achiID, int64_t finish, int64_t goal, const std::function<std::optional<int64_t>(int64_t)>& goalOf) {
    Progress p{finish, goal};
    if (!cumulative(TaskLT::GetAchievementType(achiID).value_or(0))) return p;
    // An achievement without a level counts as level 1, which has nothing below it, and the loop
    // does not run.
    const int64_t lower = TaskLT::GetAchievementLV(achiID).value_or(1) - 1;
    for (int64_t i = 1; i <= lower; ++i) {
        const auto levelGoal = goalOf(achiID - i);
        // A level without a goal is logged and left out of both numbers, so the distance still to
        // go stays right.
        if (!levelGoal) {
            plat::logInfof("WallAchievementCell: achievement {} has no goal", achiID - i);
            continue;
        }
        p.finish += *levelGoal;
        p.goal += *levelGoal;
    }
    return p;
}

std::shared_ptr<WallAchievementCell> WallAchievementCell::create(const TaskCmd::GameTask* record) {
    std::shared_ptr<WallAchievementCell> cell(new WallAchievementCell());
    cell->setName("WallAchievementCell");
    loadWallCell(*cell, kLayout, cell->widgets_);
    if (auto* b = cell->widgets_.get<UIButton>("btn_get")) {
        b->setButtonLabelString(i18nText("get"));
        // The button is part of the cell's own tree; a callback owning the cell would keep both
        // alive in a cycle.
        b->onButtonClicked(plat::weakly(cell.get(), [](WallAchievementCell& self, ButtonEvent&) { self.claim(); }));
    }
    cell->refresh(record);
    return cell;
}

void WallAchievementCell::refresh(const TaskCmd::GameTask* record) {
    const TaskCmd::GameTask none;
    const TaskCmd::GameTask& r = record ? *record : none;
    // A record may come without a target; the default one lets the copies below go without a test.
    const TaskCmd::TaskTarget target = r.target.value_or(TaskCmd::TaskTarget{});
    TaskID_ = r.TaskID;
    status_ = r.status;
    Star_ = r.Star;
    targetClass_ = target.targetClass;
    targetFinishNum_ = target.targetFinishNum;
    targetID_ = target.targetID;
    targetNum_ = target.targetNum;
    draw();
}

void WallAchievementCell::draw() {
    if (auto* b = widgets_.get<UIButton>("btn_get")) {
        b->setTag(static_cast<int>(TaskID_));
        // The button shows under the same condition that claim checks before it sends.
        b->setVisible(status_ == 1);
    }
    setText(widgets_, "lab_name", DescriptionLT::GetName(TaskID_));
    // A long name (the Arabic ones) shrinks to end before the gold reward.
    if (auto* name = widgets_.get<plat::ui::Text>("lab_name")) {
        // An earlier, longer name may have left the label shrunk, so the scale starts again from
        // 1. A name 450 wide then gets 360 / 450 = 0.8.
        name->setScale(1);
        if (const float w = name->getContentSize().width; w > kNameWidth) name->setScale(kNameWidth / w);
    }
    if (auto* des = widgets_.get<plat::ui::Text>("lab_des")) {
        // The layout's height is remembered once, before the first shift. Reading it on each draw
        // would lift a tall description by another 2 with every refresh.
        if (desY_ < 0) desY_ = des->getPositionY();
        des->setPosition(des->getPositionX(), desY_);
        des->setFontSize(20);
        // The width is fixed and the height left open, so the text wraps into as many lines as it
        // needs and the height measured below shows whether it passes kDesTallest at size 20.
        des->setTextAreaSize({kDesWidth, 0});
        des->setString(DescriptionLT::GetDes(TaskID_).value_or(""));
        if (des->getContentSize().height > kDesTallest) {
            des->setPosition(des->getPositionX(), desY_ + 2);
            des->setFontSize(kDesSmallFont);
        }
    }
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon"))
        if (auto image = DescriptionLT::GetIcon(TaskID_)) icon->loadTexture(*image);
    // The prize map is keyed by the category id as text; a reward without gold shows 0.
    const auto reward = TaskLT::GetAchievementReward(TaskID_).value_or(TaskLT::PrizeMap{});
    const auto gold = reward.find(std::to_string(objectCateID::GOLD));
    setText(widgets_, "lab_gold", std::to_string(gold == reward.end() ? 0 : static_cast<int64_t>(gold->second)));

    // The level shown is one less than the table's. Table level 4 lights three stars and leaves
    // two grey, level 6 lights all five, and level 7 gives 6, which hides the stars and shows "X6"
    // instead. A missing level counts as 1, with no star lit.
    const int64_t level = TaskLT::GetAchievementLV(TaskID_).value_or(1) - 1;
    const bool stars = level <= kStars;
    for (int i = 1; i <= kStars; ++i) {
        const std::string name = "img_star_" + std::to_string(i);
        if (auto* star = widgets_.get<plat::ui::ImageView>(name)) {
            star->setVisible(stars);
            star->loadTexture(i <= level ? "#img_pve_star.png" : "#img_pve_star_gray.png");
        }
    }
    setShown(widgets_, "lab_level", !stars);
    setText(widgets_, "lab_level", stars ? std::string() : "X" + std::to_string(level));

    const Progress p = progressOf(TaskID_, targetFinishNum_, targetNum_, tableGoal);
    const bool reached = p.finish >= p.goal;
    setShown(widgets_, "img_progress", !reached);
    setText(
        widgets_, "lab_progress",
        reached ? i18nText("task_finish") : i18nText("wall_achievement_Num", {{"finish", p.finish}, {"goal", p.goal}}));
}

// claim is public and can be called while the button is hidden, so it tests the status itself.
void WallAchievementCell::claim() const {
    if (status_ == 1) TaskCmd::sendGetEmpireTaskReward(TaskID_);
}

// ---- one medal ----

std::shared_ptr<WallMedalCell> WallMedalCell::create(const TaskCmd::Medal& record) {
    std::shared_ptr<WallMedalCell> cell(new WallMedalCell());
    cell->setName("WallMedalCell_" + std::to_string(record.achievementMedalID));
    loadWallCell(*cell, kLayout, cell->widgets_);
    // The wall's list scrolls under the cells: a tap opens, a drag scrolls.
    cell->setTouchEnabled(true);
    cell->setSwallowTouches(false);
    cell->addClickEventListener(plat::weakly(cell.get(), [](WallMedalCell& self, plat::ui::Widget&) { self.open(); }));
    cell->refresh(record);
    return cell;
}

void WallMedalCell::refresh(const TaskCmd::Medal& record) {
    MedalID_ = record.achievementMedalID;
    MedalLv_ = record.achievementMedalLv;
    isLocked_ = record.isLocked;
    isSelected_ = record.isSelected;
    draw();
}

void WallMedalCell::draw() {
    // The picture is chosen on the first draw only; later draws change just its grey state. A cell
    // must therefore go on receiving records of the same medal, or the old picture would stay
    // under a new name.
    if (!icon_) {
        // A medal without a described icon still gets a picture (a placeholder
        // of its id) so that its locked state shows greyed.
        auto icon = factory::newImageView(DescriptionLT::GetIcon(MedalID_).value_or(std::to_string(MedalID_) + ".png"));
        icon->setName("img_medal");
        // Keeps the image from taking its texture's size: it is drawn at 150 by 150 and scaled by
        // 0.8 to 120, whatever the art measures.
        icon->ignoreContentAdaptWithSize(false);
        icon->setContentSize({kIconSize, kIconSize});
        icon->setScale(kIconScale);
        if (auto* panel = widgets_.get("panel_icon")) {
            const auto size = panel->getContentSize();
            icon->setPosition({size.width / 2, size.height / 2});
            panel->addChild(icon);
        } else {
            addChild(icon);
        }
        // The plain pointer is good as long as the icon stays in the cell's tree, since the parent
        // owns it from addChild on.
        icon_ = icon.get();
    }
    if (auto* sprite = icon_->imageSprite()) sprite->setGray(isLocked_);
    setShown(widgets_, "img_glow", !isLocked_);
    if (auto* name = widgets_.get<plat::ui::Text>("lab_name")) {
        name->setString(DescriptionLT::GetName(MedalID_));
        name->setTextColor(isLocked_ ? kGrey : look::kGold);
    }
    setShown(widgets_, "lab_level", !isLocked_);
    setText(widgets_, "lab_level", isLocked_ ? std::string() : "X" + std::to_string(MedalLv_));
    setShown(widgets_, "img_check", isSelected_);
}

float WallMedalCell::getWallMedalNameLabelWidth() const {
    auto* name = widgets_.get<plat::ui::Text>("lab_name");
    // Without a label the width is 0, so callers see nothing to shrink.
    return name ? name->getContentSize().width : 0;
}

void WallMedalCell::setNameLabelAdjustFontSize() {
    auto* name = widgets_.get<plat::ui::Text>("lab_name");
    if (!name || getWallMedalNameLabelWidth() <= kShrinkAbove) return;
    // The width is measured again before each size. A name 230 wide gets size 22; if that makes it
    // 205, size 20 follows, and at 195 the loop leaves it there. After 18 nothing smaller is
    // tried, even if the name is still too wide.
    for (float size : {22.f, 20.f, 18.f})
        if (getWallMedalNameLabelWidth() > kShrinkWhileAbove) name->setFontSize(size);
}

std::string WallMedalCell::unlockedText() const {
    std::string text = i18nText("wall_medal_complete", {{"name", DescriptionLT::GetName(MedalID_)}});
    text += "\n" + i18nText("wall_medal_attribute");
    // Values are fractions, so 0.05 is shown as 5%. A property without a description is listed
    // under its name.
    for (const auto& [id, value] : TaskLT::GetAchievementMedalProperties(MedalID_, MedalLv_))
        text += "\n" + DescriptionLT::GetDes(id).value_or(DescriptionLT::GetName(id)) +
                functionCommon::plainNumberText(value * 100) + "%";
    return text;
}

void WallMedalCell::open() const {
    // A locked medal only gets a text on how to earn it; there is no wear button.
    if (isLocked_) {
        WindowWithALabel::LabelParam param;
        param.title = i18nText("wall_medal");
        param.content = i18nText("wall_medal_get", {{"name", DescriptionLT::GetName(MedalID_)}});
        functionCommon::addWidgetToCurWindow(WindowWithALabel::create(param), 99);
        return;
    }
    SimpleTipWindow::Param tip;
    tip.title = i18nText("wall_medal");
    tip.content = unlockedText();
    tip.btnTitle = i18nText(isSelected_ ? "wall_medal_had_wear" : "wall_medal_wear");
    // The window may outlive the cell or see it refreshed, so its callback works on copies of the
    // id and worn state as they were on opening. For a medal already worn the button sends
    // nothing.
    const int64_t id = MedalID_;
    const bool worn = isSelected_;
    tip.callback = [id, worn] {
        if (!worn) mgr<TaskMgr>().reqAchievementMedal(id);
    };
    functionCommon::addWidgetToCurWindow(SimpleTipWindow::create(std::move(tip)), 99);
}

}  // namespace varo

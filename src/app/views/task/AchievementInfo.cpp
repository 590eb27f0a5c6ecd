/*
 * Shows one finished achievement and claims its reward. The registered opener refuses while the
 * file's open flag is set; init sets the flag, builds the widgets and draws them. The button only
 * sends the claim: the task manager's change event then decides whether the next achievement is
 * drawn into the same pop-up or it closes. onCleanup clears the flag, which lets the next pop-up
 * open.
 */
#include "app/views/task/AchievementInfo.h"

#include "app/Mgr.h"
#include "app/command/task/TaskCmd.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TaskLT.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
bool open = false;

// The reward is keyed by object ids written as text, so the gold id is converted before the
// lookup. An achievement without a reward entry, or whose reward holds no gold, gives 0.
int64_t diamondsOf(int64_t achiID) {
    auto reward = TaskLT::GetAchievementReward(achiID);
    if (!reward) return 0;
    auto it = reward->find(std::to_string(objectCateID::GOLD));
    return it == reward->end() ? 0 : static_cast<int64_t>(it->second);
}
}  // namespace

bool AchievementInfo::isOpen() { return open; }

// Exactly 3 has its own line; 4 and above take "achievement_info_2", and 2 and below, including 0,
// take "achievement_info_1".
const char* AchievementInfo::infoKey(int64_t star) {
    if (star == 3) return "achievement_info_3";
    return star > 3 ? "achievement_info_2" : "achievement_info_1";
}

std::shared_ptr<AchievementInfo> AchievementInfo::create(int64_t achiID) {
    // The id is set before init runs, because init ends by drawing the achievement it names.
    return plat::makeNode<AchievementInfo>(plat::beforeInit([&](AchievementInfo& n) { n.achiID_ = achiID; }));
}

void AchievementInfo::init() {
    // The medal art ("medal" sheet) does not ship: its icons draw as
    // placeholders, and the sheet is not loaded (it would only log its absence).
    open = true;
    Param param;
    param.title = i18nText("wall_achievement");
    param.btnTitle = i18nText("get_reward");
    param.callback = [this](plat::Node&) { claim(); };
    FrameCommonBig::init(std::move(param));
    setName("AchievementInfo");
    own(mgr<TaskMgr>().addModuleEventListener([this](const TaskMgr::TaskChanged& e) { onTaskChanged(e.info); }));
    if (auto* panel = content()) {
        const auto size = panel->getContentSize();
        auto icon = factory::newImageView("");
        icon->setName("img_achi");
        // Keeps the icon at the fixed size set next; otherwise it would take the size of each
        // loaded picture.
        icon->ignoreContentAdaptWithSize(false);
        icon->setContentSize({100, 100});
        icon->setPosition({size.width / 2, size.height - 80});
        icon_ = icon.get();
        panel->addChild(icon, 100);
        auto name = factory::newLabel("", 26, plat::Color{255, 216, 0});
        name->setName("lab_achi_name");
        name->setPosition(size.width / 2, size.height - 150);
        name_ = name.get();
        panel->addChild(name, 100);
        auto info = factory::newLabel("", 20);
        info->setName("lab_info");
        info->setWidth(320);
        info->setAlignment(plat::TextHAlignment::Center);
        info->setPosition(size.width / 2, size.height - 210);
        info_ = info.get();
        panel->addChild(info, 100);
    }
    drawContent();
}

void AchievementInfo::drawContent() {
    if (name_) name_->setString(DescriptionLT::GetName(achiID_));
    if (icon_) icon_->loadTexture(DescriptionLT::GetIcon(achiID_).value_or(""));
    // An achievement with no level in the table counts as star 0 and gets the lowest line.
    const int64_t star = TaskLT::GetAchievementLV(achiID_).value_or(0);
    if (info_) info_->setString(i18nText(infoKey(star), {{"star", star}, {"diamonds", diamondsOf(achiID_)}}));
}

void AchievementInfo::claim() { TaskCmd::sendGetEmpireTaskReward(achiID_); }

void AchievementInfo::onTaskChanged(const std::string& info) {
    // Changes to other kinds of task leave the pop-up alone.
    if (info != "Achievement") return;
    const auto finished = mgr<TaskMgr>().GetFinishAchievement();
    // While 5 is shown, a list that starts with 7 redraws the pop-up for 7. An empty list, or one
    // that still starts with 5, closes it.
    if (!finished.empty() && finished.front().TaskID != achiID_) {
        achiID_ = finished.front().TaskID;
        drawContent();
        return;
    }
    closeBtnClick();
}

void AchievementInfo::onCleanup() {
    FrameCommonBig::onCleanup();
    open = false;
}

namespace {
// args: {id} of the finished achievement; nothing opens while one is open.
std::shared_ptr<plat::Node> makeAchievementPopup(const plat::Record& args) {
    // The flag is already set when create returns, so a second request right after the first is
    // turned away too.
    if (AchievementInfo::isOpen()) {
        plat::logInfo("AchievementInfoController: a pop-up is open already");
        return nullptr;
    }
    return AchievementInfo::create(plat::field<int64_t>(args, "id", 0));
}
const ScreenRegistration VARO_UNIQUE_NAME(registration){"AchievementInfoController", ScreenKind::Window,
                                                        makeAchievementPopup,
                                                        ScreenOptions().z(99).demo(R"({"id": 66101})")};
}  // namespace

}  // namespace varo

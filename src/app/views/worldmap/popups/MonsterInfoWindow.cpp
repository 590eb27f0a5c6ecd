#include "app/views/worldmap/popups/MonsterInfoWindow.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<MonsterInfoWindow> MonsterInfoWindow::create(const Param& param) {
    return plat::makeNode<MonsterInfoWindow>(param);
}

void MonsterInfoWindow::init(const Param& param) {
    initWindow({param.title, "Small", std::nullopt, true});
    setName(kName);
    auto loaded = ccs::loadLayer(kLayout, &widgets_);
    if (loaded) addToWindowCenter(loaded->root);
    if (auto* image = widgets_.get<plat::ui::ImageView>("img_monster"); image && !param.icon.empty())
        image->loadTexture("#" + param.icon);
    widgets_.require<plat::ui::Text>("lab_desc").setString(param.desc);
    if (auto* tip = widgets_.get<plat::ui::Text>("lab_tip")) {
        tip->setString(param.tip);
        tip->setTextColor({0, 255, 0, 255});
    }
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    MonsterInfoWindow::kName, ScreenKind::Window,
    [](const plat::Record& args) {
        return MonsterInfoWindow::create({plat::textField(args, "title"), plat::textField(args, "icon"),
                                          plat::textField(args, "desc"), plat::textField(args, "tip")});
    },
    ScreenOptions()
        .demo(
            R"({"title": "Winter Tyrant", "desc": "A roaming beast of the frozen north.", "tip": "It leaves when its time is up."})")
        .z(MonsterInfoWindow::kZOrder)};
}  // namespace

}  // namespace varo

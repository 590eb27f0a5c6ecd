/*
 * Shows a small description window whose title, picture and texts all come from the caller's
 * Param. init builds the frame, loads the layout into widgets_ and then writes the values into the
 * widgets found there. The registration turns the arguments of an open call into a Param, and its
 * demo collects sample values from the tables.
 */
#include "app/views/worldmap/popups/MonsterInfoWindow.h"

#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/util/I18n.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Record.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<MonsterInfoWindow> MonsterInfoWindow::create(const Param& param) {
    return plat::makeNode<MonsterInfoWindow>(param);
}

void MonsterInfoWindow::init(const Param& param) {
    // The frame has to stand before the layout can be placed in its centre.
    initWindow({param.title, "Small", std::nullopt, true});
    setName(kName);
    // loadLayer also fills widgets_, so each lookup below depends on this call.
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (loaded) addToWindowCenter(loaded->root);
    // Read from the right in Arabic, as the monster's pop-up that opens it:
    // the picture at the right, the texts from the right.
    functionCommon::setAraVersionbPosition(widgets_, {"img_monster"}, {"lab_desc", "lab_tip"});
    // With an empty icon name the layout's picture stays, as "#" alone would name no image.
    if (auto* image = widgets_.get<plat::ui::ImageView>("img_monster"); image && !param.icon.empty())
        image->loadTexture("#" + param.icon);
    // The description is the one widget this window demands of its layout; the picture and the tip
    // may be absent.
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
        // The values are matched to Param by position, in the order title, icon, desc, tip. All
        // four are strings, so a swapped pair would still compile.
        return MonsterInfoWindow::create({plat::textField(args, "title"), plat::textField(args, "icon"),
                                          plat::textField(args, "desc"), plat::textField(args, "tip")});
    },
    ScreenOptions()
        .demoFrom([] {
            // The timed monster of the demo's world map.
            constexpr int64_t monster = 30900;
            // Used twice, as the window's title and inside the description sentence.
            const std::string name = DescriptionLT::GetName(monster);
            return plat::Record{{"title", name},
                                {"icon", DescriptionLT::GetIcon(monster).value_or("")},
                                {"desc", i18nText("monster_desc", {{"name", name}})},
                                {"tip", i18nText("monster_tip")}};
        })
        .z(MonsterInfoWindow::kZOrder)};
}  // namespace

}  // namespace varo

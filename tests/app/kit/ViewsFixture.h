#pragma once
// The screens on the screen test kit: a fresh registry, the English texts
// they show, the scene builders installed with a recording game top link.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ModuleMgr.h"
#include "app/constant/global.h"
#include "app/controllers/AppScenes.h"
#include "app/kit/screen/BackKey.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/ErrHandle.h"
#include "app/models/gViewEvent.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/scenes/SceneBuilders.h"
#include "app/util/I18n.h"
#include "app/util/Localize.h"
#include "app/util/TextCatalogue.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/testkit/ScreenKit.h"

namespace views_test {

class ViewsTest : public ::testing::Test {
protected:
    plat::testkit::ScreenKit kit;
    plat::LogCapture log;
    int startGames = 0;
    int disconnects = 0;

    ViewsTest() {
        varo::resetModuleMgrForTests();
        auto& registry = varo::gModuleMgr();
        registry.registerManager("gViewEvent",
                                 [](const plat::Record& p) { return std::make_shared<varo::ViewEventBus>(p); });
        varo::resetGlobal();
        // Object names follow the game language, which another test may have
        // left otherwise.
        static const int tables = varo::localize::registerStringTables();
        (void)tables;
        varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
        varo::functionCommon::setMultiLanguagePostfix();
        auto& texts = varo::TextCatalogue::shared();
        texts.reset();
        texts.registerLocale("en_us", {{"btn_title_sure", "OK"},
                                       {"btn_title_cancel", "Cancel"},
                                       {"tip_default_title", "Notice"},
                                       {"tip_default_content", "Something happened"},
                                       {"tip_disconnect", "Connection lost"},
                                       {"tip_error_title", "Error"},
                                       {"loading_texture", "Loading textures"},
                                       {"tip_loading", "Loading "},
                                       {"select_role", "Roles"},
                                       {"select_role_des", "Pick a role"},
                                       {"server_history", "Last played"}});
        varo::app::resetScenesForTests();
        varo::installSceneBuilders({[this] { ++startGames; }, [this] { ++disconnects; }});
        // The kit's own scene hands the back key on as every game scene does.
        varo::BackKey::attachTo(kit.scene());
    }

    ~ViewsTest() override {
        varo::ErrHandle::setTipWindow(nullptr);
        varo::setGameTopLink({});
        varo::app::resetScenesForTests();
    }

    plat::Scene* running() const { return plat::Director::shared().getRunningScene(); }
    std::string runningName() const { return running() ? running()->getName() : std::string(); }

    // Enters a scene and lets the director swap it in.
    void enter(const std::string& name) {
        varo::app::enterScene(name);
        kit.stepFrames(1);
    }
    void dataReady() { varo::mgr<varo::DataLoadMgr>().dispatchEvent(varo::DataLoadMgr::GameDataReady{}); }
    // The text of a label, a widget or one of the game's buttons.
    std::string text(const std::string& name) const {
        if (auto* button = dynamic_cast<varo::UIButton*>(kit.find(name))) {
            auto* label = button->getButtonLabel();
            return label ? label->getString() : std::string();
        }
        return kit.text(name);
    }
    // A tap on one of the game's push buttons, and the wait for its click.
    void click(const std::string& name) {
        kit.tap(name);
        kit.advance(varo::UIPushButton::kClickDelay + 0.05);
    }
    // An event of the view bus, and one of a manager, sent where their
    // screens hear them.
    template <class E>
    void viewEvent(const E& event) {
        varo::gViewEvent().dispatchEvent(event);
    }
    template <class Owner, class E>
    void managerEvent(const E& event) {
        varo::mgr<Owner>().dispatchEvent(event);
    }
};

}  // namespace views_test

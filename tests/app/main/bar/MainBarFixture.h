#pragma once
// The bottom bar and the side columns on the screen test kit, with feeds of
// the test's making and a main layer stand-in that writes down the second
// halves of the switch.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UIViewController.h"
#include "app/kit/ViewsFixture.h"
#include "app/kit/main/BottomBarFeeds.h"
#include "app/kit/main/SideButtonFeeds.h"
#include "app/kit/overlays/CloudLayer.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "app/views/main/bottom/MainBottomLayer.h"
#include "app/views/worldmap/MapLayer.h"
#include "app/views/worldmap/WorldIntroducedWindow.h"
#include "platform/store/Settings.h"

namespace mainbar_test {

class FakeFeeds : public varo::BottomBarFeeds {
public:
    int64_t mails = 0, gifts = 0, boxes = 0;
    varo::AllianceBadgeTerms terms;
    std::vector<varo::ChatLine> world, alliance;
    bool member = false;
    std::set<int64_t> blacklist;
    bool tip = true;
    int prompts = 0;
    int chestRequests = 0;

    int64_t unreadMails() const override { return mails; }
    varo::AllianceBadgeTerms allianceTerms() const override { return terms; }
    int64_t allianceGifts() const override { return gifts; }
    int64_t boxesWaiting() const override { return boxes; }
    void requestChestsData() override { ++chestRequests; }
    std::vector<varo::ChatLine> worldChat() const override { return world; }
    std::vector<varo::ChatLine> allianceChat() const override { return alliance; }
    varo::NewestChat newestChat(bool kingdom) const override {
        return varo::newestIn(kingdom ? world : alliance, kingdom, *this);
    }
    bool inAlliance() const override { return member; }
    bool isBlacklisted(int64_t id) const override { return blacklist.count(id) != 0; }
    bool todoTipTag() const override { return tip; }
    void setTodoTipTag(bool on) override { tip = on; }
    void popTodoLayer() override { ++prompts; }
};

// The main layer's second halves, written down; the world map it makes
// lies on the kit's scene until the city is back.
class FakeHost : public varo::BottomBarHost {
public:
    std::vector<std::string> calls;
    std::shared_ptr<varo::MapLayer> map;
    plat::Node* parent = nullptr;

    void enterWorldMap(std::optional<varo::MapPoint> tile) override {
        calls.push_back(tile ? "enterWorldMap " + std::to_string(tile->x) + "," + std::to_string(tile->y)
                             : "enterWorldMap home");
        map = varo::MapLayer::create({}, nullptr, tile);
        if (parent) parent->addChild(map, -1);
    }
    void enterMainCity() override {
        calls.push_back("enterMainCity");
        if (map) map->removeFromParent();
        map.reset();
    }
    void popToRootScene() override { calls.push_back("popToRoot"); }
    bool initNavigationController(const std::shared_ptr<varo::UIViewController>& screen) override {
        calls.push_back("open");
        if (screen) pushed.push_back(screen->getName());
        return true;
    }
    // The names of the screens the bar put on the stack itself.
    std::vector<std::string> pushed;
    std::shared_ptr<varo::MapJumpTarget> worldMap() const override { return map; }
};

class MainBarTest : public views_test::ViewsTest {
protected:
    // The cloud armature's frame rate.
    static constexpr double kFrame = 1.0 / 24;

    FakeFeeds* feeds = nullptr;
    FakeHost host;

    MainBarTest() {
        auto owned = std::make_unique<FakeFeeds>();
        feeds = owned.get();
        varo::setBottomBarFeeds(std::move(owned));
        varo::ScreenRegistry::global().clearOpened();
        auto& texts = varo::TextCatalogue::shared();
        texts.registerLocale("en_us", {{"chat_system", "System"}, {"pve_title", "Campaign"}});
        host.parent = &kit.scene();
        // The world map's introduction has been seen: these tests switch views.
        kit.settings().setBool(varo::WorldIntroducedWindow::settingsKey(varo::mgr<varo::PlayerMgr>().GetPlayerid()),
                               true);
    }
    ~MainBarTest() override {
        if (bar_) bar_->removeFromParent();
        varo::setBottomBarFeeds(nullptr);
        varo::setSideButtonFeeds(nullptr);
        varo::ScreenRegistry::global().clearOpened();
    }

    varo::MainBottomLayer& bar() {
        if (!bar_) bar_ = kit.show(varo::MainBottomLayer::create(&host), 4);
        return *bar_;
    }
    void dropBar() {
        if (bar_) bar_->removeFromParent();
        bar_.reset();
    }
    // The clouds close over the screen.
    void untilCovered() { kit.advance(kFrame * (varo::CloudLayer::kCoveredFrame + 2)); }
    // Frame by frame until the running switch has entered its target view
    // (the texture group loads one sheet a frame).
    void untilLoaded() {
        for (int i = 0; i < 600 && bar_ && !bar_->loadResourceFinish(); ++i) kit.stepFrames(1);
    }
    std::vector<std::string> opened() const {
        std::vector<std::string> names;
        for (const auto& o : varo::ScreenRegistry::global().opened()) names.push_back(o.name);
        return names;
    }

private:
    std::shared_ptr<varo::MainBottomLayer> bar_;
};

}  // namespace mainbar_test

// The turret windows and the build screen's condition rows read from the
// right in Arabic: their layouts are drawn left to right, so the code that
// places them turns them: a label that starts at the left in English ends at
// the right in Arabic, and what stood after it stands before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app/ModuleMgr.h"
#include "app/constant/macros.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/ScreenFixture.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/fortress/MapBulidingListController.h"
#include "app/views/fortress/TurretWindows.h"

namespace {

using namespace varo;

// The horizontal middle of a node on the screen.
float middleX(const plat::Node& n) {
    const plat::Size sz = n.getContentSize();
    const plat::Vec2 a = n.convertToWorldSpace({0, 0}), b = n.convertToWorldSpace({sz.width, sz.height});
    return (a.x + b.x) / 2;
}

// Every node named `name` below `root`, in tree order.
void collect(plat::Node& root, const std::string& name, std::vector<plat::Node*>& out) {
    for (const auto& child : root.getChildren()) {
        if (child->getName() == name) out.push_back(child.get());
        collect(*child, name, out);
    }
}
plat::Node* first(plat::Node& root, const std::string& name) {
    std::vector<plat::Node*> found;
    collect(root, name, found);
    return found.empty() ? nullptr : found.front();
}

class TurretMirrorTest : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        loadDemoCity();
        mgr<AllianceBaseMgr>().SetAllianceID(71);
        mgr<WorldMapMgr>();
    }
    void TearDown() override { speak(false); }
    static void speak(bool arabic) {
        functionCommon::setGameLanguage(int(arabic ? LanguageType::ARABIC : LanguageType::ENGLISH));
        functionCommon::setMultiLanguagePostfix();
    }
    // In both languages: `before` reads ahead of `after` (left of it in
    // English, right of it in Arabic).
    void readsInOrder(const std::function<plat::Node::Ptr()>& make, const char* before, const char* after) {
        for (const bool arabic : {false, true}) {
            SCOPED_TRACE(arabic ? "ar" : "en");
            speak(arabic);
            auto node = make();
            kit.show(node);
            plat::Node* a = first(*node, before);
            plat::Node* b = first(*node, after);
            ASSERT_NE(a, nullptr) << before;
            ASSERT_NE(b, nullptr) << after;
            if (arabic)
                EXPECT_GT(middleX(*a), middleX(*b)) << before << " right of " << after;
            else
                EXPECT_LT(middleX(*a), middleX(*b)) << before << " left of " << after;
            node->removeFromParent();
        }
    }
};

// A count row as the build screen makes it.
plat::Node::Ptr countRow() { return MapBulidResLayer::create({"icon_bulid_list.png", 0, 1, 3, true, "Built: 0/1"}); }

BlockRow ownTurret() {
    BlockRow row;
    row.cate = 113;
    row.blockID = 30413;
    row.point = {2, 118, 84};
    TurretInfo t;
    t.owner = 71;
    t.lv = 2;
    row.turretData = t;
    return row;
}

TEST_F(TurretMirrorTest, EachPlacedPartReadsFromTheRightInArabic) {
    struct Case {
        const char* name;
        std::function<plat::Node::Ptr()> make;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"own pop-up: picture, then the lines", [] { return TurretWindow::create(ownTurret()); }, "img_turret",
         "lab_lv"},
        {"other's pop-up", [] { return TurretOtherWindow::create(ownTurret()); }, "img_turret", "lab_point"},
        {"information row: name, then the current level", [] { return TurretDeteilWindow::create(1); }, "lab_name",
         "lab_cur"},
        {"information row: current, then next", [] { return TurretDeteilWindow::create(1); }, "lab_cur", "lab_next"},
        {"build condition: icon, then text", countRow, "img_icon", "lab_name"},
        {"build condition: text, then mark", countRow, "lab_name", "img_yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        readsInOrder(c.make, c.before, c.after);
    }
}

}  // namespace

#pragma once
// The bag and gem lists over the grid: ObjListLayer lists one category of
// the bag and reloads on the bag's changes in that category; ObjTabListLayer
// lists the gems under five tabs by type, lowest level first, refreshed by
// its owner. ObjListController and ObjTabListController are the two full
// screens built on them, handing a tapped entry to their opener's callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/views/equipment/ForgeGrid.h"
#include "platform/core/Subscription.h"

namespace varo {

class TabBarFiveBtnLayer;

namespace equiplists {
// The gem tabs in order: the gem type and the tab's title key.
struct GemTab {
    int64_t type;
    const char* title;
};
const std::vector<GemTab>& gemTabs();
// The bag's gems of one type, lowest level first (equal levels in bag order).
std::vector<GridEntry> gemsOfType(int64_t type);
// The title key of a category's list; empty for another category.
std::string titleKeyOf(int64_t cateid);
}  // namespace equiplists

class ObjListLayer : public plat::Node {
public:
    struct Params {
        int64_t cateid = 0;
        std::function<void(const ObjectIdPair&)> callback;
        float remainHeight = 0;
    };
    static std::shared_ptr<ObjListLayer> create(Params params);
    ForgeListviewLayer* grid() const { return grid_.get(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ObjListLayer() = default;
    void init(Params params);

    Params params_;
    std::shared_ptr<ForgeListviewLayer> grid_;
    plat::Subscription bag_;
};

class ObjTabListLayer : public plat::Node {
public:
    static std::shared_ptr<ObjTabListLayer> create(
        int64_t cateid, float height, std::function<void(plat::Node& button, const ObjectIdPair& id)> callback);
    // The selected tab's gems read again; the frame stays on objID when it
    // is the selected gem and still shown.
    void refreshConbmineData(std::optional<ObjectIdPair> objID = std::nullopt);
    // The tab of a number (the button's tag), as a tap on it.
    void selectTab(int tab);
    int64_t selectedType() const { return mType_; }
    ForgeListviewLayer* grid() const { return grid_.get(); }
    TabBarFiveBtnLayer* tabBar() const { return tabBar_; }

private:
    friend plat::NodeMaker;
    ObjTabListLayer() = default;
    void init(int64_t cateid, float height, std::function<void(plat::Node&, const ObjectIdPair&)> callback);
    void showEntries(bool isClickTab);

    int64_t cateid_ = 0;
    float height_ = 0;
    float tabBtnHeight_ = 0;
    std::function<void(plat::Node&, const ObjectIdPair&)> callback_;
    int64_t mType_ = 0;
    std::vector<GridEntry> displayData_;
    TabBarFiveBtnLayer* tabBar_ = nullptr;
    std::shared_ptr<ForgeListviewLayer> grid_;
};

// A bag list of one category as a full screen.
class ObjListController : public SimpleControllerBase {
public:
    static std::shared_ptr<ObjListController> create(int64_t cateid,
                                                     std::function<void(const ObjectIdPair&)> callback = {});
    ObjListLayer* list() const { return list_.get(); }
    void translateWidget() override;

private:
    ObjListController() = default;

    int64_t cateid_ = 0;
    std::shared_ptr<ObjListLayer> list_;
};

// The gems under five tabs as a full screen; what it lists stays as it was
// when it opened.
class ObjTabListController : public SimpleControllerBase {
public:
    static std::shared_ptr<ObjTabListController> create(int64_t cateid,
                                                        std::function<void(const ObjectIdPair&)> callback = {});
    ObjTabListLayer* list() const { return list_.get(); }
    void translateWidget() override;

private:
    ObjTabListController() = default;

    int64_t cateid_ = 0;
    std::shared_ptr<ObjTabListLayer> list_;
};

}  // namespace varo

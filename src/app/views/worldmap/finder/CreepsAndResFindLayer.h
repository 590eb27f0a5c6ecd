#pragma once
// The monster and resource finder: three tabs (monsters, resources by
// kind, the bookmarks), each built when it is selected.
#include <memory>

#include "app/controllers/SimpleControllerBase.h"

namespace varo {

class TabBarThreeBtnLayer;

class CreepsAndResFindLayer : public SimpleControllerBase {
public:
    static constexpr const char* kName = "CreepsAndResFindLayer";
    static constexpr float kTopHeight = 105, kTabHeight = 70;
    static std::shared_ptr<CreepsAndResFindLayer> create();

    void tabBarCallBack(int tag);
    void openTab(int tab, int kind);
    plat::Node* oldLayer() const { return oldLayer_.get(); }
    TabBarThreeBtnLayer* tabBar() const { return bar_; }

private:
    friend plat::NodeMaker;
    CreepsAndResFindLayer() = default;
    void init();

    bool isReqCommandMonster_ = true;
    bool isReqCommandRes_ = true;
    TabBarThreeBtnLayer* bar_ = nullptr;
    std::shared_ptr<plat::Node> oldLayer_;
};

}  // namespace varo

#pragma once
// The window in which the player gives a hero one of the four city posts.
// Asking for the post the hero holds sends nothing; every choice closes the
// window at once, and the server's answer decides.
//
// args: {ObjectID, PrivateID} of the hero.
#include <cstdint>
#include <memory>

#include "app/command/ObjectIdPair.h"
#include "app/kit/window/WindowBase.h"
#include "app/widgets/WidgetStore.h"

namespace varo {

class PosSelectLayer : public WindowBase {
public:
    static constexpr const char* kLayout = "pos_select_window.json";
    static std::shared_ptr<PosSelectLayer> create(ObjectIdPair hero);

    void btnPosCheck(int64_t position);
    void openHelp();
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    void init(ObjectIdPair hero);
    PosSelectLayer() = default;
    void loadView();

    WidgetStore widgets_{"PosSelectLayer"};
    ObjectIdPair hero_;
};

}  // namespace varo

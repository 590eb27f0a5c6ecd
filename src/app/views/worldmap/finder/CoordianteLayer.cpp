#include "app/views/worldmap/finder/CoordianteLayer.h"

#include "app/ModuleMgr.h"
#include "app/controllers/UINavigationController.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/views/MainLayer.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<CoordianteLayer> CoordianteLayer::create(plat::Size size) {
    std::shared_ptr<CoordianteLayer> layer(new CoordianteLayer());
    layer->init(size);
    return layer;
}

void CoordianteLayer::init(plat::Size size) {
    setName("CoordianteLayer");
    setContentSize(size);
    list_ = plat::ui::ListView::create(size);
    list_->setName("list_collect");
    addChild(list_);
    auto& bus = gViewEvent();
    events_ += bus.addEventListener<ViewEvents::RemoveMinMapLayer>([] {
        if (auto stack = gNavigationController()) stack->popToRootViewControllerAnimated();
    });
    events_ += bus.addEventListener<ViewEvents::CollectRefresh>([this] { build(); });
    events_ += bus.addEventListener<ViewEvents::CollectDeleteRefresh>([this] { build(); });
    if (mgr<PlayerMgr>().GetDtatList().empty())
        mgr<PlayerMgr>().RequestGetCollect();
    else
        build();
}

size_t CoordianteLayer::rowCount() const { return list_->getItems().size(); }

void CoordianteLayer::build() {
    list_->removeAllItems();
    const float width = getContentSize().width;
    for (const auto& site : mgr<PlayerMgr>().GetDtatList()) {
        auto row = plat::ui::Layout::create();
        row->setName("CollectCoordinateCell");
        row->setContentSize({width, kRowHeight});
        const auto label = [&](const std::string& text, float x, float y) {
            auto t = plat::ui::Text::create(text, "", 20);
            t->setAnchorPoint({0, 0.5f});
            t->setPosition(x, y);
            row->addChild(t);
            return t;
        };
        label("X :  " + std::to_string(site.x), 20, 55);
        label("Y :  " + std::to_string(site.y), 140, 55);
        auto remark = label(i18nText("str_remrak"), 20, 22);
        label(site.remark, 25 + remark->getContentSize().width, 22);
        const int64_t x = site.x, y = site.y;
        auto go = UIPushButton::create("#button_confirm_normal_1.png");
        go->setName("btn_goto");
        go->setContentSize({120, 50});
        go->setButtonLabelString(i18nText("world_gotoPosition"));
        go->setPosition(width - 210, kRowHeight / 2);
        functionCommon::registerButtonEvent(go.get(), [x, y](UIButton&) {
            if (auto* main = gMainLayer()) main->gotoWorldMapPos(MapPoint{mgr<PlayerMgr>().GetKingdom(), x, y});
            if (auto stack = gNavigationController()) stack->popToRootViewControllerAnimated();
        });
        row->addChild(go);
        auto del = UIPushButton::create("#button_confirm_normal_1.png");
        del->setName("btn_delete");
        del->setContentSize({120, 50});
        del->setButtonLabelString(i18nText("mail_delete"));
        del->setPosition(width - 75, kRowHeight / 2);
        // The row goes when the answer's list is built again.
        functionCommon::registerButtonEvent(del.get(),
                                            [x, y](UIButton&) { mgr<PlayerMgr>().RequestRemoveCollect(x, y); });
        row->addChild(del);
        list_->pushBackCustomItem(row);
    }
    list_->doLayout();
}

void CoordianteLayer::onCleanup() {
    events_.clear();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo

/*
 * Builds the two layers a screen stands on, the common background and an empty content layer over
 * it, and fits layouts onto them. The constructor makes both, so the two layout loaders can be
 * used as soon as it has run. The node pointers kept in members do not own anything; the child
 * list keeps those nodes alive. The file also registers the bare base as a screen that shows just
 * a title.
 */
#include "app/controllers/SimpleControllerBase.h"
#include "app/controllers/ScreenRegistry.h"

#include <utility>

#include "app/util/I18n.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Record.h"
#include "platform/engine/Director.h"
#include "platform/engine/Texture.h"

namespace varo {

SimpleControllerBase::SimpleControllerBase(std::string owner) : widgets_(std::move(owner)) {
    // When the background does not load, img_bk_ stays null and the screen goes on without it, so
    // users of img_bk() must allow for null.
    if (auto background = factory::loadLayer(kBackground)) {
        background->root->setPosition(0, 0);
        img_bk_ = background->root.get();
        addChild(background->root);
    }
    auto layer = factory::newLayer();
    layer->setContentSize(getContentSize());
    content_ = layer.get();
    addChild(layer);
}

bool SimpleControllerBase::loadFullWindowLayout(const char* layout, WidgetStore& widgets) {
    const plat::Size win = plat::Director::shared().getWinSize();
    // The screen takes the window's size before the layout is loaded, so it keeps that size even
    // when false is returned.
    setContentSize(win);
    auto loaded = factory::loadLayer(layout, &widgets);
    if (!loaded) return false;
    loaded->root->setContentSize(win);
    content_->addChild(loaded->root);
    if (auto* top = widgets.get("panel_top")) {
        // For a window 1000 high and a panel 80 high this gives y = 920, so the panel's upper edge
        // meets the window's.
        top->setPosition(0, win.height - top->getContentSize().height);
        top->setTouchEnabled(false);
    }
    return true;
}

float SimpleControllerBase::addHeadUnderTitleBar(const char* layout, plat::Node** head) {
    float top = plat::Director::shared().getWinSize().height - look::kTitleBarHeight;
    auto loaded = factory::loadLayer(layout, &widgets_);
    if (!loaded) return top;
    loaded->root->setTouchEnabled(false);
    // With a window 1000 high, a title bar of 80 and a strip of 120, top goes from 920 to 800.
    // That is both the strip's y and the value returned.
    top -= loaded->root->getContentSize().height;
    loaded->root->setPosition(0, top);
    addChild(loaded->root, 1);
    if (head) *head = loaded->root.get();
    return top;
}

void SimpleControllerBase::onCleanup() {
    UIViewController::onCleanup();
    plat::TextureCache::shared().removeUnusedTextures();
}

namespace {
// An empty screen on the stack: the common background under the title bar.
// args: {title}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){"SimpleControllerBase", ScreenKind::Screen,
                                                        [](const plat::Record& args) {
                                                            auto screen = std::make_shared<SimpleControllerBase>();
                                                            screen->setTitle(screenArg(args, "title").value_or(""));
                                                            return screen;
                                                        },
                                                        ScreenOptions().demoFrom([] {
                                                            // Runs when the sample arguments are asked for, not
                                                            // when the registration object is built at start-up,
                                                            // so the text is looked up at that later moment.
                                                            return plat::Record{{"title", i18nText("title_army_list")}};
                                                        })};
}  // namespace

}  // namespace varo

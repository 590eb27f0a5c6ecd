/*
 * Builds the common frame of a window and controls how it ends. initWindow() picks the geometry
 * for the type, then stacks a tap panel, a body with background, close button and title, and a
 * content view that the addToWindow methods fill. The close button, a tap outside and the back
 * event lead to closeWindow() through weak callbacks, unless setOutsideTap() changes the tap. The
 * closed_ flag lets closing and callThenClose() take effect once; onCleanup() sets it as well, for
 * a window removed without closeWindow().
 */
#include "app/kit/window/WindowBase.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/kit/window/WindowParts.h"
#include "app/kit/window/WindowTitleWidget.h"
#include "app/models/gViewEvent.h"
#include "app/util/I18n.h"
#include "app/widgets/NodeEx.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"

namespace varo {

namespace {
// The rule behind the table: the close button at (w - 53, h + a - 20), the
// title centred at (w / 2, h - 20 + c), the content view at (28, 79 - d),
// w - 70 by h - 100.
WindowBase::Geometry makeGeometry(plat::Size bg, float a, float c, float d, std::string image, bool worldBox) {
    // For 606 by 730 with a = -46, c = 0 and d = 0 the close button is at (553, 664), the title at
    // (303, 710) and the view at (28, 79), 536 by 630. A larger d lowers the view without changing
    // its height.
    WindowBase::Geometry g;
    g.background = std::move(image);
    g.backgroundSize = bg;
    g.closeButton = {bg.width - 53, bg.height + a - 20};
    g.titleCentre = {bg.width / 2, bg.height - 20 + c};
    g.viewOrigin = {28, 79 - d};
    g.viewSize = {bg.width - 70, bg.height - 100};
    g.worldBox = worldBox;
    return g;
}
}  // namespace

WindowBase::Geometry WindowBase::geometryOf(const std::optional<std::string>& wType) {
    // Names must match exactly. An absent type, "Medium" or an unknown name reaches the last
    // return: 606 by 560, with the close button at (553, 494), the title at y = 539 and the view
    // at y = 49.
    const std::string type = wType.value_or("");
    if (type == "Full" || type == "Large") return makeGeometry({606, 730}, -46, 0, 0, "dialog_bk.png", false);
    if (type == "Small" || type == "MostSmall") return makeGeometry({606, 560}, -50, -9, 30, "dialog_bk.png", false);
    if (type == "Brown") return makeGeometry({500, 325}, -46, 25, 30, "#transparent.png", true);
    return makeGeometry({606, 560}, -46, -1, 30, "dialog_bk.png", false);
}

WindowBase::WindowBase() {
    setName("WindowBase");
    const auto win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // With the anchor in the middle, the pop-in of onEnter() scales about the centre of the
    // screen.
    setAnchorPoint({0.5f, 0.5f});
    setPosition(win.width / 2, win.height / 2);
    // Nothing beneath a window reacts to a touch.
    setTouchEnabled(true);
    setSwallowTouches(true);
}

void WindowBase::configure(const Param& param) { param_ = param; }

void WindowBase::initWindow(const Param& param) {
    // The qualified name calls this class's version, whatever a derived class declares.
    WindowBase::configure(param);
    geometry_ = geometryOf(param_.wType);
    const auto win = getContentSize();
    const auto bg = geometry_.backgroundSize;

    // The panel covers the whole window but lies below the body, which is added at 2, so it gets
    // the taps that fall beside the body.
    auto outside = factory::newNode();
    outside->setContentSize(win);
    outside->setTag(kOutsideTapTag);
    outside->setName("panel_outside");
    outside_ = outside.get();
    addChild(outside);
    // outside_ has to be set before this call, which does nothing without it.
    setOutsideTap(plat::weakly(this, &WindowBase::closeWindow));

    auto body = factory::newLayer();
    body->setName("panel_window");
    body->setContentSize(bg);
    panel_window_ = body.get();
    addChild(body, 2);

    auto background = geometry_.worldBox
                          ? functionCommon::createScale9Image(geometry_.background, bg.width, bg.height, {2, 2, 1, 1})
                          : WindowParts::stretched(geometry_.background, bg);
    background->setName("window_bk");
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    // A tap on the body does not close the window.
    background->setTouchEnabled(true);
    background->setSwallowTouches(true);
    if (geometry_.worldBox) functionCommon::addWorldBoxSpriteBg(*background, bg.width, bg.height);
    window_bk_ = background.get();
    body->addChild(background, 1);

    auto close = WindowParts::button(kCloseImage, kCloseImage, kCloseImage);
    close->setName("btn_top_close");
    close->setPosition(geometry_.closeButton);
    btn_top_close_ = close.get();
    body->addChild(close, 99);
    auto closeAction = plat::weakly(this, &WindowBase::closeWindow);
    functionCommon::registerButtonEvent(close.get(), [closeAction](UIButton&) { closeAction(); });

    // setWindowTitle() needs panel_window_ and the geometry, so it comes after both. Without a
    // title no widget is made, and a later call can still add one.
    setWindowTitle(param_.title, param_.titleColor);

    body->setPosition((win.width - bg.width) / 2, (win.height - bg.height) / 2);

    auto view = factory::newLayer();
    view->setName("view");
    view->setPosition(geometry_.viewOrigin);
    view_ = view.get();
    body->addChild(view, 99);
    // Records the size and centre that getViewSize() and the placing methods use; view_ must exist
    // by now.
    setViewSize(geometry_.viewSize.width, geometry_.viewSize.height);

    // The handle is kept so that onCleanup() can end the registration together with the window.
    handle_back_ =
        gViewEvent().addBackEventView(this, [action = plat::weakly(this, &WindowBase::closeWindow)] { action(); });
}

void WindowBase::setOutsideTap(std::function<void()> action) {
    if (!outside_) return;
    // Without this, a tap would run the earlier action as well as the new one.
    NodeEx::removeAllNodeEventListeners(*outside_);
    functionCommon::addWidgetTouchEventListener(outside_, [action = std::move(action)](plat::Node&) { action(); });
}

void WindowBase::addToWindow(const std::shared_ptr<plat::Node>& obj, int order, std::optional<int> tag) {
    if (!obj || !view_) return;
    view_->addChild(obj, order);
    if (tag) obj->setTag(*tag);
}

void WindowBase::addToWindowCenter(const std::shared_ptr<plat::Node>& obj, int order, std::optional<int> tag) {
    if (!obj || !view_) return;
    addToWindow(obj, order, tag);
    const auto size = obj->getContentSize();
    // The point is the object's lower left corner, which suits an anchor of (0, 0): an object 136
    // wide in a view 536 wide lands at x = 200.
    obj->setPosition((viewSize_.width - size.width) / 2, (viewSize_.height - size.height) / 2);
}

void WindowBase::addToWindowTop(const std::shared_ptr<plat::Node>& obj, int order, std::optional<int> tag) {
    if (!obj || !view_) return;
    addToWindow(obj, order, tag);
    const auto size = obj->getContentSize();
    // The upper edges meet: an object 40 tall in a view 630 tall goes to y = 590.
    obj->setPosition((viewSize_.width - size.width) / 2, viewSize_.height - size.height);
}

void WindowBase::addToWindowBottom(const std::shared_ptr<plat::Node>& obj, int order, std::optional<int> tag) {
    if (!obj || !view_) return;
    addToWindow(obj, order, tag);
    obj->setPosition((viewSize_.width - obj->getContentSize().width) / 2, 20);
}

void WindowBase::addScrollViewToWindow(const std::shared_ptr<plat::ui::ScrollView>& scrollView) {
    if (!scrollView || !window_bk_) return;
    // The scroll view hangs on the background and not on view_, so it is centred by the
    // background's width: 546 in 606 gives x = 30.
    window_bk_->addChild(scrollView);
    scrollView->setPosition((geometry_.backgroundSize.width - scrollView->getContentSize().width) / 2, 70);
}

void WindowBase::setViewSize(std::optional<float> width, std::optional<float> height) {
    // Both sides are needed; one alone changes nothing. Objects already placed keep their
    // positions after a resize.
    if (!width || !height || !view_) return;
    view_->setContentSize({*width, *height});
    viewSize_ = {*width, *height, *width / 2, *height / 2};
}

void WindowBase::setWindowPos(std::optional<float> x, std::optional<float> y) {
    if (!panel_window_) return;
    // A coordinate that is not given keeps its present value.
    if (x) panel_window_->setPosition(*x, panel_window_->getPositionY());
    if (y) panel_window_->setPosition(panel_window_->getPositionX(), *y);
}

void WindowBase::setWindowTitle(const std::optional<std::string>& title, std::optional<plat::Color> color,
                                std::optional<float> size) {
    if (!title) return;
    // Once the widget exists only its text changes; color and size count for the call that creates
    // it.
    if (title_view_) {
        title_view_->setSubTitleText(title);
        return;
    }
    if (!panel_window_) return;
    auto node = WindowTitleWidget::create(title, color, size);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(geometry_.titleCentre);
    title_view_ = node.get();
    panel_window_->addChild(node, 3);
}

void WindowBase::HideCloseBtn() {
    // Only the button goes; a tap outside and the back event still work.
    if (btn_top_close_) btn_top_close_->setVisible(false);
}

void WindowBase::closeWindow() {
    if (closed_) return;
    // Set before the removal, so that a call made during the cleanup returns at once.
    closed_ = true;
    // The parent may hold the last reference; this one keeps the object alive until the method
    // ends.
    auto keep = shared_from_this();
    if (getParent()) {
        removeFromParent(true);
    } else {
        // A window that was never attached has no parent to remove it, so it runs its cleanup
        // itself.
        cleanupTree();
    }
}

void WindowBase::callThenClose(const std::function<void()>& callback) {
    if (closed_) return;
    auto keep = shared_from_this();
    if (callback) {
        auto call = callback;  // the callback may replace itself
        call();
    }
    // The callback runs while the window is still open. If it has closed the window already, this
    // call does nothing.
    closeWindow();
}

void WindowBase::onEnter() {
    plat::ui::Layout::onEnter();
    // Swells to kPopInScale and ends at scale 1. A window moved to another scene plays this again
    // when it enters there.
    runAction(
        plat::Sequence::create({plat::ScaleTo::create(kPopInStep, kPopInScale), plat::ScaleTo::create(kPopInStep, 1)}));
}

void WindowBase::onCleanup() {
    // Also covers a window taken away with its parent: a button handler that arrives late finds it
    // closed and runs no callback.
    closed_ = true;
    stopAllActions();
    handle_back_.cancel();
    handle_bind_account_.cancel();
    plat::ui::Layout::onCleanup();
}

namespace {
// The bare base, to look at a window type's frame.
class PlainWindowBase : public WindowBase {
public:
    static std::shared_ptr<PlainWindowBase> create(const Param& param) {
        return plat::makeNode<PlainWindowBase>(param);
    }

private:
    // makeNode() reaches the private init() through this friend.
    friend plat::NodeMaker;
    void init(const Param& param) { initWindow(param); }
};
// args: {title, wType}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "WindowBase", ScreenKind::Window,
    [](const plat::Record& args) {
        return PlainWindowBase::create({screenArg(args, "title"), screenArg(args, "wType"), std::nullopt, false});
    },
    ScreenOptions().demoFrom([] {
        return plat::Record{{"title", i18nText("details")}, {"wType", "Large"}};
    })};
}  // namespace

}  // namespace varo

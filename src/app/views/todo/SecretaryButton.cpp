/*
 * Registers a side button that opens the secretary window and shows or hides itself by the
 * player's stored switch. The switch is read once when the button is built and again at each
 * SecretaryOpenClose event.
 */
#include "app/views/todo/SecretaryButton.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/kit/main/SideButtonFeeds.h"
#include "app/kit/screen/ViewParts.h"
#include "app/models/gViewEvent.h"
#include "app/views/todo/SecretaryController.h"
#include "platform/core/Record.h"
#include "platform/store/Settings.h"

namespace varo {

// --- the secretary button ---

std::shared_ptr<SecretaryButton> SecretaryButton::create(std::function<void()> callBack) {
    BaseTypeButtonRecord record;
    record.btnImage = kImage;
    record.callBack = std::move(callBack);
    auto button = std::shared_ptr<SecretaryButton>(new SecretaryButton(std::move(record)));
    button->setName("SecretaryButton");
    return made(button);
}

namespace {
// Under the events button; it follows the player's switch ("on" when unset)
// and hears it change while it stands.
const SideButtonRegistration VARO_UNIQUE_NAME(sideButton){
    sidecolumn::kRightTop, 30, "SecretaryButton", [](const PartArgs&) -> std::shared_ptr<plat::Node> {
        auto button = SecretaryButton::create([] {
            plat::Record args = plat::Record::object();
            // Read at the tap, so the window gets the growth plan's state of that moment and not
            // of when the button was built.
            args["isSuper"] = sideButtonFeeds().isGrowUpDataActive();
            ScreenRegistry::global().open(VARO_SCREEN("SecretaryController"), args);
        });
        // The button owns the subscription, so the callback holds a plain pointer; a shared one
        // would make the button keep itself alive.
        auto* self = button.get();
        const auto follow = [self] {
            self->setVisible(plat::Settings::shared().getString(SecretaryController::settingKey(), "on") == "on");
        };
        follow();
        button->own(gViewEvent().addEventListener<ViewEvents::SecretaryOpenClose>(follow));
        return button;
    }};
}  // namespace

}  // namespace varo

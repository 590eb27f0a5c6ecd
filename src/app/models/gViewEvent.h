#pragma once
// The program-wide bus of view events: the news that models send to every
// screen and the news screens send one another. Each event is a struct of
// ViewEvents below, named by its `ViewEventEnum` name; a screen hears it with
// `gViewEvent().addEventListener([](const ViewEvents::InitNotice& e) {...})`
// (or `addEventListener<ViewEvents::QueueFree>([] {...})`) and a sender sends
// it with `gViewEvent().dispatchEvent(ViewEvents::InitNotice{"TaskMgr"})`. A
// listener that returns false stops the dispatch.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/Manager.h"
#include "app/command/ObjectIdPair.h"
#include "app/config/ltable/TroopIntensify.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/httpnet/ServerRecord.h"

namespace varo {

namespace ViewEvents {

// ---- the start of play and the login ----

// A manager's first data is in (DataLoadMgr counts the six initial ones;
// the loading screen advances).
struct InitNotice {
    static constexpr std::string_view name = ViewEventEnum::event_initnotice;
    std::string moduleName;
};
// The server window: the player chose a server.
struct SelectServer {
    static constexpr std::string_view name = ViewEventEnum::event_select_server;
    ServerRecord server;
};
// The platform account is logged in (or bound).
struct LoginAccountSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_login_account_success;
};
// The platform's account view closed.
struct CloseSdkView {
    static constexpr std::string_view name = ViewEventEnum::event_close_sdk_view;
};
// The enter-game view: the main scene's textures are loaded.
struct LoadMainSceneTexture {
    static constexpr std::string_view name = ViewEventEnum::event_load_main_scene_texture;
};
// The application went to the background (the background hook).
struct EnterBackground {
    static constexpr std::string_view name = ViewEventEnum::event_enter_background;
};

// ---- screens ----

// The device back key, for one view (`view`) or, without one, for every
// view that hears it.
struct Back {
    static constexpr std::string_view name = ViewEventEnum::event_back;
    const void* view = nullptr;
};
// The screen stack went back to its root.
struct NavigationPopToRoot {
    static constexpr std::string_view name = ViewEventEnum::event_navigation_controller_pop_to_root;
};
// A building queue reached its free-finish time, or the buff shop closed:
// the queue panels rebuild their rows.
struct QueueFree {
    static constexpr std::string_view name = ViewEventEnum::event_free;
};
// The resource-items screen closed.
struct CloseResourceGet {
    static constexpr std::string_view name = ViewEventEnum::event_close_resource_get_controll;
};
// The bunker's troop layer closed its resource layer.
struct RemoveMinMapLayer {
    static constexpr std::string_view name = ViewEventEnum::event_removeMinMapLayer;
};
// The custom avatar was uploaded and set.
struct CustomAvatarSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_set_custom_avatar_success;
};
// The player window: chat privately with that player.
struct ChangePersonalChannel {
    static constexpr std::string_view name = ViewEventEnum::event_change_pesonal_channel;
    int64_t playerID = 0;
    std::string playerName;
};
// The chat switched its channel (`channel`: Chat's channel number).
struct ChatChannelChange {
    static constexpr std::string_view name = ViewEventEnum::event_chat_channel_change;
    int64_t channel = 0;
};
// The chat preview was switched on or off.
struct ChatSwitchChange {
    static constexpr std::string_view name = ViewEventEnum::event_chat_switch_change;
    bool open = true;
};
// The phrase screen opened by the mail compose screen chose a phrase (the
// group's `title` and the `phrase`).
struct QuickPhraseChosen {
    static constexpr std::string_view name = "event_mail_quick_phrase_chosen";
    std::string title;
    std::string phrase;
};
// The to-do list was opened or closed.
struct SecretaryOpenClose {
    static constexpr std::string_view name = ViewEventEnum::event_secretary_open_close;
};

// ---- the city ----

// Take the city to a building and open it (`troopInfo`: the troops its
// screen is to train); `isNotDisp` moves without the slide.
struct CityOpenBuilding {
    static constexpr std::string_view name = ViewEventEnum::event_city_open_building;
    struct TroopGoal {
        int64_t troopID = 0;
        int64_t num = 0;
    };
    ObjectIdPair buildingID;
    std::optional<TroopGoal> troopInfo;
    bool isNotDisp = false;
};
// Take the city to an empty slot (inside or outside the walls, or either)
// to build `buildingID` there.
struct CityMoveToEmptyBlock {
    static constexpr std::string_view name = ViewEventEnum::event_city_move_to_empty_block;
    std::optional<bool> isInside;
    int64_t buildingID = 0;
};
// The tutorial takes the city view to a building of `buildingType` (its
// lowest- or highest-level one, or a free slot for the type), to a ground
// `point` or to the named part of the ground (`widget`); with a `guideID`
// the view stays and that building's slot becomes the target of the
// guide's `step`.
struct CityGuideMove {
    static constexpr std::string_view name = "event_city_guide_move";
    int64_t buildingType = 0;
    bool lowest = true;
    int64_t guideID = 0;
    int64_t step = 0;
    std::optional<std::pair<float, float>> point;
    std::string widget;
};
// ---- heroes ----

// HeroTalentDetailView: a hero's talent screen opens from the talent pop-up;
// the main screen's talent bar opens or closes as on a tap of its button.
struct HeroTalentExpandToggle {
    static constexpr std::string_view name = ViewEventEnum::event_hero_talent_expand_button;
};

// ---- troops ----

// ---- goods, shops and buffs ----

// ItemCenter: a technology arrived in the store house.
struct TechUnlock {
    static constexpr std::string_view name = ViewEventEnum::event_tech_unlock;
};

// ---- the player and other players ----

// ---- the alliance ----

// The player joined an alliance (also at start when in one).
struct EnterAlliance {
    static constexpr std::string_view name = ViewEventEnum::event_enter_alliance;
};
// The join-first pop-up closed: the join list's search box takes input.
struct EditboxEnableChange {
    static constexpr std::string_view name = ViewEventEnum::event_editbox_enable_change;
};

// ---- events and activities ----

// A manager asks the open activity set screen for a row of the class named
// `className` at `sortIndex` (counted from 0).
struct ActivitySetItemRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_activity_set_item_refresh;
    std::string className;
    int64_t sortIndex = 0;
};

}  // namespace ViewEvents

class ViewEventBus : public Manager {
public:
    explicit ViewEventBus(const plat::Record& properties);

    // Adds the view's listener for ViewEvents::Back when the view exists (an
    // empty subscription otherwise); the view holds it until its cleanup. A
    // Back that names a view (as the back-key rule sends it) reaches that
    // view's listeners only; one that names none reaches every view.
    plat::Subscription addBackEventView(const void* view, std::function<void()> listener);
    // The view holds a back listener now.
    bool hearsBackEvent(const void* view) const;
    // Sends ViewEvents::Back to that view's listeners alone.
    void dispatchBackEventTo(const void* view);
    // Keeps every registration.
    void Refresh() override {}
    // The last step of a server switch: every screen hears that the
    // alliance has changed (ViewEvents::EnterAlliance).
    void clearData() override;

private:
    // View -> the number of its back listeners; each listener holds a mark
    // that counts it while it is registered.
    using BackViews = std::unordered_map<const void*, int>;
    std::shared_ptr<BackViews> backViews_;
};

// The bus, created on first use through the registry ("gViewEvent").
ViewEventBus& gViewEvent();

}  // namespace varo

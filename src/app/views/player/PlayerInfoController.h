#pragma once
// Another player's (or the own) profile, drawn from the other-players cache
// and drawn again on every change of that player's record; and the player
// card, the small window of five actions that chat and ranking rows open.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/command/player/OtherCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/window/WindowBase.h"
#include "platform/core/Subscription.h"

namespace plat {
class Label;
}

namespace varo {

class UIPushButton;

namespace profile {
// A battle ratio rounded half up to two decimals, without trailing zeros.
std::string ratioText(double ratio);
// The twelve statistics rows: text key and value shown.
std::vector<std::pair<std::string, std::string>> statRows(const OtherCmd::PlayerData& data);
// "VIP5" while VIP is active, else the no-VIP text.
std::string vipText(const OtherCmd::PlayerData& data);
}  // namespace profile

class PlayerInfoController : public SimpleControllerBase {
public:
    static constexpr float kRowHeight = 44;
    static std::shared_ptr<PlayerInfoController> create(int64_t playerID);

    void translateWidget() override;
    // Draws everything again from the cached record (titles and buttons
    // only while none is cached).
    void viewDidLoad() override;
    void updateBadge();
    int64_t playerID() const { return playerID_; }
    bool own() const;
    bool drawn() const { return drawn_; }
    UIPushButton* button(const std::string& name) const;
    // The label of a statistics row by its text key.
    const plat::Label* statValue(const std::string& key) const;
    const plat::Label* label(const std::string& name) const;
    int64_t badgeCount() const { return badge_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    PlayerInfoController() = default;
    void init(int64_t playerID);
    void buildFrame();
    void tap(const std::string& name);

    int64_t playerID_ = 0;
    bool drawn_ = false;
    int64_t badge_ = 0;
    plat::Node* stats_ = nullptr;
    plat::Node* head_ = nullptr;
    std::vector<std::pair<std::string, plat::Label*>> statLabels_;
    std::vector<std::pair<std::string, UIPushButton*>> buttons_;
    std::vector<std::pair<std::string, plat::Label*>> labels_;
};

class PlayerInfoWindow : public WindowBase {
public:
    struct Param {
        int64_t oplayerID = 0;
        std::string oplayeName;
    };
    static std::shared_ptr<PlayerInfoWindow> create(Param param);

    UIPushButton* button(const std::string& name) const;
    // The info tap: asks for the record, and opens the profile once it is here.
    void onInfo();
    void onShield();
    // Whether the profile opened (the card closes then).
    bool openedProfile() const { return opened_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    PlayerInfoWindow() = default;
    void init(Param param);
    void openProfileWhenHere();
    Param param_;
    bool infoTapped_ = false;
    bool opened_ = false;
    std::vector<std::pair<std::string, UIPushButton*>> buttons_;
    plat::Subscriptions listening_;
};

}  // namespace varo

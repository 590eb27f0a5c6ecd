#pragma once
// The enter-game panel of the login screen: the server that will be
// entered, the button that opens the server list, and the start button,
// which hands the server and the platform account to the game top and loads
// the main textures behind the loading screen.
#include <memory>
#include <optional>

#include "app/models/httpnet/ServerRecord.h"
#include "platform/ui/Layout.h"

namespace varo {

class EnterGameView : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "shu_ru_you_xi_zhanghao.json";
    static constexpr double kSlideTime = 0.2;
    static constexpr float kSlideDistance = 500;
    static constexpr int kServerWindowZOrder = 99;

    static std::shared_ptr<EnterGameView> create();

    // Starts the game with the selected server (the start button, and the
    // login screen's start by itself). A start while one runs does nothing.
    void loginGameWithServerInfo();
    void runActions();
    // The data is in: neither button takes taps any more.
    void setButtonHide();

    const std::optional<ServerRecord>& selectedServer() const { return selected_; }
    // Starts that went to the game top.
    int starts() const { return starts_; }

private:
    friend plat::NodeMaker;
    EnterGameView();
    void init();
    void refresh();
    void select(std::optional<ServerRecord> server);
    void setStartCaption();
    void openServerList();
    void loadTextures();

    std::optional<ServerRecord> selected_;
    int starts_ = 0;
};

}  // namespace varo

#pragma once
// The introduction a player sees on the first visit to the world map on a
// device (outside a tutorial): an opening text and four pages (gathering,
// monsters, other players, alliances), each a title, a picture and two
// texts. It only informs: it closes like every classic window.
#include <cstdint>
#include <memory>
#include <string>

#include "app/kit/window/WindowBase.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class WorldIntroducedWindow : public WindowBase {
public:
    static constexpr const char* kName = "WorldIntroducedWindow";
    static constexpr const char* kTitle = "worldintroduced_title";
    static constexpr int kZOrder = 100;
    static constexpr int kPages = 4;
    static constexpr float kTextWidth = 440;
    static constexpr float kTitleRoom = 60;

    static std::shared_ptr<WorldIntroducedWindow> create(const std::string& title);
    // The settings flag of a player: "Show_Worldintroduced" and the id.
    static std::string settingsKey(int64_t playerID);
    // Opens the window and sets the flag at once, so that a player who
    // leaves the map straight away does not see it again.
    static void openOnce(const std::string& key);
    // Page i (1 to 4): its picture, title and two texts.
    static std::shared_ptr<plat::Node> createCell(int page);

    plat::ui::ListView* list() const { return list_; }

private:
    friend plat::NodeMaker;
    WorldIntroducedWindow() = default;
    void init(const std::string& title);
    plat::ui::ListView* list_ = nullptr;
};

}  // namespace varo

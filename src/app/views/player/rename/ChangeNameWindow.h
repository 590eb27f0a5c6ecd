#pragma once
// The one window in which the player types a new name for the own player,
// the own city, an own hero or a prisoner held in the own prison. It shows
// the rename item of that kind, masks the reserved words while the name is
// typed, checks the name on confirming and sends it to the manager that owns
// the renamed thing. Every close finishes the tutorial's rename step.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/command/ObjectIdPair.h"
#include "app/kit/window/WindowBase.h"
#include "app/views/player/rename/RenameRules.h"
#include "platform/core/Record.h"

namespace plat::ui {
class EditBox;
}

namespace varo {

class UIPushButton;

class ChangeNameWindow : public WindowBase {
public:
    enum class Target { Player, City, Hero, Prisoner };
    struct Param {
        std::optional<std::string> title;
        Target target = Target::Player;
        std::optional<ObjectIdPair> cityID;  // a city rename: the city; a prisoner rename: the holding city
        std::optional<ObjectIdPair> heroID;
        std::optional<int64_t> index;  // a prisoner's place in the prison
    };
    // {title, changeobj: absent | "city" | 102026 | 102027, heroID: {ObjectID, PrivateID}, index, cityID};
    // {city: true} also renames the current city.
    static Param paramOf(const plat::Record& args);
    static std::shared_ptr<ChangeNameWindow> create(Param param);

    // The rename item shown for each target.
    static int64_t itemOf(Target target);

    void closeWindow() override;
    // Takes the edit box's text as confirmed.
    void onConfirm();
    plat::ui::EditBox* input() const { return input_.get(); }
    UIPushButton* confirmButton() const { return btn_certain_; }

private:
    friend plat::NodeMaker;
    ChangeNameWindow() = default;
    void init(Param param);
    void newInput();
    void send(const std::string& name);

    Param param_;
    std::shared_ptr<plat::ui::EditBox> input_;
    plat::Node* inputHolder_ = nullptr;
    UIPushButton* btn_certain_ = nullptr;
    bool finished_ = false;
};

}  // namespace varo

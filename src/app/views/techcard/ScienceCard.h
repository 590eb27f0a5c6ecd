#pragma once
// The picture of one tech card (`ScienceCard`): quality frame, card image,
// category icon, name, level line, up to three benefit buttons whose tap
// shows the benefit's text in place of the level, the equipped and the new
// mark. It makes its parts once and afterwards only changes them, so one
// view shows one card after another. Two cells derive from it: the grid
// cell of the tech-card screen (`ScienceCardPokedex`, grey while not owned)
// and the pick-list cell (`ScienceCardClickSelect`, a tick and a
// magnifier). `displayCard` opens the full view of a card over the scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/models/techcard/ScienceCardMgr.h"
#include "platform/ui/Layout.h"

namespace plat {
class Label;
}
namespace plat::ui {
class ImageView;
class Button;
}  // namespace plat::ui

namespace varo {

class ScienceCardClickSelect;

// A cell of a card grid: the card and whether it is shown grey (not owned).
struct PokedexRecord {
    ScienceCardMgr::Card cardItem;
    bool gray = false;
};

// One card offered in a pick list, shared with the list's owner, which
// reads the ticks back.
struct SelectRecord {
    ScienceCardMgr::Card cardItem;
    bool isSelect = false;
    std::function<bool(ScienceCardClickSelect&)> checkMostCardNum;
    std::function<void(ScienceCardClickSelect&)> selectCheck;
    std::function<void()> callback;
    bool replace = false;
};
using SelectRecordPtr = std::shared_ptr<SelectRecord>;

class ScienceCard : public plat::ui::Layout {
public:
    static constexpr float kWidth = 360, kHeight = 505;
    static std::shared_ptr<ScienceCard> create(const ScienceCardMgr::Card& card, bool skillTouch);

    void refreshData(const ScienceCardMgr::Card& card);
    void setSkillTouchEnabled(bool on);
    void setNewState();
    const ScienceCardMgr::Card& card() const { return card_; }

    // A grid row's scale and the centres of its three cards.
    static float getScale() { return 0.55f; }
    static std::vector<float> getPositonList() { return {109, 320, 531}; }

    // The full view over the running scene; with `unequip` a button that
    // takes the card off the slot.
    static std::shared_ptr<plat::Node> displayCard(const ScienceCardMgr::Card& card, std::optional<int64_t> slot,
                                                   bool unequip);

    // Tests: the benefit buttons shown, the benefit line, the level line.
    int benefitsShown() const;
    plat::ui::Button* benefitButton(int index) const;
    plat::Label* levelLine() const { return level_; }
    plat::Label* benefitLine() const { return benefitText_; }
    plat::Label* nameLine() const { return name_; }
    plat::Node* equippedMark() const { return equipped_; }
    plat::Node* newMark() const { return new_; }

protected:
    friend plat::NodeMaker;
    ScienceCard() = default;
    void init(const ScienceCardMgr::Card& card, bool skillTouch);
    // The frame, card image, category icon and benefit icons in colour or grey.
    void showGray(bool gray);
    bool skillTouch_ = true;

private:
    void tapBenefit(size_t index);
    void showLevelLine();
    void layoutBenefitLine(const std::string& text);

    ScienceCardMgr::Card card_;
    std::vector<std::pair<int64_t, double>> benefits_;
    plat::ui::ImageView* frame_ = nullptr;
    plat::ui::ImageView* image_ = nullptr;
    plat::ui::ImageView* category_ = nullptr;
    plat::Label* name_ = nullptr;
    plat::Label* level_ = nullptr;
    plat::Label* benefitText_ = nullptr;
    plat::Node* ring_ = nullptr;
    plat::Node* equipped_ = nullptr;
    plat::Node* new_ = nullptr;
    std::vector<plat::ui::Button*> buttons_;
    std::vector<plat::ui::ImageView*> icons_;
    std::vector<bool> flags_;
    bool gray_ = false;
};

class ScienceCardPokedex : public ScienceCard {
public:
    friend plat::NodeMaker;
    static std::shared_ptr<ScienceCardPokedex> create(const PokedexRecord& record);
    void refreshData(const PokedexRecord& record);
    bool gray() const { return gray_; }

private:
    ScienceCardPokedex() = default;
    bool gray_ = false;
};

class ScienceCardClickSelect : public ScienceCard {
public:
    friend plat::NodeMaker;
    static std::shared_ptr<ScienceCardClickSelect> create(const SelectRecordPtr& record);
    void refreshData(const SelectRecordPtr& record);
    // Toggles as a tap would, without asking the owner.
    void setSelected();
    const SelectRecordPtr& record() const { return record_; }
    plat::Node* tick() const { return tick_; }
    plat::ui::Button* magnifier() const { return magnifier_; }
    // A tap on the cell (the rules of its record).
    void tapCell();

private:
    ScienceCardClickSelect() = default;
    SelectRecordPtr record_;
    std::function<bool(ScienceCardClickSelect&)> checkMostCardNum_;
    std::function<void(ScienceCardClickSelect&)> selectCheck_;
    std::function<void()> callback_;
    bool replace_ = false;
    plat::Node* tick_ = nullptr;
    plat::ui::Button* magnifier_ = nullptr;
};

}  // namespace varo

#pragma once
// The secretary: the guide character offers four topics of six questions;
// a question starts its short guide. Its help button switches the main
// screen's secretary button on and off for the player. A full-screen layer
// over the running scene (not a screen of the stack).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Node.h"

namespace varo {

class UIPushButton;

class SecretaryController : public plat::Node {
    friend plat::NodeMaker;

public:
    using Ptr = std::shared_ptr<SecretaryController>;
    static constexpr int kTopics = 4;
    static constexpr int kQuestions = 6;
    static constexpr float kPromptWidth = 420;
    static constexpr float kButtonScale = 0.9f;
    // isSuper: the growth-plan offer is open to the player (else its
    // question, the sixth of topic 2, is disabled).
    static Ptr create(bool isSuper);

    // The settings key of the player's switch ("on" or "off").
    static std::string settingKey();
    // The topic whose questions show; none on the topic list.
    std::optional<int> shownTopic() const { return btnId_; }
    // The buttons shown: topics or the shown topic's questions, in order.
    const std::vector<UIPushButton*>& buttons() const { return buttons_; }
    UIPushButton* helpButton() const { return help_; }

    void showTopic(int topic);
    void askQuestion(int question);
    void helpTap();
    void close();

    explicit SecretaryController(bool isSuper);

private:
    void init();
    void fillButtons(const std::vector<std::string>& keys, const std::vector<bool>& enabled,
                     const std::function<void(int)>& tap);

    bool isSuper_ = false;
    std::optional<int> btnId_;
    plat::Node* panel_ = nullptr;
    plat::Node* title_ = nullptr;
    std::vector<UIPushButton*> buttons_;
    UIPushButton* help_ = nullptr;
};

}  // namespace varo

/*
 * Shows a speech bubble that grows from nothing and then types its text word by word. A call to
 * show scales the bubble up, and the end of that growth starts a repeating timer that adds one
 * word per step until the words run out. Hiding stops the timer, empties the label and scales the
 * bubble back to zero, after which it can be shown and typed afresh. Two flags steer this: shown_
 * bars a second typing, typed_ opens the way for updateStr.
 */
#include "app/views/city/widgets/ChatPopLayer.h"

#include "platform/core/WeakCallback.h"
#include "platform/engine/ActionManager.h"

namespace varo {

namespace {
// Growing and shrinking share this tag, so starting either one stops the other.
constexpr int kScaleActionTag = 7301;

// Split at every single space: two in a row give an empty word.
std::vector<std::string> splitWords(const std::string& text) {
    // "a  b" with two spaces gives "a", an empty word and "b"; an empty text gives one empty word.
    std::vector<std::string> words;
    size_t start = 0;
    for (;;) {
        const size_t space = text.find(' ', start);
        words.push_back(text.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) break;
        start = space + 1;
    }
    return words;
}
}  // namespace

ChatPopLayer::Ptr ChatPopLayer::create(const std::string& content) {
    return plat::makeNode<ChatPopLayer>(plat::constructWith(content));
}

ChatPopLayer::ChatPopLayer(std::string content) : content_(std::move(content)) {}

void ChatPopLayer::init() {
    setContentSize(kSize);
    setScale(0);
    bg_ = plat::Sprite::create(kBackground, kBackgroundImage);
    bg_->setScale(kBackgroundScale);
    bg_->setAnchorPoint({0, 0.5f});
    bg_->setPosition(0, kSize.height / 2);
    addChild(bg_, 0);
    label_ = plat::Label::createWithSystemFont("", "Arial", kFontSize, {kTextWidth, 0}, plat::TextHAlignment::Center,
                                               plat::TextVAlignment::Center);
    label_->setAnchorPoint({0, 0.5f});
    label_->setPosition(10, kSize.height / 2);
    addChild(label_, 1);
    // The bubble's height follows the content given here, once.
    label_->setString(content_);
    // The full text is set just long enough to measure its wrapped height, then cleared so that
    // typing starts from an empty label.
    const float textHeight = label_->getContentSize().height;
    const float bgHeight = bg_->getContentSize().height;
    // Stretches the height alone, leaving 10 over the text: for text 100 high on an image 80 high
    // that is too low, the vertical scale becomes 110 / 80 = 1.375.
    if (bgHeight > 0 && textHeight > bgHeight * kBackgroundScale + 10) bg_->setScaleY((textHeight + 10) / bgHeight);
    label_->setString("");
}

void ChatPopLayer::show(std::optional<std::string> text) {
    if (text) content_ = std::move(*text);
    // A shrink still under way is dropped together with its callback, which then does not run.
    // Growth goes on from the scale reached so far.
    stopActionByTag(kScaleActionTag);
    auto grow = plat::Sequence::create(
        {plat::ScaleTo::create(kGrow, 1), plat::CallFunc::create(plat::weakly(this, &ChatPopLayer::startTyping))});
    grow->setTag(kScaleActionTag);
    runAction(grow);
}

void ChatPopLayer::startTyping() {
    if (shown_) return;  // a typing that runs goes on with its own words
    // Stays set after the last word, so showing a bubble that is already up does not type again
    // until it has been hidden.
    shown_ = true;
    index_ = 0;
    words_ = splitWords(content_);
    timer_ = plat::RepeatForever::create(plat::Sequence::create(
        {plat::DelayTime::create(kWordStep), plat::CallFunc::create(plat::weakly(this, &ChatPopLayer::step))}));
    runAction(timer_);
}

void ChatPopLayer::step() {
    // Counts from 1, and one extra step ends the typing: two words are written at steps 1 and 2,
    // and step 3 stops the timer. Each word brings a space before it, so the typed text starts
    // with one.
    ++index_;
    if (index_ <= words_.size()) {
        label_->setString(label_->getString() + " " + words_[index_ - 1]);
        return;
    }
    stopTyping();
    typed_ = true;
}

void ChatPopLayer::stopTyping() {
    if (!timer_) return;
    // The last step calls this from inside the timer's own action, so a local reference keeps that
    // action alive while it is being removed.
    plat::ActionPtr timer = std::move(timer_);
    timer_.reset();
    plat::ActionManager::shared().removeAction(timer.get());
}

void ChatPopLayer::shrink(std::function<void()> then) {
    stopActionByTag(kScaleActionTag);
    stopTyping();
    label_->setString("");
    shown_ = false;
    typed_ = false;
    std::vector<plat::FinitePtr> parts{plat::ScaleTo::create(kGrow, 0)};
    // Placed after the scaling in the sequence, so the callback runs once the bubble has shrunk to
    // nothing.
    if (then) parts.push_back(plat::CallFunc::create(std::move(then)));
    auto action = plat::Sequence::create(std::move(parts));
    action->setTag(kScaleActionTag);
    runAction(action);
}

void ChatPopLayer::hide() { shrink({}); }

void ChatPopLayer::hideWithCallBack(std::function<void()> callback) { shrink(std::move(callback)); }

void ChatPopLayer::updateStr(const std::string& text) {
    // Until typing has finished the new text is dropped, not kept for later.
    if (!typed_) return;
    content_ = text;
    label_->setString(text);
}

void ChatPopLayer::onCleanup() {
    stopTyping();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo

/*
 * Turns one chat record into a finished bubble and carries out the taps on it. init copies the
 * layout prototype, derives content_ from the line, fills the header and runs one layout method
 * for the content's form, which hides what it has no use for and makes room through grow. The tap
 * methods work later from the same line_ and content_, so both are set before a listener is
 * registered. Translation is a small state machine over showingTranslation_ and requested_, fed by
 * taps and by the chat manager's answer. onCleanup ends the subscriptions that the other methods
 * opened.
 */
#include "app/views/chat/DialogCell.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/ModuleMgr.h"
#include "app/constant/whole/Chat.h"
#include "app/constant/whole/Mail.h"
#include "app/constant/whole/Throne.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/images/UpdateCustomAvatar.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/chat/ChatContent.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/chat/VoicePlayback.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIButton.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
namespace ChatT = WholeDefine::ChatType;
namespace ChatCates = WholeDefine::ChatCate;
constexpr float kNameGap = 4;
constexpr float kVoiceWidth = 485, kVoiceHeight = 122;
// Height of an expression bubble without its image: an image 80 high makes the bubble 88 + 80 =
// 168 high, or 91 + 80 = 171 for the player's own.
constexpr float kExpressionTop = 88, kOwnExpressionTop = 91;
// What the own bubble's text outgrows before the bubble and its background
// grow, and the report button's height over the grown bubble's lower edge.
constexpr float kOwnBubbleRows = 48, kOwnBackgroundRows = 58, kOwnReportRise = 20;
constexpr float kExpressionBk = 71, kOwnExpressionBk = 77;
// flipTo waits kFlipHalf before it changes the text and twice that, 1, before it changes the
// label.
constexpr double kFlipHalf = 0.5, kBubbleTranslateWait = 2;
constexpr double kGreetingWidth = 610, kGreetingFontSize = 20;
// A game notice's text is a dark yellow: the light one faded into the
// bubble's cream (about 1:1), this keeps 4:1 on it.
// The notice's red is a light one: the name stands on the chat's dark ground.
const plat::Color kNoticeName{255, 110, 110}, kNoticeText{140, 105, 0}, kWon{90, 255, 0}, kLost{255, 0, 0};

// Takes text keys, not finished texts; both are translated here.
void chatTip(const std::string& titleKey, const std::string& textKey) {
    Feedback::openWindow(VARO_SCREEN("SimpleTipWindow"),
                         {{"title", i18nText(titleKey)}, {"content", i18nText(textKey)}}, 99);
}
}  // namespace

// The new id and callback are in place before the previous callback runs, so a callback that calls
// mark or last again meets the new state. Moving the old one into a local also keeps it alive
// while it runs. An empty callback is stored as a no-op. The first call returns -1.
int64_t VoiceMarker::mark(int64_t key, std::function<void()> callback) {
    const int64_t before = last_;
    last_ = key;
    auto previous = std::move(callback_);
    callback_ = callback ? std::move(callback) : [] {};
    if (previous) previous();
    return before;
}

std::shared_ptr<DialogOtherCell> DialogOtherCell::create(Params params) {
    return plat::makeNode<DialogOtherCell>(std::move(params));
}

std::shared_ptr<DialogOwnCell> DialogOwnCell::create(Params params) {
    return plat::makeNode<DialogOwnCell>(std::move(params));
}

// Steps build on one another: the widgets must exist before the header and the layouts look them
// up, and content_ must be known before a form is chosen.
void DialogCell::init(Params params) {
    line_ = std::move(params.line);
    marker_ = std::move(params.marker);
    setName(own_ ? "DialogOwnCell" : "DialogOtherCell");
    setSwallowTouches(false);
    // Without a line the cell stays an empty named node; the tap methods test line_ again for this
    // case.
    if (!line_) return;
    // A missing prototype or a failed build leaves root_ null and the store without the layout's
    // widgets, which is why lookups further down are tested before use.
    if (auto loaded = params.widget ? params.widget->build(&widgets_) : std::nullopt) {
        root_ = loaded->root.get();
        // The prototype's size is the starting point that grow adds to. root_ is a bare pointer,
        // and the child list filled on the next line keeps the node alive.
        setContentSize(root_->getContentSize());
        addChild(loaded->root);
    }
    content_ = chatrules::contentOf(line_->content, line_->messageId, own_);
    // A line of another player that came with its translation starts out showing it, so the first
    // tap on the toggle leads back to the original. Own lines start with false.
    showingTranslation_ = !own_ && line_->isTranslate;
    setHeader();
    // Both groups start hidden; layoutVoice and layoutRedPack bring back the one they need.
    for (const char* group : {"panel_playAudio", "panel_redPack"})
        if (auto* n = widgets_.get(group)) n->setVisible(false);
    switch (content_.form) {
        case chatrules::Form::Expression:
            layoutExpression();
            break;
        case chatrules::Form::Voice:
            layoutVoice();
            break;
        case chatrules::Form::RedPack:
        case chatrules::Form::SystemRedPack:
            layoutRedPack();
            break;
        case chatrules::Form::Text:
            layoutText();
            break;
    }
    // The listener holds a bare this, so its subscription must end with the cell; onCleanup sees
    // to that. A tab change leaves the animation alone while a voice is still playing.
    tabNotice_ = mgr<ChatMgr>().addEventListener<ChatMgr::ChatTabNotice>([this] {
        if (!voiceplayback::isPlaying()) voiceplayback::stopAnimation(*this);
    });
}

// ---- the header ----

void DialogCell::setHeader() {
    const ChatRecord& l = *line_;
    const bool system = !own_ && chatrules::isSystemLine(l);
    auto* frame = widgets_.get<plat::ui::Layout>("panel_player_icon");
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon")) {
        auto shared = std::static_pointer_cast<plat::ui::ImageView>(icon->shared_from_this());
        // The king's title is tested first and so wins over the system icon and over the player's
        // own avatar.
        if (l.throneID == WholeDefine::throneDefine::kingTitleId) {
            icon->loadTexture("icon_chat_king.png");
        } else if (system && l.iconID == 777) {
            icon->loadTexture("avatar_777.png");
            icon->setScale(0.7f);
        } else {
            // An own line shows the player's present icon from PlayerMgr, not the one recorded in
            // the line. An icon of 0 or less becomes 5.
            const int64_t iconID = own_ ? (mgr<PlayerMgr>().GetIcon() > 0 ? mgr<PlayerMgr>().GetIcon() : 5) : l.iconID;
            UpdateCustomAvatar::updateIcon(shared, iconID, own_ ? mgr<PlayerMgr>().GetPlayerid() : l.playerID, 90);
        }
    }
    // An own avatar reacts in personal chat alone, because onAvatarTap then opens the card of the
    // receiver, which other channels don't have. System lines have no sender to show.
    const bool tappable = own_ ? l.chatType == ChatT::PERSONAL_CHAT : !system;
    if (frame) {
        frame->setSwallowTouches(false);
        if (tappable)
            functionCommon::registerWidgetTouchEventListener(
                frame, plat::weakly(this, [](DialogCell& self, plat::ui::Widget&) { self.onAvatarTap(); }));
        else
            frame->setTouchEnabled(false);
    }

    auto* vip = widgets_.get<plat::ui::ImageView>("img_vip");
    auto* pos = widgets_.get<plat::ui::ImageView>("img_pos");
    auto* name = widgets_.get<plat::ui::Text>("lab_name");
    // The name line is laid out as a whole, so if one of the three widgets is missing, the name
    // isn't set either.
    if (!vip || !pos || !name) return;
    // The badge needs an active VIP and a line that is not a system line; own personal lines go
    // without it.
    const bool vipShown = !system && l.vipActivation == 1 && !(own_ && l.chatType == ChatT::PERSONAL_CHAT);
    vip->setVisible(vipShown);
    if (vipShown) vip->loadTexture("vip_num" + std::to_string(l.vipLevel) + ".png");
    // An empty rank means no mark: outside alliance chat, on system lines, and where rankImage has
    // no picture for the post.
    const std::string rank = !system && l.chatType == ChatT::UNION_CHAT ? chatrules::rankImage(l.alliancePost) : "";
    pos->setVisible(!rank.empty());
    if (!rank.empty()) pos->loadTexture(rank);
    name->setString(nameText());
    if (l.messageId == ChatCates::Chat_Notice && system) name->setTextColor(kNoticeName);

    // The name line: VIP badge, rank mark, name; the own bubble's from the
    // right edge of the bubble, an other's from the left (in Arabic, a VIP
    // line of the kingdom or a personal line shows the name first).
    const float y = name->getPositionY();
    const bool arabicVipAfter =
        !own_ && functionCommon::isArabLanguageVersion() && vipShown && l.chatType != ChatT::UNION_CHAT;
    std::vector<plat::Node*> order;
    if (arabicVipAfter) {
        order = {name, vip};
    } else {
        if (vipShown) order.push_back(vip);
        if (pos->isVisible()) order.push_back(pos);
        order.push_back(name);
    }
    // Own parts are anchored at their right edge and placed leftwards from 530. With a badge 40
    // wide after scaling, the next part ends at 530 - 40 - 4 = 486.
    if (own_) {
        float x = 530;
        for (plat::Node* n : order) {
            const float w = n->getContentSize().width * n->getScaleX();
            n->setAnchorPoint({1, 0.5f});
            n->setPosition(x, y);
            x -= w + kNameGap;
        }
    } else {
        // Mirrors the own case: left anchors, going right from 118, so after a badge 40 wide the
        // next part starts at 118 + 40 + 4 = 162.
        float x = 118;
        for (plat::Node* n : order) {
            const float w = n->getContentSize().width * n->getScaleX();
            n->setAnchorPoint({0, 0.5f});
            n->setPosition(x, y);
            x += w + kNameGap;
        }
    }
}

std::string DialogCell::nameText() const {
    if (!line_) return {};
    return own_ ? chatrules::ownName(*line_, mgr<PlayerMgr>().GetName()) : chatrules::otherName(*line_);
}

// Reads the widget rather than the line, so during a flip it still gives the old text until the
// half-way point.
std::string DialogCell::shownText() const {
    auto* text = widgets_.get<plat::ui::Text>("lab_content");
    return text ? text->getString() : std::string();
}

// ---- the forms ----

void DialogCell::grow(float by, std::optional<float> backgroundBy) {
    // Neither shrinks: a text a little taller than the own layout's rows may
    // grow the background alone.
    by = std::max(by, 0.f);
    // Without a value of its own the background follows the bubble's growth, which is already
    // clamped to 0 here.
    const float background = std::max(backgroundBy.value_or(by), 0.f);
    // When neither part grows, or nothing was loaded, sizes and positions stay as the prototype
    // has them.
    if ((by == 0 && background == 0) || !root_) return;
    if (auto* bk = widgets_.get("img_bk")) {
        bk->setContentSize({bk->getContentSize().width, bk->getContentSize().height + background});
    }
    const plat::Size size = getContentSize();
    // The cell and its loaded root must keep the same size, since children are placed in the root
    // but callers measure the cell.
    setContentSize({size.width, size.height + by});
    root_->setContentSize(getContentSize());
    // The header hangs from the bubble's top edge and the texts from the
    // background's: each moves up with the edge it hangs from.
    const auto raise = [this](const char* hung, float dy) {
        // Positions count from the bottom edge, so a taller bubble would leave the hung widgets
        // behind by exactly the amount it grew.
        if (auto* n = widgets_.get(hung)) n->setPosition(n->getPositionX(), n->getPositionY() + dy);
    };
    raise("panel_temp", by);
    for (const char* hung : {"lab_content", "lab_content2"}) raise(hung, background);
}

void DialogCell::layoutText() {
    const ChatRecord& l = *line_;
    auto* text = widgets_.get<plat::ui::Text>("lab_content");
    auto* back = widgets_.get<plat::ui::Text>("lab_content2");
    auto* button = widgets_.get<UIButton>("btn_translate");
    auto* label = widgets_.get<plat::ui::Text>("lab_origial");
    // The four widgets are needed together; if one is missing, the text stays as the prototype has
    // it and no tap is registered.
    if (!text || !back || !button || !label) return;
    const bool system = !own_ && chatrules::isSystemLine(l);
    const bool report = l.messageId == ChatCates::Chat_AllianceMember_ShareMail;
    const bool horn = l.messageId == ChatCates::Chat_AllianceHornMarquee;
    const float width = own_ ? kOwnTextWidth : kTextWidth;
    const bool arabic = functionCommon::isArabLanguageVersion();
    // The width must be set before the strings, because the heights measured below depend on where
    // the text wraps.
    for (auto* t : {text, back}) {
        t->setTextAreaSize({width, 0});
        t->setTextHorizontalAlignment(arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
    }
    text->setString(content_.text);
    float h = text->getContentSize().height;
    // The second text is never shown; it measures the original. The bubble is sized for the taller
    // of original and translation, as flipTo swaps the string without resizing anything.
    if (!own_ && l.isTranslate && !l.original.empty()) {
        back->setString(l.original);
        h = std::max(h, back->getContentSize().height);
    }
    back->setVisible(false);
    if (system && l.messageId == ChatCates::Chat_Notice) text->setTextColor(kNoticeText);
    if (report) {
        // The share is parsed from the original where there is one, so a translated line is still
        // read in its untranslated form. Its result counts when the record's table has no third
        // field; a third field that is no number gives 0.
        const auto shared = chatcontent::sharedReportOf(l.original.empty() ? l.content : l.original);
        const int64_t result = l.table_content.size() > 2 ? chatcontent::strictNumber(l.table_content[2]).value_or(0)
                                                          : (shared ? shared->result : 0);
        const bool won = result == WholeDefine::winOrFail::attack_win || result == WholeDefine::winOrFail::defend_win;
        text->setTextColor(won ? kWon : kLost);
    }

    // The own layout holds two rows, a shared report's a little less.
    const float c = own_ && report ? 20 : 0;
    if (own_) {
        // Plain text 56 high still fits, as 56 - 28 is not above 28. At 84 the bubble grows by 84
        // - 48 = 36 and the background by 84 - 58 = 26. A report 40 high passes the test through
        // its extra 20: the bubble's share, 40 - 48, is clamped to 0 and the background grows by
        // 40 - 58 + 20 = 2.
        if (h - kRowHeight + c > kRowHeight) {
            grow(h - kOwnBubbleRows, h - kOwnBackgroundRows + c);
            if (report) button->setPosition(button->getPositionX(), kOwnReportRise);
        }
    } else if (h - kRowHeight > 0) {
        // One row is already in the layout: a text 84 high adds 84 - 28 = 56 to bubble and
        // background alike.
        grow(h - kRowHeight);
    }

    // The toggle, or the report's telescope; none on system lines.
    const bool toggle = !own_ && !system && !report;
    label->setVisible(toggle);
    // One button serves two purposes: it opens the report on a shared report and flips the
    // translation on other players' lines.
    button->setVisible(toggle || report);
    if (report) {
        button->setScale(0.7f);
        functionCommon::registerButtonEvent(
            button, plat::weakly(this, [](DialogCell& self, UIButton&) { self.onReportTap(); }));
    } else if (toggle) {
        // The label names what the next tap will bring, not what is on show.
        label->setString(i18nText(showingTranslation_ ? "origial_language" : "search_translate"));
        functionCommon::registerButtonEvent(
            button, plat::weakly(this, [](DialogCell& self, UIButton&) { self.onTranslateTap(); }));
    }
    // The text itself becomes the tap target, so a horn line can keep its translate toggle next to
    // it.
    if (horn) {
        text->setTouchEnabled(true);
        text->setSwallowTouches(false);
        functionCommon::registerWidgetTouchEventListener(
            text, plat::weakly(this, [](DialogCell& self, plat::ui::Widget&) { self.onHornTap(); }));
    }
}

void DialogCell::layoutExpression() {
    for (const char* hidden : {"lab_content", "lab_content2", "btn_translate", "lab_origial"})
        if (auto* n = widgets_.get(hidden)) n->setVisible(false);
    auto image = plat::ui::ImageView::create();
    image->loadTexture(chatcontent::expressionStill(content_.expression));
    image->setName("img_expression");
    const plat::Size s = image->getContentSize();
    // An image that reports no height is taken as 80 high, so the bubble still gets a usable size.
    const float imageH = s.height > 0 ? s.height : 80;
    auto* text = widgets_.get<plat::ui::Text>("lab_content");
    const float x = text ? text->getPositionX() : 130;
    // Must come before grow, which adds the bubble's growth to the height set here. An image 80
    // high gives a base of 71 + 80 - 60 = 91, or 97 for the own bubble.
    if (auto* bk = widgets_.get("img_bk"))
        bk->setContentSize({bk->getContentSize().width, (own_ ? kOwnExpressionBk : kExpressionBk) + imageH - 60});
    const float height = (own_ ? kOwnExpressionTop : kExpressionTop) + imageH;
    grow(height - getContentSize().height);
    // The image hangs 48 below the top edge, so its position is taken after grow has settled the
    // height. In the own bubble its right edge lies one text width to the right of the text's x,
    // otherwise its left edge stands at that x.
    if (own_) {
        image->setAnchorPoint({1, 1});
        image->setPosition(x + kOwnTextWidth, getContentSize().height - 48);
    } else {
        image->setAnchorPoint({0, 1});
        image->setPosition(x, getContentSize().height - 48);
    }
    if (root_) root_->addChild(image, 2);
}

void DialogCell::layoutVoice() {
    for (const char* hidden : {"lab_content", "lab_content2", "btn_translate", "lab_origial"})
        if (auto* n = widgets_.get(hidden)) n->setVisible(false);
    // The base is 485 - 15 = 470 wide and 122 - 22 = 100 high. The call below then brings the cell
    // to at least 142 and adds the same amount to the background.
    if (auto* bk = widgets_.get("img_bk")) bk->setContentSize({kVoiceWidth - 15, kVoiceHeight - 22});
    grow(kVoiceHeight + 20 - getContentSize().height);
    if (auto* group = widgets_.get("panel_playAudio")) group->setVisible(true);
    if (auto* time = widgets_.get<plat::ui::Text>("lab_time"))
        time->setString(std::to_string(content_.voiceSeconds) + "s");
    // Another player's line names a file this client fetches and keeps.
    canPlay_ = own_ || chatrules::safeVoiceName(content_.voiceFile);
    if (!canPlay_)
        plat::logWarnf("DialogOtherCell: the voice line {} names no plain file name; not offered",
                       line_ ? line_->identify : 0);
    if (auto* play = widgets_.get<UIButton>("btn_downLoad")) {
        // A refused file name hides the button; canPlay_ also stops onPlayTap when it is called
        // directly.
        play->setVisible(canPlay_);
        if (canPlay_)
            functionCommon::registerButtonEvent(
                play, plat::weakly(this, [](DialogCell& self, UIButton&) { self.onPlayTap(); }));
    }
}

void DialogCell::layoutRedPack() {
    for (const char* hidden : {"lab_content", "lab_content2", "btn_translate", "lab_origial"})
        if (auto* n = widgets_.get(hidden)) n->setVisible(false);
    if (auto* group = widgets_.get("panel_redPack")) group->setVisible(true);
    auto* greeting = widgets_.get<plat::ui::Text>("lab_getRedPack");
    if (greeting) {
        // A long greeting is cut to one wide line first, then shrinks and wraps.
        const std::string shown =
            content_.text.empty()
                ? i18nText("get_redPack_desc")
                : functionCommon::convertOmissionText(kGreetingWidth, content_.text, kGreetingFontSize).text;
        greeting->setString(shown);
        // The width is measured anew after each step. A greeting 320 wide gets the smaller font,
        // and it wraps only if it is still wider than 337 afterwards.
        if (greeting->getContentSize().width > 310) greeting->setFontSize(18);
        if (greeting->getContentSize().width > 337) {
            greeting->setTextAreaSize({350, 0});
            if (functionCommon::isArabLanguageVersion())
                greeting->setTextHorizontalAlignment(plat::TextHAlignment::Right);
        }
        // The narrower area replaces the one set above, and this form alone makes the bubble
        // taller: wrapped text 50 high adds 50 - 29 = 21.
        if (content_.form == chatrules::Form::SystemRedPack) {
            greeting->setTextAreaSize({260, 0});
            const float h = greeting->getContentSize().height;
            if (h > 29) grow(h - 29);
        }
    }
    if (auto* rob = widgets_.get<UIButton>("btn_redPack"))
        functionCommon::registerButtonEvent(
            rob, plat::weakly(this, [](DialogCell& self, UIButton&) { self.onRedPackTap(); }));
}

// ---- the taps ----

void DialogCell::onTranslateTap() {
    if (!line_) return;
    // Going back needs no request, so it also works while an answer is awaited; the request goes
    // on.
    if (showingTranslation_) {
        showingTranslation_ = false;
        flipTo(line_->original.empty() ? line_->content : line_->original, "search_translate");
        return;
    }
    showingTranslation_ = true;
    if (line_->isTranslate) {
        flipTo(line_->content, "origial_language");
        return;
    }
    // Tapping back and forth during the wait ends here with showingTranslation_ true again, so the
    // answer flips the text when it comes.
    if (requested_) return;  // an answer is on its way
    requested_ = true;
    // Listening starts before the request goes out, so that an answer given during the call is not
    // missed. After a failed answer the subscription is still active, and the test keeps a retry
    // from adding a second one.
    if (!translated_.active())
        translated_ = mgr<ChatMgr>().addEventListener(
            [this](const ChatMgr::ChatTranslateRefresh& e) { onTranslated(e.identify, e.failed); });
    WaitingView::startWaiting(widgets_.get("btn_translate"), kBubbleTranslateWait);
    mgr<ChatMgr>().requestTranslate(line_);
}

void DialogCell::onTranslated(int64_t identify, bool failed) {
    // The event goes to every listening bubble, so answers for other lines are dropped here.
    if (!line_ || identify != line_->identify) return;
    requested_ = false;
    WaitingView::stopWaiting();
    if (failed) {
        // Nothing came: the bubble shows the line as it came, and the next
        // tap asks again.
        showingTranslation_ = false;
        return;
    }
    // The translation has come and this line needs no further answer. If the player has gone back
    // to the original meanwhile, the text stays as it is.
    translated_.cancel();
    if (showingTranslation_) flipTo(line_->content, "origial_language");
}

void DialogCell::flipTo(const std::string& text, const std::string& label) {
    if (!widgets_.get<plat::ui::Text>("lab_content")) return;
    // The card turn: the text changes at its half-way point, the label at
    // its end; a next turn starts where this one ended.
    flipAngle_ = std::fmod(flipAngle_ + 180, 360);
    // Text and label are captured by value, because the caller's strings may change or be gone
    // when the delayed calls run.
    auto self = plat::weakly(this, [text](DialogCell& cell) {
        if (auto* f = cell.widgets_.get<plat::ui::Text>("lab_content")) f->setString(text);
    });
    auto end = plat::weakly(this, [label](DialogCell& cell) {
        if (auto* l = cell.widgets_.get<plat::ui::Text>("lab_origial")) l->setString(i18nText(label));
    });
    flip_ = scheduleOnce([self] { self(); }, kFlipHalf);
    flipEnd_ = scheduleOnce([end] { end(); }, 2 * kFlipHalf);
}

void DialogCell::onRedPackTap() {
    if (!line_) return;
    const bool system = content_.form == chatrules::Form::SystemRedPack;
    // In an invaded kingdom a system pack in another's bubble can still be taken; players' packs
    // and own bubbles get the tip.
    if (mgr<PlayerMgr>().isinvadeKingdom() && (own_ || !system)) {
        chatTip("tip_default_title", "tip_errdefine_100204");
        return;
    }
    // The server answers with the share (the chat screen opens its window)
    // or with the empty-pack window.
    const std::string& text = content_.redPackID;
    int64_t id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole string must be a positive number: "12a" stops before its end, "0" and "-5" fail
    // the last test, and a number too large for 64 bits sets ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || id <= 0) {
        plat::logWarnf("DialogCell: the red-pack line names no pack id (\"{}\")", content_.redPackID);
        return;
    }
    mgr<RouletteMgr>().getRobRedBack(id);
}

void DialogCell::onReportTap() {
    if (!line_) return;
    const auto& f = line_->table_content;
    if (f.size() < 2) return;
    // Another player's report is requested with the two fields of the share, whereas the player's
    // own is looked up in the mailbox by the second field.
    if (!own_) {
        mgr<MailMgr>().getSharedMail(f[1], f[0]);
        return;
    }
    const auto id = chatcontent::strictNumber(f[1]);
    // A field that is no number ends in the same tip as a deleted mail.
    if (!id || !mgr<MailMgr>().GetMailItem(*id)) {
        // The report has left the mailbox since it was shared.
        chatTip("tip_default_title", "chat_report_gone");
        return;
    }
    ScreenRegistry::global().open(kReportScreen, {{"mailID", *id}, {"isShared", true}});
}

void DialogCell::onHornTap() {
    if (!line_) return;
    // A player without an alliance applies to the one named in the line; a member just gets a
    // notice.
    if (mgr<AllianceBaseMgr>().GetAllianceID() <= 0) {
        mgr<AllianceBaseMgr>().ApplyAlliance(line_->allianceID);
        return;
    }
    Feedback::openWindow(VARO_SCREEN("WindowWithALabel"),
                         {{"title", i18nText("tip_default_title")}, {"content", i18nText("Horn_Legion")}}, 99);
}

void DialogCell::onAvatarTap() {
    if (!line_) return;
    // An own line's card is the receiver's, matching the personal-chat condition in setHeader; a
    // missing receiver is passed as 0.
    if (own_)
        ScreenRegistry::global().open(
            kPlayerCard, {{"oplayerID", line_->receiver.value_or(0)}, {"oplayeName", line_->receiverName}});
    else
        ScreenRegistry::global().open(kPlayerCard, {{"oplayerID", line_->playerID}, {"oplayeName", line_->name}});
}

void DialogCell::onPlayTap() {
    if (!line_ || !canPlay_) return;
    voiceplayback::playAudioCallBack(*this, content_.voiceFile, content_.voiceSeconds, line_->identify, marker_, own_);
}

void DialogCell::onCleanup() {
    // The tab and translation listeners hold a bare this, so they are cancelled before the base
    // class cleans up.
    tabNotice_.cancel();
    translated_.cancel();
    flip_.cancel();
    flipEnd_.cancel();
    voiceplayback::forget(*this);
    plat::ui::Layout::onCleanup();
}

}  // namespace varo

/*
 * Builds the blocks that head a mail's detail list, and the list itself. Each block loads its
 * layout into a widget store, writes its texts, then places what the layout lacks. The head
 * block's steps depend on their order: the texts go in first, because the link's place and the
 * growth of the block are measured from them. A captured or fled hero's name comes later, by an
 * event that must match the stored mail before it replaces the body text.
 */
#include "app/views/mail/MailBodies.h"

#include <algorithm>

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/constant/whole/Mail.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/launcher/Launcher.h"
#include "app/launcher/LauncherCore.h"
#include "app/models/gViewEvent.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/mail/MailItem.h"
#include "app/models/mail/MailMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/mail/MailRules.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "app/widgets/list/UIListView.h"
#include "platform/bridge/LauncherBridge.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
namespace MT = WholeDefine::MessageType;
constexpr float kAvatarClipWidth = 158, kAvatarClipHeight = 191, kAvatarClipRise = 20;
constexpr float kLinkFontSize = 23, kLinkWidth = 460;
constexpr plat::Color kLemon{255, 216, 0, 255};

// The hosts the channel record names: only these may serve a download.
std::vector<std::string> channelHosts() {
    const Launcher& l = Launcher::current();
    std::vector<std::string> hosts;
    // Addresses that yield no host are skipped, so an unset one adds no empty entry. DefaultDomain
    // is added as it stands, without going through hostOf, and repeated hosts are kept.
    for (const std::string* url :
         {&l.downloadUrl, &l.updateUrl, &l.updateUrl_reserve, &l.versionUrl, &l.versionUrl_reser})
        if (auto h = plat::bridge::hostOf(*url); !h.empty()) hosts.push_back(h);
    if (!l.DefaultDomain.empty()) hosts.push_back(l.DefaultDomain);
    return hosts;
}
}  // namespace

namespace mailview {
std::shared_ptr<UIListView> addScreenList(plat::Node& screen, float topRoom, const char* name) {
    const plat::Size win = plat::Director::shared().getWinSize();
    screen.setContentSize(win);
    factory::ListParams p;
    // The room is cut from the top because y counts from the bottom: a window 1136 high with
    // topRoom 100 gives a list from 0 to 1036.
    p.viewRect = plat::Rect(0, 0, win.width, win.height - topRoom);
    auto list = factory::newListView(p);
    list->setName(name);
    screen.addChild(list, 1);
    return list;
}

// The caption must already hold its final text, since its scaled width decides the place. A
// caption at x 100 with anchor 0 and width 80 ends at 180, so the value starts at 194. In Arabic,
// one at x 500 with anchor 1 ends at 420 and the value's right edge stands at 406. The value keeps
// its height and vertical anchor.
void placeAfterCaption(const plat::ui::Text& caption, plat::ui::Text& value) {
    constexpr float kGap = 14;
    const bool arabic = functionCommon::isArabLanguageVersion();
    const float width = caption.getContentSize().width * caption.getScaleX();
    const float end = arabic ? caption.getPositionX() - width * caption.getAnchorPoint().x
                             : caption.getPositionX() + width * (1 - caption.getAnchorPoint().x);
    value.setAnchorPoint({arabic ? 1.0f : 0.0f, value.getAnchorPoint().y});
    value.setPosition(arabic ? end - kGap : end + kGap, value.getPositionY());
}
}  // namespace mailview

// ---- the head block ----

std::shared_ptr<MailMessageLayere> MailMessageLayere::create(Param param) {
    return plat::makeNode<MailMessageLayere>(std::move(param));
}

void MailMessageLayere::init(Param param) {
    setName("MailMessageLayere");
    // Without an id the block shows just the given title and content: no link is added and no hero
    // name is asked for.
    mailID_ = param.otherData;
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    setContentSize(loaded->root->getContentSize());
    addChild(loaded->root);
    // Made transparent, as the portrait is drawn by the clipped sprite below instead.
    if (auto* head = widgets_.get("img_head")) head->setOpacity(0);
    if (auto* frame = widgets_.get("img_bg"); frame && frame->getParent()) {
        // The sender's picture fills the frame: its base stands kAvatarClipRise
        // below the clip, which lies centred on the frame, and it is scaled to
        // cover the clip whatever the picture's own size.
        auto clip = plat::ClippingRectangleNode::create(
            plat::Rect(-kAvatarClipWidth / 2, kAvatarClipRise, kAvatarClipWidth, kAvatarClipHeight));
        clip->setName("clip_avatar");
        auto avatar = plat::Sprite::create(PlayerLT::GetIcon(kSystemAvatar), {kAvatarClipWidth, kAvatarClipHeight});
        avatar->setName("img_avatar");
        const plat::Size own = avatar->getContentSize();
        // The larger ratio wins, so both directions are covered: a 100 x 100 picture gives 1.58
        // and 2.11 and is scaled by 2.11. An empty size would divide by zero and keeps its scale.
        if (own.width > 0 && own.height > 0)
            avatar->setScale(
                std::max(kAvatarClipWidth / own.width, (kAvatarClipRise + kAvatarClipHeight) / own.height));
        // Anchored at the middle of its base, the picture scales upwards and evenly to both sides
        // from the clip's origin.
        avatar->setAnchorPoint({0.5f, 0});
        clip->addChild(avatar);
        const plat::Size box = frame->getContentSize();
        const plat::Vec2 anchor = frame->getAnchorPoint();
        // The frame's position refers to its anchor, so the way to its middle is added: at x 10
        // with anchor 0, width 200 and scale 1 the centre is 110.
        const float centreX = frame->getPositionX() + (0.5f - anchor.x) * box.width * frame->getScaleX();
        const float centreY = frame->getPositionY() + (0.5f - anchor.y) * box.height * frame->getScaleY();
        // The clip's window runs from y 20 to 211 in its own space, with its middle at 115.5. The
        // node is therefore set that far below the frame's centre.
        clip->setPosition(centreX, centreY - kAvatarClipRise - kAvatarClipHeight / 2);
        // Under the frame, whose rim edges the picture.
        frame->getParent()->addChild(clip, frame->getLocalZOrder() - 1);
    }
    setText(widgets_, "lab_tittle", param.title);
    setText(widgets_, "lab_content", param.content);
    float linkHeight = 0;
    std::shared_ptr<MailItem> mail = mailID_ ? mgr<MailMgr>().storedMail(*mailID_) : nullptr;
    // Has to follow the content text, as the link is hung below the body's measured height. A
    // notice of a version that is not newer than the running one gets no link.
    if (mail && mail->messageType_ == MT::MAIL_VERSION &&
        mailrules::versionIsNewer(mail->version_.version, launcher::getAppVersionCode()))
        linkHeight = addVersionLink(*mailID_);
    auto* body = widgets_.get<plat::ui::Text>("lab_content");
    // A title of two lines pushes the text down by the second.
    float titleExtra = 0;
    if (auto* title = widgets_.get<plat::ui::Text>("lab_tittle"); title && body) {
        // A title 80 high is 40 over one line and moves the body down by 40. A shorter title
        // leaves it in place.
        const float over = title->getContentSize().height - kTitleLine;
        if (over > 0) {
            titleExtra = over;
            body->setPosition(body->getPositionX(), body->getPositionY() - over);
        }
    }
    // The layout already has room for one body line of kLineHeight: a body 180 high with no link
    // and a one-line title needs 120 more. Zero or less leaves the layout's size alone, so the
    // block grows but does not shrink.
    const float extra = (body ? body->getContentSize().height : 0) - kLineHeight + linkHeight + titleExtra;
    if (extra > 0) {
        grown_ = extra;
        const plat::Size size = getContentSize();
        if (auto* bk = widgets_.get("img_bk")) {
            // Hung by its top edge at the block's new top, the background takes the extra height
            // downwards.
            bk->setAnchorPoint({0.5f, 1});
            bk->setPosition(size.width / 2, size.height + extra);
            bk->setContentSize({bk->getContentSize().width, bk->getContentSize().height + extra});
        }
        // The origin is at the bottom, so the panel is raised by the growth to keep its distance
        // from the top.
        if (auto* panel = widgets_.get("panl_content"))
            panel->setPosition(panel->getPositionX(), panel->getPositionY() + extra);
        setContentSize({size.width, size.height + extra});
        // The root follows the block's own size, so that both report the same height.
        loaded->root->setContentSize(getContentSize());
    }
    if (mail && (mail->messageType_ == MT::MAIL_HERO_CAPTURED || mail->messageType_ == MT::MAIL_HERO_FLEE))
        listenForHeroName(*mailID_);
}

// Returns the height taken by the link and its button together, which init adds to the growth, or
// 0 when nothing was added.
float MailMessageLayere::addVersionLink(int64_t mailID) {
    auto mail = mgr<MailMgr>().storedMail(mailID);
    auto* body = widgets_.get<plat::ui::Text>("lab_content");
    if (!mail || !body || !body->getParent()) return 0;
    const std::string& platform = Launcher::current().platform;
    // Stays empty on other platforms, where openLink then returns at once.
    link_ = platform == "ios"       ? mail->version_.iosDownloadLink
            : platform == "android" ? mail->version_.androidDownloadLink
                                    : std::string();
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto label = plat::ui::Text::create(link_, "", kLinkFontSize);
    label->setName("lab_link");
    label->setTextAreaSize({kLinkWidth, 0});
    label->setTextHorizontalAlignment(arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
    label->setAnchorPoint(body->getAnchorPoint());
    // With the body anchored at its top, this is its lower edge: a body at y 300 and 120 high puts
    // the link at 180.
    label->setPosition(body->getPositionX(), body->getPositionY() - body->getContentSize().height);
    label->setTouchEnabled(true);
    // Bound weakly, since the label ends up inside this block and a strong hold would keep the two
    // alive through each other.
    functionCommon::registerWidgetTouchEventListener(
        label.get(), plat::weakly(this, [](MailMessageLayere& self, plat::ui::Widget&) { self.openLink(); }));
    body->getParent()->addChild(label);

    factory::ButtonParams p;
    p.normal = p.pressed = p.disabled = "#button_confirm_normal_1.png";
    p.text = i18nText("btn_title_goto");
    auto button = factory::newButton(p);
    button->setName("btn_goto");
    const float half = button->getContentSize().width / 2;
    const float linkH = label->getContentSize().height;
    // The button's outer edge is fixed and its width grows inwards. For a label at x 30 and a
    // button 160 wide the centre is 428 and the right edge 508. In Arabic a label at x 600 gives a
    // centre of 232 and a left edge of 152.
    button->setPosition(arabic ? label->getPositionX() - 540 + half + 92 : label->getPositionX() + 540 - half - 62,
                        label->getPositionY() - linkH - button->getContentSize().height / 2);
    button->onButtonClicked(plat::weakly(this, [](MailMessageLayere& self, ButtonEvent&) { self.openLink(); }));
    linkButton_ = button.get();
    body->getParent()->addChild(button);
    return linkH + button->getContentSize().height;
}

void MailMessageLayere::openLink() {
    if (link_.empty()) return;
    // The link came with the mail, so it is checked against the channel's hosts, and what the
    // check returns is opened rather than link_ itself. A refusal logs the host alone, not the
    // whole link.
    auto allowed = mailrules::openableLink(link_, channelHosts());
    if (!allowed) {
        plat::logErrorf(
            "MailMessageLayere: the version link on \"{}\" is not a web address of this channel; not "
            "opened",
            plat::bridge::hostOf(link_));
        return;
    }
    plat::bridge::openUrl(*allowed);
}

void MailMessageLayere::listenForHeroName(int64_t mailID) {
    auto mail = mgr<MailMgr>().storedMail(mailID);
    if (!mail) return;
    const auto ref = mail->objID;
    // Subscribed before the request goes out, so that an answer cannot come ahead of the listener.
    // The lambda holds a plain `this`, which is why onCleanup has to cancel it.
    heroName_ = mgr<HeroMgr>().addEventListener(
        [this](const HeroMgr::OtherNameSuccess& e) { heroNameIn(e.heroName, e.playerID, e.ObjectID); });
    mgr<HeroMgr>().ReqOtherHeroInfo(ref.playerID, ref.ObjectID, ref.PrivateID);
}

void MailMessageLayere::heroNameIn(const std::string& heroName, int64_t playerID, int64_t objectID) {
    if (!mailID_ || heroName.empty()) return;
    auto mail = mgr<MailMgr>().storedMail(*mailID_);
    // The event may answer a request for another hero, so player and object must both match. The
    // mail is looked up again because it may have been deleted since the request.
    if (!mail || playerID != mail->objID.playerID || objectID != mail->objID.ObjectID) return;
    const std::string owner = MailItem::GetPlayerName(mail->objID.playerID);
    std::string text;
    // init listens for captured and fled heroes only, so the other branch means a flight, whose
    // text also names the player in heroRelease_.
    if (mail->messageType_ == MT::MAIL_HERO_CAPTURED)
        text = i18nText("text_emial_hero_captured_details", {{"hero", heroName}, {"pName", owner}});
    else
        text = i18nText(
            "text_email_hero_escape_details",
            {{"pName", owner}, {"hero", heroName}, {"bName", MailItem::GetPlayerName(mail->heroRelease_.playerID)}});
    setText(widgets_, "lab_content", text);
}

void MailMessageLayere::onCleanup() {
    // Cancelled before the base cleans up, so no late answer reaches a block that is being taken
    // down.
    heroName_.cancel();
    plat::ui::Layout::onCleanup();
}

// ---- the ransom block ----

std::shared_ptr<MailBlackmailLayer> MailBlackmailLayer::create(const Param& param) {
    return plat::makeNode<MailBlackmailLayer>(param);
}

// Works from the param alone and looks up no mail, so the caller must pass every value shown.
void MailBlackmailLayer::init(const Param& param) {
    setName("MailBlackmailLayer");
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    setContentSize(loaded->root->getContentSize());
    addChild(loaded->root);
    // A hero without an icon entry falls back to avatar_0.png.
    if (auto* head = widgets_.get<plat::ui::ImageView>("img_command_head"))
        head->loadTexture("avatar_" + std::to_string(DescriptionLT::GetIconID(param.heroID).value_or(0)) + ".png");
    setText(widgets_, "lab_name", param.heroName);
    setText(widgets_, "labe_level", "Lv." + std::to_string(param.heroLv));
    setText(widgets_, "lab_pay_info", i18nText("need_pay_ransom"));
    setText(widgets_, "lab_diamond_num", std::to_string(param.ransom));
    for (const char* name : {"lab_name", "labe_level", "lab_pay_info", "lab_diamond_num"})
        if (auto* t = widgets_.get<plat::ui::Text>(name)) t->setTextColor(kLemon);
    const bool arabic = functionCommon::isArabLanguageVersion();
    // One star per 38 units: the third stands at 18 + 76 = 94, or in Arabic at 182 - 76 = 106,
    // counted from the right. A star count of zero or less adds none.
    if (auto* panel = widgets_.get("panel_star"))
        for (int64_t i = 1; i <= param.star; ++i) {
            auto star = plat::Sprite::create("#star_large.png", {60, 60});
            star->setScale(0.4f);
            const float step = float(i - 1) * 38;
            star->setPosition(arabic ? 182 - step : 18 + step, 20);
            panel->addChild(star);
        }
    // The single stars are left out of this list, as their x was already mirrored when they were
    // placed.
    if (arabic)
        functionCommon::setAraVersionbPosition({{widgets_.get("img_diamond_bg"), "Button"},
                                                {widgets_.get("panel_star"), "Layer"},
                                                {widgets_.get("lab_name"), "Label", true},
                                                {widgets_.get("lab_diamond_num"), "Label", true},
                                                {widgets_.get("lab_pay_info"), "Label", true}});
}

}  // namespace varo

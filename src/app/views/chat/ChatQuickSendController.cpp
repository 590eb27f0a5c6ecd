/*
 * Fills a list with one title row per group of the game help table and opens a group by inserting
 * its phrase rows under the title. loadView has to run first, since it builds both groups_ and
 * list_. After that a touch is routed by data kept in the rows: the row's name carries its kind
 * and group number, and the label's tag carries the index of the bare phrase in phrases_. A chosen
 * phrase leaves through tapPhrase, either as a view event or as a chat message to the target last
 * set with setChannel.
 */
#include "app/views/chat/ChatQuickSendController.h"

#include <cstdlib>

#include "app/ModuleMgr.h"
#include "app/config/multiLanguage/MultiLanguageLogic.h"
#include "app/constant/whole/Chat.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/mail/MailMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/chat/ChatRules.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
struct PhraseTarget {
    int64_t channel = WholeDefine::ChatType::COUNTRY_CHAT;
    int64_t player = 0;
};
// Built on first use and shared by every instance of the screen, so a target set before the screen
// opens is still there when a phrase is tapped, and it stays after the screen pops.
PhraseTarget& phraseTarget() {
    static PhraseTarget t;
    return t;
}
const plat::Color kSoilYellow{243, 157, 34}, kPhraseCyan{77, 246, 240};
constexpr double kRevealSeconds = 0.2;
}  // namespace

void ChatQuickSendController::setChannel(int64_t chatChannel, int64_t playerID) {
    // Both fields are replaced together, so a new channel is never paired with the player of an
    // earlier call.
    phraseTarget() = {chatChannel, playerID};
}
int64_t ChatQuickSendController::targetChannel() { return phraseTarget().channel; }
int64_t ChatQuickSendController::targetPlayer() { return phraseTarget().player; }

std::shared_ptr<ChatQuickSendController> ChatQuickSendController::create(bool handBack) {
    std::shared_ptr<ChatQuickSendController> screen(new ChatQuickSendController());
    screen->setName("ChatQuickSendController");
    screen->handBack_ = handBack;
    return screen;
}

void ChatQuickSendController::translateWidget() { setTitle(i18nText("game_help_word")); }

void ChatQuickSendController::loadView() {
    // A second call would append the groups again and add another list, so a built list ends it
    // here.
    if (list_) return;
    const plat::Record& table = MultiLanguageLogic::getGameHelpText();
    // A table that is not an array leaves the list empty. A group without a content array still
    // gets its title row, and entries that are not strings are skipped.
    if (table.is_array())
        for (const auto& g : table) {
            Group group;
            group.title = plat::textField(g, "title");
            if (auto c = g.find("content"); c != g.end() && c->is_array())
                for (const auto& p : *c)
                    if (p.is_string()) group.content.push_back(p.get<std::string>());
            groups_.push_back(std::move(group));
        }
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    factory::ListParams lp;
    lp.viewRect = plat::Rect(0, 0, win.width, win.height - look::kTitleBarHeight);
    list_ = factory::newListView(lp);
    list_->setName("list_phrases");
    list_->onTouch(plat::weakly(this, [](ChatQuickSendController& self, const ListViewEvent& e) {
        if (e.name != "clicked" || !e.itemPos) return;
        auto* item = self.list_->getItem(*e.itemPos);
        auto* content = item ? item->getContent() : nullptr;
        if (!content) return;
        const std::string& name = content->getName();
        // The group is the number after the last underscore: "phrase_row_12" gives 12. In a name
        // without an underscore, npos + 1 wraps to 0 and the whole name is read; text that is no
        // number then gives 0, which both tap methods refuse.
        const int group = std::atoi(name.c_str() + name.rfind('_') + 1);
        if (name.rfind("phrase_row_", 0) == 0) {
            auto* label = content->getChildByName("lab_phrase");
            // The tag, not the row's place, finds the phrase, because rows are made in a different
            // order from the one they are shown in. A missing label gives -1 and the tap is
            // ignored.
            const int at = label ? label->getTag() : -1;
            if (at >= 0 && at < int(self.phrases_.size())) self.tapPhrase(group, self.phrases_[size_t(at)]);
        } else
            self.tapTitle(group);
    }));
    addChild(list_, 1);
    // Groups count from 1, which leaves 0 free in open_ to mean that no group is open.
    for (int i = 1; i <= int(groups_.size()); ++i) list_->pushBackCustomItem(titleRow(i));
    list_->reload();
}

// The caller must pass a group from 1 to groups_.size(), as the index is not checked here. The
// row's name is read back by the touch handler and by the search in tapTitle, so its form must
// change in all three places together.
plat::Node::Ptr ChatQuickSendController::titleRow(int group) {
    const float width = plat::Director::shared().getWinSize().width;
    auto row = plat::ui::Layout::create();
    row->setName("title_row_" + std::to_string(group));
    row->setContentSize({width, kTitleRowHeight});
    auto strip = plat::ui::ImageView::create();
    strip->loadTexture("number_bk_2_1.png");
    strip->setScale9Enabled(true);
    strip->setContentSize({kTitleStripWidth, kTitleStripHeight});
    strip->setPosition(width / 2, kTitleRowHeight / 2);
    row->addChild(strip);
    auto title = plat::ui::Text::create(groups_[size_t(group - 1)].title, "", 26);
    title->setName("lab_title");
    title->setTextColor(kSoilYellow);
    title->setPosition(width / 2, kTitleRowHeight / 2);
    row->addChild(title, 1);
    return row;
}

// Makes one row and records its phrase as a side effect. The label reads "3.text" for number 3,
// while phrases_ keeps only "text", so the number is not sent along.
plat::Node::Ptr ChatQuickSendController::phraseRow(int group, int number, const std::string& phrase) {
    const float width = plat::Director::shared().getWinSize().width;
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto text = plat::ui::Text::create(std::to_string(number) + "." + phrase, "", 20);
    text->setName("lab_phrase");
    text->setTextColor(kPhraseCyan);
    // The width is fixed and the height left at 0, so the wrapped text decides how tall the row
    // is. This must come before the content height is read for h.
    text->setTextAreaSize({width - 40, 0});
    text->setTextHorizontalAlignment(arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
    const float h = text->getContentSize().height + 30;
    auto row = plat::ui::Layout::create();
    row->setName("phrase_row_" + std::to_string(group));
    row->setContentSize({width, h});
    auto bk = plat::ui::ImageView::create();
    bk->loadTexture("spr9_gray_1.png");
    bk->setScale9Enabled(true);
    bk->setContentSize({width - 20, h - 4});
    bk->setPosition(width / 2, h / 2);
    row->addChild(bk);
    text->setPosition(width / 2, h / 2);
    row->addChild(text, 1);
    // Entries are only ever appended, also when a group is opened again, so the tag of a row made
    // earlier keeps pointing at its phrase. The first row made gets tag 0.
    phrases_.push_back(phrase);
    text->setTag(int(phrases_.size()) - 1);
    return row;
}

// The list owns the rows and inserted_ holds plain pointers to them, so the pointers are dropped
// as soon as the rows are removed. Harmless when nothing is open. It does not lay the list out
// again; tapTitle does that afterwards.
void ChatQuickSendController::closeOpen() {
    for (plat::Node* row : inserted_) list_->removeItem(row);
    inserted_.clear();
    open_ = 0;
}

void ChatQuickSendController::tapTitle(int group) {
    if (group < 1 || group > int(groups_.size()) || !list_) return;
    if (open_ == group) {
        closeOpen();
        list_->resetItemPosition();
        return;
    }
    // The old rows must go before the title is looked up, since they shift every title below them.
    // With group 1 open on three phrases, title 2 is item 5; after closing it is item 2.
    closeOpen();
    // The title's place in the list once the old group is closed.
    int pos = 0;
    for (int i = 1; i <= int(list_->getItems().size()); ++i) {
        auto* content = list_->getItem(i) ? list_->getItem(i)->getContent() : nullptr;
        if (content && content->getName() == "title_row_" + std::to_string(group)) pos = i;
    }
    if (pos == 0) return;
    const float before = list_->getItem(pos)->getPositionY();
    float inserted = 0;
    // Each at the same place under the title: the last ends first.
    const auto& phrases = groups_[size_t(group - 1)].content;
    const auto rows = chatrules::phraseRows(phrases);
    // For rows 1, 2, 3 the inserts run 3, 2, 1, each pushing the earlier ones down, which leaves
    // 1, 2, 3 from the top.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        auto row = phraseRow(group, it->number, it->phrase);
        inserted += row->getContentSize().height;
        inserted_.push_back(row.get());
        list_->insertCustomItem(row, pos + 1);
    }
    open_ = group;
    list_->resetItemPosition();
    // Scrolls when the new rows would push the title below 0. A title at 200 with 350 of rows
    // gives -150 and scrolls by 350; with 150 of rows it gives 50 and the list stays. The first
    // group never scrolls.
    if (group > 1 && before - inserted < 0) list_->scrollTo(0, inserted, kRevealSeconds);
}

// An out-of-range group does nothing and leaves the screen open. In the chat case the player goes
// along only for a personal chat; other channels get no player, whatever the target still holds.
void ChatQuickSendController::tapPhrase(int group, const std::string& phrase) {
    if (group < 1 || group > int(groups_.size())) return;
    if (handBack_)
        gViewEvent().dispatchEvent(ViewEvents::QuickPhraseChosen{groups_[size_t(group - 1)].title, phrase});
    else
        mgr<ChatMgr>().SendChatMsgWithTimeLimit(phraseTarget().channel, phrase,
                                                phraseTarget().channel == WholeDefine::ChatType::PERSONAL_CHAT
                                                    ? std::optional<int64_t>(phraseTarget().player)
                                                    : std::nullopt);
    // The screen pops on both paths, without looking at any outcome of the send.
    if (auto* nav = navigationController()) nav->popViewControllerAnimated();
}

namespace {
// args: {target: "mail"} hands the phrase back to the compose screen.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ChatQuickSendController", ScreenKind::Screen,
    [](const plat::Record& args) {
        // The object test comes first so that the field is only read from an object. Any target
        // other than "mail", or none, means the phrase goes to the chat.
        return ChatQuickSendController::create(args.is_object() && plat::textField(args, "target") == "mail");
    },
    ScreenOptions().demo("{}")};
}  // namespace

}  // namespace varo

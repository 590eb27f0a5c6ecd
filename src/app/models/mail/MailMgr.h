#pragma once
// The mailbox: the player's mails loaded page by page at the start of play,
// kept by type with an index sorted by id and the unread counts kept as
// mails change; new mails pushed by the server; every mail operation
// against the server (send, the king's mail, delete, delete all, mark read,
// collect one or all, a report's battle record, share, a report shared by
// another player) and the translation of a mail's text.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/Manager.h"
#include "app/ScreenName.h"
#include "app/command/mail/MailCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/mail/MailItem.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace varo {

// Held by the registry's shared_ptr, so that a completion held elsewhere
// (a translation) reaches it through plat::weakly.
class MailMgr : public Manager, public WithModuleEvent {
public:
    // ---- module event (addModuleEventListener) ----
    // The mailbox changed. `op` is "ADD" (a pushed mail, one event a mail),
    // "REMOVE" (a delete answered: the removed ids and their type), "CHANGE"
    // (a mail read or collected, with its type and id; after a collect-all
    // without either; after the new-mail count with `newsize`) or
    // "REFRESHLIST" (the last page of a list run is in) or kOlderPage (a
    // page past the held mails is in, ReqOlderMails). Mails let go past the
    // byte bound are told as a "REMOVE" of their type.
    struct MailChanged {
        std::string_view op;
        std::optional<int64_t> mailType;
        std::vector<int64_t> mailID;
        std::optional<int64_t> newsize;
    };

    // ---- named events (addEventListener) ----
    // The attachments of several mails were collected at once.
    struct RefreshMailGift {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_mail_gift;
        int64_t mailType = 0;
    };
    // A battle report's record arrived (or was held already): `sharer` is
    // 0 for a report of the player's own mailbox.
    struct BattleRecordDataBack {
        static constexpr std::string_view name = ViewEventEnum::event_battle_record_data_back;
        int64_t mailID = 0;
        int64_t sharer = 0;
    };
    // A mail's translation arrived (the record holds it).
    struct MailTranslateRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_mail_translate_refresh;
        int64_t mailID = 0;
    };
    // ---- named event (addEventListener) ----
    // The server answered a player's mail or the king's mail (`err`, 0 when
    // sent): the compose screen waits for it.
    struct SendAnswered {
        static constexpr std::string_view name = "MAILMGR_SEND_ANSWERED_EVENT";
        int64_t err = 0;
    };

    static constexpr int64_t kDefaultPageSize = 10;
    // A list run asks for this many pages at most: a server that never
    // sends a short page ends there.
    static constexpr int64_t kMaxPages = 400;
    // The window of a battle report's new-mail banner, opened by name.
    static constexpr DeclaredScreen kBattleBanner = VARO_SCREEN("BattleCoursePopView");
    static constexpr DeclaredScreen kBattleReportScreen = VARO_SCREEN("MailBattleResultController");
    // Battle records are the largest bodies: this many mails keep theirs,
    // the oldest fetched goes first (and is asked again when opened).
    static constexpr size_t kRecordsKept = 8;
    // Reports other players shared are kept for a second look, this many at
    // most: the oldest fetched goes first (and is asked again when opened).
    static constexpr size_t kSharedKept = 8;
    // A server mail's title and text are kept to this many bytes each, as
    // a chat line's are: a mail of a megabyte would be kept, laid out and
    // measured whole by the list and the detail screen.
    static constexpr size_t kTextBytes = 16 * 1024;
    // The mails held are bound by their bytes (each its texts and its
    // record): past it the oldest go, as a chat channel's lines do, and a
    // page past the held mails asks them again (ReqOlderMails).
    static constexpr size_t kMailBytes = 8 * 1024 * 1024;
    static constexpr std::string_view kOlderPage = "OLDERPAGE";

    explicit MailMgr(const plat::Record& properties);

    // Both stores go; the listeners stay (the main scene's badge is not
    // rebuilt at a re-login).
    void Refresh() override;
    void clearData() override;

    // ---- requests ----
    // A list run from `start` (1 when none) in pages of `size` (the last
    // size given; 10 until one is). A run still going ends: its pages that
    // come later are dropped.
    void ReqMailList(std::optional<int64_t> size = std::nullopt, std::optional<int64_t> start = std::nullopt);
    void SendMail(const std::string& title, const std::string& content, const std::vector<int64_t>& receivers);
    void SendBattleMail(const std::string& title, const std::string& content);
    void DeleteMail(const std::vector<int64_t>& mailidlist);
    void DeleteAllMail(int64_t etype);
    void MakeReadMail(const std::vector<int64_t>& mailidlist);
    void GetNewMailSize();
    void GetItemMail(int64_t mailid);
    void GetMailAllReward(int64_t etype);
    // Asks for a report's battle record, of the own mailbox (`sharer` 0) or
    // of a report another player shared. A record held already is told at
    // once by `BattleRecordDataBack` and asked for no more; one asked for
    // and not in yet is not asked twice. False when nothing was sent.
    bool GetMailBattleRecord(int64_t mailid, int64_t sharer = 0);
    // The report of the own mailbox (`sharer` 0 or the player's own id) or
    // a fetched shared one.
    std::shared_ptr<MailItem> reportOf(int64_t sharer, int64_t mailid) const;
    // Mails whose battle records are held, and the requests out.
    size_t recordsHeld() const { return recordsKept_.size(); }
    size_t recordsAsked() const { return recordsAsked_.size(); }
    void ShareMail(int64_t mailid, int64_t isWin, int64_t enemyPlayerID, const std::string& enemyName);
    // A report shared in chat, by the texts the chat line carries; a pair
    // that is not two ids is ignored (logged), never asked for as 0. Only a
    // report asked for here is shown when it comes: one nobody asked for is
    // dropped (logged).
    void getSharedMail(std::string_view mailID, std::string_view playerID);
    // Asks for the mail's text in the interface language; the answer keeps
    // the text as written in `origialContent`. A failure changes nothing.
    void requestTranslate(int64_t mailid);

    // One page of the mails older than those held, when the bound let some
    // go and no list run or such page is out; false when nothing was sent.
    bool ReqOlderMails();
    bool olderOnServer() const { return olderOnServer_; }

    // ---- the store ----
    // The record, composed afresh; null when no type holds it.
    std::shared_ptr<MailItem> GetMailItem(int64_t mailid);
    // The record as stored, not composed (the rows compose what they show).
    std::shared_ptr<MailItem> storedMail(int64_t mailid) const;
    std::optional<int64_t> GetMailType(int64_t mailid) const;
    void RemoveMailItem(int64_t mailid);
    // The ids of a type, oldest first (the newest is at the back).
    const std::vector<int64_t>& mailIds(int64_t mailType) const;
    // Unread mails of a type; of every type for ALL_MAIL.
    int64_t unreadCount(int64_t mailType) const;
    // Mails of a type whose attachments wait; of every type for ALL_MAIL.
    int64_t uncollectedCount(int64_t mailType) const;
    int64_t newsize() const { return newsize_; }
    size_t storedMails() const { return byId_.size(); }
    // The bytes the mails held count against the bound, and the bound
    // (kMailBytes; tests set a smaller one, which applies at once).
    size_t storedBytes() const { return bytes_; }
    static size_t bytesOf(const MailItem& mail);
    void setByteBound(size_t bytes);
    // A shared report already fetched for that sharer.
    std::shared_ptr<MailItem> sharedMail(int64_t sharer, int64_t mailid) const;
    size_t sharedHeld() const { return sharedMailList_.size(); }
    // True while a player's mail or the king's mail awaits its answer.
    bool sendOut() const { return sendsOut_ > 0; }
    // The list run's position and size (tests).
    int64_t tmpstart() const { return tmpstart_; }
    int64_t tmpsize() const { return tmpsize_; }

    // The types the mailbox's tabs list (personal, battle, notice). A mail
    // of another type would count on the bottom bar's badge with no tab to
    // read it in, so the store keeps none: what the tabs show and what the
    // badge counts are one set.
    static bool listedType(int64_t mailType);

    // Stores a mail as a list page or a push does (tests, the bench): false
    // (logged) for a mail of a type no tab lists.
    bool storeMail(const MailCmd::Mail& mail);

    // ---- reply handlers ----
    void ReqMailListRsp(const MailCmd::MailList& reply);
    void NewMailRsp(const MailCmd::MailList& push);

private:
    struct Counts {
        int64_t unread = 0;
        int64_t uncollected = 0;
    };
    void count(const MailItem& m, int64_t sign);
    void setStatus(MailItem& m, std::optional<int64_t> mailStatus, std::optional<int64_t> attachmentStatus);
    void eraseId(int64_t mailType, int64_t mailid);
    void keepToBound();
    // The heap's free pages go back to the system after a flood.
    void releaseAfterFlood();
    void afterCollect(const MailItem& mail);
    void showBattleBanner(MailItem& mail);
    void sendRsp(const MailCmd::Mail& reply, bool king);
    void deleteRsp(const MailCmd::MailList& reply);
    void battleRecordRsp(const MailCmd::Mail& reply);
    void sharedMailRsp(const MailCmd::Mail& reply);
    int64_t ownID() const;

    std::unordered_map<int64_t, std::shared_ptr<MailItem>> byId_;
    std::map<int64_t, std::vector<int64_t>> ids_;  // by type, ascending
    std::map<int64_t, Counts> counts_;             // by type
    std::unordered_map<int64_t, size_t> sizes_;    // each mail's bytes as stored
    size_t bytes_ = 0;
    size_t byteBound_ = kMailBytes;
    bool olderOnServer_ = false;  // the bound let mails go that a page brings again
    bool olderOut_ = false;       // such a page is asked for
    // Shared reports fetched, oldest first (at most kSharedKept), and those
    // the player asked for whose answer is still out.
    struct SharedReport {
        int64_t sharer = 0, mailID = 0;
        std::shared_ptr<MailItem> mail;
    };
    std::vector<SharedReport> sharedMailList_;
    std::vector<std::pair<int64_t, int64_t>> sharedAsked_;  // (sharer, mail)
    // Battle records: the (sharer, mail) pairs asked for, in order, and
    // those held, oldest first.
    std::vector<std::pair<int64_t, int64_t>> recordsAsked_;
    std::vector<std::pair<int64_t, int64_t>> recordsKept_;
    void keepRecord(std::pair<int64_t, int64_t> key);
    int64_t newsize_ = 0;
    int64_t tmpstart_ = 1;
    int64_t tmpsize_ = kDefaultPageSize;
    // The list run: its pages asked, its requests not answered yet, and
    // the requests of ended runs whose answers are still to come.
    int64_t pagesAsked_ = 0;
    int64_t pagesOut_ = 0;
    int64_t stalePages_ = 0;
    int64_t sendsOut_ = 0;
    std::vector<int64_t> runIds_;  // ids seen in this run, for its progress
    plat::Subscription rows_;
    plat::Subscription flood_;
};

}  // namespace varo

#pragma once
// The report screens that are a list of rows: the notice (with its
// attachments and the button that collects them, then deletes), the
// alliance help, gathering and ransom-demand reports, the early warning
// (by the warned city's watchtower), the scout report (by the reader's
// scouting research) and the troop-loss report. Each deletes its mail and
// closes at once; a removal that names its mail closes it too.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/mail/MailItem.h"
#include "app/views/mail/ReportRules.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace varo {

class UIListView;
class UIPushButton;

// What the mailbox row does before it opens a report: compose the mail,
// which asks the player cache for the names it lacks (--open runs it).
void composeBeforeOpen(const plat::Record& args);

class MailReportScreen : public SimpleControllerBase {
public:
    static constexpr float kButtonRow = 100;
    static constexpr float kWaitSeconds = 15;

    void loadView() override;
    void translateWidget() override;
    void btnDeleteClick();

    int64_t mailID() const { return mailID_; }
    // The rows as listed, top to bottom.
    const std::vector<plat::Node*>& rows() const { return rows_; }
    UIPushButton* button() const { return button_; }
    UIListView* list() const { return list_.get(); }

protected:
    MailReportScreen(const char* name, const char* titleKey, float listLess, bool hearsRemoval);
    // A screen's create: the screen made by its own (private) constructor,
    // showing that mail.
    template <class Screen>
    static std::shared_ptr<Screen> showing(Screen* made, int64_t mailID) {
        std::shared_ptr<Screen> screen(made);
        screen->mailID_ = mailID;
        return screen;
    }
    // Adds the rows of the mail, then (most screens) the delete button.
    virtual void fill(MailItem& mail) = 0;
    virtual void onChanged() {}
    // The player whose name the head's text composes, and that text: the
    // head is written again when his record comes in.
    virtual std::optional<int64_t> namedPlayer(const MailItem&) const { return std::nullopt; }
    virtual std::string headContent(const MailItem& mail) const { return mail.content_; }
    void add(const std::shared_ptr<plat::Node>& row);
    void addHeader(const MailItem& mail, const std::string& content);
    void addTitle(const std::string& left, const std::string& right, const std::string& title = {});
    void addContent(const std::string& left, const std::string& right, std::optional<int64_t> troopLevel = {},
                    const std::string& title = {});
    void addResource(int64_t key, const std::string& amount);
    void addLines(const std::vector<reportrules::ReportLine>& lines);
    UIPushButton* addButton(const std::string& text, void (MailReportScreen::*action)());
    void addDeleteButton();
    void onCleanup() override;

    int64_t mailID_ = 0;

private:
    const char* titleKey_;
    float listLess_;
    bool hearsRemoval_;
    std::shared_ptr<UIListView> list_;
    std::vector<plat::Node*> rows_;
    UIPushButton* button_ = nullptr;
    plat::Node* head_ = nullptr;
    plat::Subscription changes_;
    plat::Subscription players_;
};

class MailNoticeController : public MailReportScreen {
public:
    static std::shared_ptr<MailNoticeController> create(int64_t mailID);
    // The notice's text by its kind.
    static std::string noticeText(const MailItem& mail);
    void btnActionClick();

private:
    MailNoticeController() : MailReportScreen("MailNoticeController", "notice", 106, true) {}
    void fill(MailItem& mail) override;
    void onChanged() override;
    bool waiting() const;
};

class MailHelpController : public MailReportScreen {
public:
    static std::shared_ptr<MailHelpController> create(int64_t mailID);

private:
    MailHelpController() : MailReportScreen("MailHelpController", "mail_help", 101, true) {}
    void fill(MailItem& mail) override;
};

class MailGatherController : public MailReportScreen {
public:
    static std::shared_ptr<MailGatherController> create(int64_t mailID);

private:
    MailGatherController() : MailReportScreen("MailGatherController", "mail_gather", 101, true) {}
    void fill(MailItem& mail) override;
};

class MailBeBlackmailController : public MailReportScreen {
public:
    static std::shared_ptr<MailBeBlackmailController> create(int64_t mailID);
    void btnLookClick();

private:
    MailBeBlackmailController() : MailReportScreen("MailBeBlackmailController", "notice", 106, false) {}
    void fill(MailItem& mail) override;
    // The captor, whom the cache may name only after the screen opened: the
    // demand is written again with his name then.
    std::optional<int64_t> namedPlayer(const MailItem& mail) const override;
    std::string headContent(const MailItem& mail) const override;
    int64_t heroID_ = 0;
};

class MailEarlywarnController : public MailReportScreen {
public:
    static std::shared_ptr<MailEarlywarnController> create(int64_t mailID);
    // The highest watchtower of the warned city; none when the player does
    // not hold that city.
    static std::optional<int64_t> watchtowerLevel(const MailItem& mail);
    int64_t shownLevel() const { return level_; }

private:
    MailEarlywarnController() : MailReportScreen("MailEarlywarnController", "mail_earlywarn", 105, true) {}
    void fill(MailItem& mail) override;
    std::optional<int64_t> namedPlayer(const MailItem& mail) const override;
    std::string headContent(const MailItem& mail) const override;
    int64_t level_ = 0;
};

class MailInvestigateController : public MailReportScreen {
public:
    static constexpr const char* kHeadLayout = "zen_ca_bao_gao.json";
    static constexpr float kHeadMargin = 30;
    static std::shared_ptr<MailInvestigateController> create(int64_t mailID);
    int64_t shownLevel() const { return level_; }

private:
    MailInvestigateController()
        : MailReportScreen("MailInvestigateController", "text_email_investigate_report", 101, false) {}
    void fill(MailItem& mail) override;
    int64_t level_ = 1;
};

class MailTroopDeathController : public MailReportScreen {
public:
    static std::shared_ptr<MailTroopDeathController> create(int64_t mailID);

private:
    MailTroopDeathController() : MailReportScreen("MailTroopDeathController", "mail_troop_death", 101, false) {}
    void fill(MailItem& mail) override;
};

}  // namespace varo

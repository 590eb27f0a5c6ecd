// The early warning, by the warned city's watchtower, and the scout
// report, by the reader's scouting research, both as the level stands when
// they open.
#include "app/ModuleMgr.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/util/I18n.h"
#include "app/views/mail/MailReportScreens.h"
#include "app/views/mail/ReportRules.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/ui/Text.h"

namespace varo {

// The rows appear in the order reportrules listed them. A kind reads just the fields it needs: a
// resource line gives its key and its right text, and its left, title and level go unread.
void MailReportScreen::addLines(const std::vector<reportrules::ReportLine>& lines) {
    using Kind = reportrules::ReportLine::Kind;
    for (const auto& l : lines) {
        if (l.kind == Kind::Title) addTitle(l.left, l.right, l.title);
        if (l.kind == Kind::Content) addContent(l.left, l.right, l.level, l.title);
        if (l.kind == Kind::Resource) addResource(l.key, l.right);
    }
}

// ---- the early warning ----

std::shared_ptr<MailEarlywarnController> MailEarlywarnController::create(int64_t mailID) {
    return showing(new MailEarlywarnController(), mailID);
}

// Returns nullopt when CityMgr finds no such city. That is kept apart from level 0 so that fill
// can log it before it treats the two alike.
std::optional<int64_t> MailEarlywarnController::watchtowerLevel(const MailItem& mail) {
    CityItem* city = mgr<CityMgr>().GetCityItemByCityID(mail.earlyWarn_.cityID);
    if (!city) return std::nullopt;
    return city->GetBuildingLevel(Build_Cate::Build_Watchtower).first;
}

void MailEarlywarnController::fill(MailItem& m) {
    const auto tower = watchtowerLevel(m);
    if (!tower)
        plat::logInfof("MailEarlywarn: mail {} warns city {}:{}, which the player does not hold; shown as a notice",
                       m.mailID_, m.earlyWarn_.cityID.ObjectID, m.earlyWarn_.cityID.PrivateID);
    // This has to be set before addHeader is given its text: headContent reads level_ to choose
    // between the mail's own sentence and the general notice. A city that was not found counts as
    // level 0.
    level_ = tower.value_or(0);
    addHeader(m, headContent(m));
    addLines(reportrules::warningLines(m, level_));
    addDeleteButton();
}

// The result always holds a value, so a playerID of 0 comes back as 0 and not as nullopt.
std::optional<int64_t> MailEarlywarnController::namedPlayer(const MailItem& mail) const {
    return mail.earlyWarn_.armyData.playerID;
}

std::string MailEarlywarnController::headContent(const MailItem& mail) const {
    const bool notice = reportrules::warnTier(level_) == reportrules::WarnTier::Notice;
    return notice ? i18nText("mail_earlywarn_notice") : mail.content_;
}

// ---- the scout report ----

std::shared_ptr<MailInvestigateController> MailInvestigateController::create(int64_t mailID) {
    return showing(new MailInvestigateController(), mailID);
}

void MailInvestigateController::fill(MailItem& m) {
    // Runs before anything below reads investigate_. The registration's before step makes the same
    // call on the stored mail, so it has to bear being called twice.
    m.SetInvestigateExt();
    const int64_t research = mgr<ResearchInstituteMgr>().GetTechnologyLevel(WholeDefine::InvestigateTec);
    level_ = reportrules::scoutLevel(research);
    // The head: the report's sentence and what scouting tells.
    WidgetStore head("MailInvestigateHead");
    // If the head's layout does not load, the report goes on without a head: the lines and the
    // delete button are still added.
    if (auto loaded = factory::loadLayer(kHeadLayout, &head)) {
        setText(head, "lab_title", m.content_);
        setText(head, "lab_message", i18nText("mail_investigate_message"));
        auto* title = head.get<plat::ui::Text>("lab_title");
        auto* message = head.get<plat::ui::Text>("lab_message");
        // The heights are read after the texts are set, because they follow from them. With centre
        // anchors, h1 = 40 and h2 = 60, the message is centred at 40 and spans 10 to 70, and the
        // title ends 10 below the top. What is left of kHeadMargin after those two tens is the gap
        // between them.
        const float h1 = title ? title->getContentSize().height : 0;
        const float h2 = message ? message->getContentSize().height : 0;
        const float height = h1 + h2 + kHeadMargin;
        loaded->root->setContentSize({loaded->root->getContentSize().width, height});
        if (title) title->setPosition(title->getPositionX(), height - 10 - h1 / 2);
        if (message) message->setPosition(message->getPositionX(), 10 + h2 / 2);
        if (auto* bg = head.get("img_head_bg")) {
            // Six less than the head and centred in it, which leaves 3 free above and below.
            bg->setContentSize({bg->getContentSize().width, height - 6});
            bg->setPosition(bg->getPositionX(), height / 2);
        }
        add(loaded->root);
    }
    // Takes the raw research level, not level_: scoutLines applies scoutLevel itself, and passing
    // level_ would map it twice.
    addLines(reportrules::scoutLines(m, research));
    addDeleteButton();
}

namespace {
// args of each: {mailID}.
const ScreenRegistration VARO_UNIQUE_NAME(warning){
    "MailEarlywarnController", ScreenKind::Screen,
    [](const plat::Record& args) { return MailEarlywarnController::create(integerArg(args, "mailID").value_or(0)); },
    ScreenOptions().demo(R"({"mailID": 20066})").delay(3).before(composeBeforeOpen)};
const ScreenRegistration VARO_UNIQUE_NAME(scout){
    "MailInvestigateController", ScreenKind::Screen,
    [](const plat::Record& args) { return MailInvestigateController::create(integerArg(args, "mailID").value_or(0)); },
    ScreenOptions().demo(R"({"mailID": 20065})").delay(3).before([](const plat::Record& args) {
        // The mail may not be stored, so the call is made only when one is found.
        if (auto mail = mgr<MailMgr>().storedMail(integerArg(args, "mailID").value_or(0))) mail->SetInvestigateExt();
    })};
}  // namespace

}  // namespace varo

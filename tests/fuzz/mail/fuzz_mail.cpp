// Mail bodies from the server: a list page, a new-mail push or one mail
// ("tutorial.MailList" or "tutorial.Mail", chosen by the input), decoded as
// the command layer does, read into the typed mail, stored by the mail
// manager (under a small byte bound) and composed into the display texts
// of its kind (the turret mails parse their server text). Nothing may
// crash; only a mail of a type a tab lists is stored, the store's counts
// stay those of the mails it holds, and its bytes within its bound.
#include <memory>
#include <string>

#include "Descriptors.h"
#include "FuzzSupport.h"
#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/command/mail/MailCmd.h"
#include "app/constant/whole/Mail.h"
#include "app/models/gViewEvent.h"
#include "app/models/mail/MailItem.h"
#include "app/models/mail/MailMgr.h"
#include "app/util/I18n.h"
#include "platform/core/Record.h"

namespace {

// Requests the composition makes (the player cache asks for names) go nowhere.
class NoServer : public varo::CommandSink {
public:
    void sendcmd(const plat::CommandMessage&) override {}
};
NoServer noServer;

// A bound small enough that a few mails pass it.
constexpr size_t kBound = 24 * 1024;

// Every stored mail is one a tab lists, and the badge counts those alone.
void checkCounts(const varo::MailMgr& mails) {
    int64_t unread = 0, waiting = 0;
    size_t listed = 0;
    for (int64_t type : {1, 2, 3})
        for (int64_t id : mails.mailIds(type)) {
            ++listed;
            auto m = mails.storedMail(id);
            FUZZ_CHECK(m && m->mailType_ == type);
            unread += m->mailStatus_ == varo::WholeDefine::MailStatus::UNREAD_MAIL;
            waiting += m->attachmentStatus_ == varo::WholeDefine::AttachmentStatus::UNPROCESSOR;
        }
    FUZZ_CHECK(listed == mails.storedMails());
    // The bytes counted (each mail's as stored: the texts composed later
    // are not counted again) stay within the bound unless one mail alone
    // passes it; a count that went below zero would pass it too.
    FUZZ_CHECK(mails.storedBytes() <= kBound || listed <= 1);
    FUZZ_CHECK((mails.storedBytes() == 0) == (listed == 0));
    FUZZ_CHECK(mails.mailIds(varo::WholeDefine::MailType::ALL_MAIL).empty());
    FUZZ_CHECK(unread == mails.unreadCount(varo::WholeDefine::MailType::ALL_MAIL));
    FUZZ_CHECK(waiting == mails.uncollectedCount(varo::WholeDefine::MailType::ALL_MAIL));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::quietProtobuf();
    FUZZ_CHECK(!fuzz::registerEveryDescriptorSet().empty());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const size_t kind = in.choose(3);
    const std::string body(in.rest());
    varo::resetModuleMgrForTests();
    varo::gModuleMgr().registerManager("gViewEvent",
                                       [](const plat::Record& p) { return std::make_shared<varo::ViewEventBus>(p); });
    varo::CmdPB::setSvrConn(&noServer);
    auto& mails = varo::mgr<varo::MailMgr>();
    mails.setByteBound(kBound);
    plat::Record record;
    if (kind == 2) {
        if (!varo::CmdPB::decode("tutorial.Mail", body, record)) return 0;
        const varo::MailCmd::Mail mail = varo::MailCmd::mailOf(record);
        varo::MailItem item(mail);
        item.setExtProperty();
        item.setExtProperty();
        FUZZ_CHECK(item.cacahePlayerContent_ ||
                   mail.messageType != varo::WholeDefine::MessageType::MAIL_TURRET_ATTACK_PLAYER);
        return 0;
    }
    if (!varo::CmdPB::decode("tutorial.MailList", body, record)) return 0;
    const varo::MailCmd::MailList list = varo::MailCmd::mailListOf(record);
    if (kind == 0) {
        mails.ReqMailList(int64_t(list.size));
        mails.ReqMailListRsp(list);
    } else {
        mails.NewMailRsp(list);
    }
    for (int64_t type : {1, 2, 3})
        for (int64_t id : mails.mailIds(type)) mails.GetMailItem(id);
    checkCounts(mails);
    return 0;
}

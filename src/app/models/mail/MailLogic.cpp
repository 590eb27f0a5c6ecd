/*
 * A newest-first view over MailMgr's ascending id lists that holds just the mail type and asks the
 * manager afresh on each call.
 */
#include "app/models/mail/MailLogic.h"

#include "app/ModuleMgr.h"
#include "app/models/mail/MailMgr.h"

namespace varo::MailLogic {

const std::vector<int64_t>& MailList::ids() const { return mgr<MailMgr>().mailIds(mailType_); }

size_t MailList::size() const { return ids().size(); }

int64_t MailList::idAt(size_t n) const {
    const auto& all = ids();
    // Row 0 is the last id: with ids 3, 7, 9, row 0 gives 9 and row 2 gives 3. A row past the end
    // gives 0.
    return n < all.size() ? all[all.size() - 1 - n] : 0;
}

MailList GetMailList(int64_t mailType) { return MailList(mailType); }

int64_t GetNewSize(int64_t mailType) { return mgr<MailMgr>().unreadCount(mailType); }

}  // namespace varo::MailLogic

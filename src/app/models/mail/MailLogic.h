#pragma once
// What the mail screens read of the mailbox: the mails of one type newest
// first, as a view over the manager's sorted index (a screen walks only the
// rows it shows), and the unread counts the tabs and the main screen's
// badge show.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace varo::MailLogic {

// The mails of one type, newest first; reads the store live, so a mail
// added or removed shows at once.
class MailList {
public:
    explicit MailList(int64_t mailType) : mailType_(mailType) {}
    int64_t mailType() const { return mailType_; }
    size_t size() const;
    bool empty() const { return size() == 0; }
    // The id of row n, counted from 0 at the newest.
    int64_t idAt(size_t n) const;

private:
    const std::vector<int64_t>& ids() const;
    int64_t mailType_;
};

MailList GetMailList(int64_t mailType);
// Unread mails of the type; of every type for ALL_MAIL.
int64_t GetNewSize(int64_t mailType);

}  // namespace varo::MailLogic

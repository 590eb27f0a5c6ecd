#pragma once
// The mailbox's tabs, the kinds of mail, a mail's state and a battle's outcome.
// Values of the members that travel in server messages and data tables are binding.
#include <cstdint>

namespace varo::WholeDefine {

// The mailbox tabs.
namespace MailType {
inline constexpr int64_t ALL_MAIL = 0;
inline constexpr int64_t PERSON_MAIL = 1;
inline constexpr int64_t BATTLE_MAIL = 2;
inline constexpr int64_t NOTICE_MAIL = 3;
}  // namespace MailType

// The kinds of mail.
namespace MessageType {
inline constexpr int64_t NOT_MESSAGE = 0;
inline constexpr int64_t MAIL_CHAT = 1;
inline constexpr int64_t MAIL_SYSTEM = 2;
inline constexpr int64_t MAIL_ITEM = 3;
inline constexpr int64_t MAIL_INVESTIGATE = 4;
inline constexpr int64_t MAIL_EARLYWARN = 5;
inline constexpr int64_t MAIL_THRONE_WAR = 6;
inline constexpr int64_t MAIL_SOLO_EVENT_RANK = 7;
inline constexpr int64_t MAIL_ALLIANCE_EVENT_RANK = 8;
inline constexpr int64_t MAIL_SOLO_EVENT_GOAL = 9;
inline constexpr int64_t MAIL_ALLIANCE_EVENT_GOAL = 10;
inline constexpr int64_t MAIL_BATTLE_RESULT = 11;
inline constexpr int64_t MAIL_ALLIANCE_EVENT_MSG = 12;
inline constexpr int64_t MAIL_HERO_RELEASE = 13;
inline constexpr int64_t MAIL_HERO_RESCUE = 14;
inline constexpr int64_t MAIL_HERO_FLEE = 15;
inline constexpr int64_t MAIL_HERO_DEATH = 16;
inline constexpr int64_t MAIL_ALLIANCE_REVENUE = 17;
inline constexpr int64_t MAIL_INVESTIGATE_EARLYWAPEN = 18;
inline constexpr int64_t MAIL_GATHER = 19;
inline constexpr int64_t MAIL_ALLIANCE_DECLARE = 20;
inline constexpr int64_t MAIL_CANCEL_ALLIANCE_DECLARE = 21;
inline constexpr int64_t MAIL_ALLIANCE_HELP = 22;
inline constexpr int64_t MAIL_TROOP_DEATH = 23;
inline constexpr int64_t MAIL_ADD_EQUIPMENT = 24;
inline constexpr int64_t MAIL_GETGOLD_GIFT = 25;
inline constexpr int64_t MAIL_SYN_BATTLE = 26;
inline constexpr int64_t MAIL_HERO_BECAPTURED = 27;
inline constexpr int64_t MAIL_HERO_CAPTURED = 28;
inline constexpr int64_t MAIL_CANCEL_ALLIANCE_HELP = 29;
inline constexpr int64_t MAIL_SEND_DEFAULT_ITEM = 30;
inline constexpr int64_t MAIL_VERSION = 31;
inline constexpr int64_t MAIL_RANSOM = 32;
inline constexpr int64_t MAIL_THRONE_TAX = 33;
inline constexpr int64_t MAIL_CHANGENAME = 34;
inline constexpr int64_t MAIL_HERORASOM = 35;
inline constexpr int64_t MAIL_THRONE_MEDAL_OF_HONOR = 36;
inline constexpr int64_t MAIL_MONTHCARD = 37;
inline constexpr int64_t MAIL_ZERG_ALLIANCE_RANK = 38;
inline constexpr int64_t MAIL_ZERG_SOLO_RANK = 39;
inline constexpr int64_t MAIL_ZERG_GOAL = 40;
inline constexpr int64_t MAIL_LUCKY_DRAW_COUNT_REWARD = 41;
inline constexpr int64_t MAIL_BEBLACKMAIL = 42;
inline constexpr int64_t MAIL_RED_PACK_TIME_OUT = 43;
inline constexpr int64_t MAIL_VOUCHER_GIFT = 44;
inline constexpr int64_t MAIL_MVIP_ENDED_REWARD = 45;
inline constexpr int64_t MAIL_MVIP_RANK_REWARD = 46;
inline constexpr int64_t MAIL_TURRET_ATTACK_PLAYER = 47;
inline constexpr int64_t MAIL_TURRET_WILL_REMOVE = 48;
}  // namespace MessageType

// Members whose values the client chooses (distinct within a member), except where a comment names the server, a table
// or another constant.

namespace AttachmentStatus {
inline constexpr int64_t PROCESSOR = 1;
inline constexpr int64_t UNPROCESSOR = 2;
}  // namespace AttachmentStatus

// Provisional numbers: they travel to and from the server and are settled
// with the server protocol.
namespace MailStatus {
inline constexpr int64_t READ_MAIL = 1;
inline constexpr int64_t UNREAD_MAIL = 2;
}  // namespace MailStatus

namespace winOrFail {
inline constexpr int64_t attack_fail = 1;
inline constexpr int64_t attack_win = 2;
inline constexpr int64_t defend_fail = 3;
inline constexpr int64_t defend_win = 4;
}  // namespace winOrFail

}  // namespace varo::WholeDefine

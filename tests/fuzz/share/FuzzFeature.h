#pragma once
// A report shared into chat: the share's answer and another
// player's shared report.
#include "FeatureRow.h"
#include "app/models/mail/MailMgr.h"

VARO_FUZZ_FEATURE(share, {gc::CMD_GAME_MAIL}, [] { mgr<varo::MailMgr>(); },
                  {{gc::CMD_GAME_MAIL, gc::STC_SHARE_MAIL_BACK}, {gc::CMD_GAME_MAIL, gc::STC_GET_SHARE_MAIL_BACK}})

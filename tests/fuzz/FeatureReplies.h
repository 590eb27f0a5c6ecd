#pragma once
// One feature's replies and pushes: the feature's managers in a fresh game
// (emptyGame, AfterLogin.h), and of the handlers then registered those of
// the feature's commands, fed as the reply target feeds every handler. The
// feature targets and the seed maker share the table below.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "app/ModuleMgr.h"
#include "app/constant/globalcmd.h"
#include "app/models/activity/CountryIntrusionMgr.h"
#include "app/models/activity/NewhandActMgr.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/models/activity/TurnTableMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/alliance/embassy/EmbassyMgr.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/campaign/PVEMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/invasion/ZergInvadeMgr.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/marchskin/MarchAppearanceMgr.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/models/techcard/ScienceCardMgr.h"
#include "app/models/titan/TaiTanMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "replies/AfterLogin.h"

namespace fuzz {

struct Feature {
    std::string_view name;  // the target's
    std::set<int> commands;
    void (*make)();  // the feature's managers
    // Of those groups only these replies, when named (a feature that shares
    // its group with another's).
    std::set<std::pair<int, int>> only = {};
};

inline const std::vector<Feature>& features() {
    namespace gc = varo::globalcmd;
    using varo::mgr;
    static const std::vector<Feature> all = {
        {"worldmap", {gc::CMD_WORLD_MAP_MODULE, gc::CMD_THRONE_WAR_PLAYER_MODULE}, [] { mgr<varo::WorldMapMgr>(); }},
        {"battle", {gc::CMD_ARMY_MODULE}, [] { mgr<varo::ArmyMgr>(), mgr<varo::FightMgr>(); }},
        {"chat", {gc::CMD_GAME_CHAT, gc::CMD_CHAT_MODULE}, [] { mgr<varo::ChatMgr>(); }},
        {"alliance",
         {gc::CMD_GAME_ALLIANCE, gc::CMD_ALLIANCE_MEMBER_MODULE, gc::CMD_ALLIANCE_MODULE},
         [] { mgr<varo::AllianceBaseMgr>(), mgr<varo::AllianceExtMgr>(); }},
        {"techcards", {gc::CMD_TITANTECHCARD_MODULE}, [] { mgr<varo::ScienceCardMgr>(); }},
        {"titans", {gc::CMD_TITAN_MODULE}, [] { mgr<varo::TaiTanMgr>(); }},
        {"equipment", {gc::CMD_EQUIP_CARD}, [] { mgr<varo::EquipCardMgr>(); }},
        {"campaign", {gc::CMD_GAME_ZONEBATTLE}, [] { mgr<varo::PVEMgr>(); }},
        {"lottery",
         {gc::CMD_ROULETTE_MODULE, gc::CMD_BLESSING_GIFTS_MODULE, gc::CMD_RANK_MODULE},
         [] { mgr<varo::RouletteMgr>(), mgr<varo::TurnTableMgr>(); }},
        {"activity", {gc::CMD_EVENT_MODULE}, [] { mgr<varo::NewhandActMgr>(); }},
        {"invasion", {gc::CMD_ALLIANCE_MODULE, gc::CMD_ARMY_MODULE}, [] { mgr<varo::ZergInvadeMgr>(); }},
        {"crossserver",
         {gc::CMD_CROSS_SERVER_MODULE, gc::CMD_GAME_PLAYER_JOIN_SERVER},
         [] { mgr<varo::CountryIntrusionMgr>(); }},
        // The recharge list, the month cards, the voucher choice and the
        // credit push.
        {"recharge", {gc::CMD_SHOP_MODULE, gc::CMD_GAME_MOREMONEY}, [] { mgr<varo::RechargeMgr>(); }},
        {"chests", {gc::CMD_CHEST_MODULE, gc::CMD_MVIP_MODULE}, [] { mgr<varo::ChestsMgr>(); }},
        // The tutorial's step list.
        {"guide", {gc::CMD_GAME_GUILD}, [] { mgr<varo::GuideMgr>(); }},
        {"embassy", {gc::CMD_CITY_MODULE}, [] { mgr<varo::EmbassyMgr>(); }},
        {"marchskin", {gc::CMD_BUFF_MODULE}, [] { mgr<varo::MarchAppearanceMgr>(); }},
        // A report shared into chat: the share's answer and another
        // player's shared report.
        {"share",
         {gc::CMD_GAME_MAIL},
         [] { mgr<varo::MailMgr>(); },
         {{gc::CMD_GAME_MAIL, gc::STC_SHARE_MAIL_BACK}, {gc::CMD_GAME_MAIL, gc::STC_GET_SHARE_MAIL_BACK}}},
    };
    return all;
}

inline const Feature& feature(std::string_view name) {
    const auto& all = features();
    auto it = std::find_if(all.begin(), all.end(), [&](const Feature& f) { return f.name == name; });
    FUZZ_CHECK(it != all.end());
    return *it;
}

// A game with the feature's managers; `keys` gets the handlers of its commands.
inline std::shared_ptr<varo::Svrconn> featureGame(const Feature& f, std::vector<std::pair<int, int>>& keys) {
    auto conn = emptyGame();
    f.make();
    keys.clear();
    for (const auto& key : conn->callbackKeys())
        if (f.commands.contains(key.first) && (f.only.empty() || f.only.contains(key))) keys.push_back(key);
    FUZZ_CHECK(!keys.empty());
    return conn;
}

// One input to the feature's handlers: `ready` once its managers are made,
// `check` after the feed, then back to an empty game.
inline void feedFeature(std::string_view name, const uint8_t* data, size_t size,
                        const std::function<void()>& ready = {}, const std::function<void()>& check = {}) {
    std::vector<std::pair<int, int>> keys;
    auto conn = featureGame(feature(name), keys);
    if (ready) ready();
    Input in(data, size);
    feedReplies(*conn, keys, in);
    if (check) check();
    leaveGame();
}

}  // namespace fuzz

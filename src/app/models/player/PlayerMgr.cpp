/*
 * Keeps the own player's state and connects it to the server: the request methods send a command
 * and return, and the reply handlers bound in the constructor store the answer, show a tip or
 * toast, or raise an event for the screens. Goods counts are not stored here but read from
 * ItemMgr, and the avatar index is one of them. The current and the home kingdom are kept apart,
 * and a difference between them marks an invasion, which BuildLT also asks about. Refresh clears
 * part of the state between games, so SetPayerid and SetKingdom have to run again after it.
 */
#include "app/models/player/PlayerMgr.h"
#include "app/ModuleCatalogue.h"

#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/NamedItems.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/global.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Events.h"
#include "app/constant/whole/Player.h"
#include "app/launcher/Launcher.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/city/CityMgr.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Text.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"
#include "platform/store/Settings.h"

namespace varo {

namespace {

// The desktop client: device type 0 (not Android, not iOS), and the push
// category of Android and desktop.
constexpr int64_t kDeviceType = 0;
constexpr int64_t kPushCate = 1;

}  // namespace

PlayerMgr::PlayerMgr(const plat::Record& properties) : Item(properties), WithIDEvent(this), WithModuleEvent(this) {
    namespace pc = PlayerCmd;
    own(addReplyRows({
        replyRow(pc::ChangeNameBack, [this](const pc::NameReply& r) { ChangeNameRsp(r); }),
        replyRow(pc::PlayerPropertyBack, [this](const pc::PlayerProperty& r) { PlayerPropertyRsp(r); }),
        replyRow(pc::LoginDaysPush, [this](const pc::SingleData& r) { slogindays_ = r.value; }),
        replyRow(pc::SetIconBack, [this](const pc::AvatarReply& r) { PlayerMgr::SetIconBack(r); }),
        replyRow(pc::DailyLoginDataBack, [this](const pc::DailyData& r) { PlayerMgr::DailyLoginDataBack(r); }),
        replyRow(pc::DailyCheckInBack, [this](const pc::DailyLoginInfo& r) { DailyLoginRewardBack(r); }),
        replyRow(pc::CollectSetBack, [this](const pc::CollectSites& r) { PlayerMgr::CollectSetBack(r); }),
        replyRow(pc::CollectGetBack, [this](const pc::CollectSites& r) { PlayerMgr::CollectGetBack(r); }),
        replyRow(pc::CollectRemoveBack, [this](const pc::CollectSites& r) { PlayerMgr::CollectRemoveBack(r); }),
        replyRow(pc::EnemyGetBack, [this](const pc::PersonList& r) { PlayerMgr::EnemyGetBack(r); }),
        replyRow(pc::EnemyRemoveBack, [this](const pc::PersonList& r) { dispatchEvent(EnemyDeleteRefresh{r.err}); }),
        replyRow(pc::DeleteAccountBack, [this](const pc::SingleData& r) { PlayerMgr::DeleteAccountBack(r); }),
        replyRow(pc::GetPushDataBack, [this](const pc::PushDataList& r) { PushDataBack(r); }),
        replyRow(pc::SetPushDataBack, [this](const pc::PushDataList& r) { PushDataBack(r); }),
    }));
    PlayerCmd::registerallpbfiles();
    // A new token from the platform reaches the server at once while a
    // player is in the game; otherwise the next game start sends it.
    own(plat::bridge::onPushTokenChanged([this] {
        if (playerid_ != kNoPlayer) SetToken();
    }));
    // Refresh sets the player id to 9999 and the kingdom to 0, so it has to come before the two
    // properties are read, or it would wipe them out. A kingdom given here leaves the home kingdom
    // unset.
    Refresh();
    // A player id given at creation (tests) stands until the next game start.
    playerid_ = plat::field<int64_t>(properties, "playerid", kNoPlayer);
    kingdom_ = plat::field<int64_t>(properties, "kingdom", 0);
}

// ---- identity and kingdoms ----

void PlayerMgr::SetPayerid(int64_t pid) {
    // The id is stored first because sendDeviceType reads playerid_; the other way round, the
    // server would get the previous id, or 9999.
    playerid_ = pid;
    global().playerid = pid;
    // The desktop has no native push set-up and no Android activity to tell.
    sendDeviceType();
}

void PlayerMgr::SetKingdom(int64_t zone) {
    // After a Refresh this must run before GetKingdom: that call copies a known home kingdom into
    // kingdom_, and the zone given here would then be ignored.
    if (kingdom_ != 0) return;
    kingdom_ = zone;
    oldkingdom_ = zone;
    plat::logInfof("PlayerMgr:SetKingdom kingdom={}", zone);
}

void PlayerMgr::LoginGatewayCheckFinish(bool passed) { isLoginGateway = passed; }

void PlayerMgr::SetIntrusionKingdom(int64_t zone) {
    // The home kingdom does not move. With home 3 and zone 7, isinvadeKingdom turns true while
    // GetOldKingdom stays 3, which recoveryKingdom puts back.
    if (zone != 0) kingdom_ = zone;
}

void PlayerMgr::recoveryKingdom() { kingdom_ = oldkingdom_.value_or(0); }

int64_t PlayerMgr::GetKingdom() {
    if (kingdom_ == 0 && oldkingdom_) kingdom_ = *oldkingdom_;
    return kingdom_;
}

bool PlayerMgr::isinvadeKingdom() { return GetKingdom() != GetOldKingdom(); }

int64_t PlayerMgr::GetKingdomLevel() const {
    const int64_t level = mgr<CityMgr>().GetCastleLevel();
    return level > 0 ? level : 1;
}

// ---- goods ----

int64_t PlayerMgr::GetGoodsCount(int64_t objectID) const {
    auto count = mgr<ItemMgr>().GetItemStock(objectID);
    return count ? static_cast<int64_t>(std::ceil(*count)) : 0;
}

void PlayerMgr::dispatchIDEvent(const ObjectIdPair& objectid) {
    const bool ownCategory = ItemLibClassify::GetCateIDOID(objectid.ObjectID) == objectid.ObjectID;
    dispatchObjectIDEvent(GoodsChanged{{objectid.ObjectID, ownCategory ? 0 : objectid.PrivateID}});
}

std::string PlayerMgr::GetIconPng() const {
    const int64_t icon = GetIcon();
    if (icon == WholeDefine::CustomAvatarIndex) {
        // The player's own picture is looked up by id, for player 1234 as custom_1234.png. Without
        // that file the table's icon for the custom index is used.
        const std::string custom = "custom_" + std::to_string(playerid_) + ".png";
        if (plat::FileUtils::shared().isFileExist(custom)) return custom;
    }
    return PlayerLT::GetIcon(icon);
}

// ---- requests ----

void PlayerMgr::PlayerProperty() { PlayerCmd::sendPlayerProperty(); }
void PlayerMgr::ChangeName(const std::string& name) { PlayerCmd::sendChangeName(name); }
void PlayerMgr::SetIcon(int64_t iconID) { PlayerCmd::sendSetIcon(iconID); }
void PlayerMgr::GetPsuhData() { PlayerCmd::sendGetPushData(); }
void PlayerMgr::SetPsuhData(int64_t pushType, bool state) { PlayerCmd::sendSetPushData(pushType, state); }
void PlayerMgr::RequestDailyLoginData() { PlayerCmd::sendGetDailyLoginData(); }
void PlayerMgr::RequestGetDailyLoginReward(int64_t cate) { PlayerCmd::sendLoginCheckIn(cate); }
void PlayerMgr::RequestSetCollect(int64_t x, int64_t y, const std::string& remark) {
    PlayerCmd::sendCollectSetDinate(x, y, remark);
}
void PlayerMgr::RequestGetCollect() { PlayerCmd::sendCollectGetDinate(); }
void PlayerMgr::RequestRemoveCollect(int64_t x, int64_t y) { PlayerCmd::sendCollectRemoveDinate(x, y); }
void PlayerMgr::RequestGetEnemy() { PlayerCmd::sendEnemyGetRes(); }
void PlayerMgr::RequestRemoveEnemy(int64_t playerID) { PlayerCmd::sendEnemyRemoveRes(playerID); }
void PlayerMgr::sendDeviceType() { PlayerCmd::sendDeviceType(playerid_, kDeviceType); }
void PlayerMgr::deleteAccount() { PlayerCmd::sendDeleteAccount(); }

void PlayerMgr::SetToken() {
    const auto& info = functionCommon::platformInfo();
    PlayerCmd::sendTokenStr(plat::bridge::pushToken(), kPushCate,
                            std::to_string(info.deviceLanguage ? info.deviceLanguage() : 0),
                            Launcher::fromSettings().CHID);
}

// ---- stored state ----

bool PlayerMgr::GetPushState(int64_t pushType) const {
    auto it = pushData_.find(pushType);
    return it != pushData_.end() && it->second;
}

const PlayerMgr::DailyLoginInfo& PlayerMgr::GetDailyLoginData(int64_t cate) {
    // The first question about a series inserts a placeholder, so an entry in the map does not
    // prove that the server has answered; IsDailyLoginDataBack tells that. The returned reference
    // points into the map: a later reply changes the record behind it, and Refresh ends it.
    auto [it, added] = dailyLoginData_.try_emplace(cate);
    if (added) it->second.id = cate;
    return it->second;
}

int64_t PlayerMgr::GetSerialLoginDays() { return GetDailyLoginData(WholeDefine::DailyLoginCate::DailyLogin_VIP).days; }

const std::vector<PlayerMgr::Site>& PlayerMgr::GetDtatList() const {
    static const std::vector<Site> none;
    return msgListSite_ ? *msgListSite_ : none;
}

void PlayerMgr::exitGame() { plat::bridge::exitProcess(); }

// slogindays_ and mainCityViewType_ also stay as they were. The push states and daily records have
// to be requested again, and until they arrive CheckCanCheckIn answers true from a placeholder.
void PlayerMgr::Refresh() {
    pushData_.clear();
    dailyLoginData_.clear();
    dailyLoginDataIsBack_ = false;
    playerid_ = kNoPlayer;
    kingdom_ = 0;
    isLoginGateway = false;
}

// ---- replies ----

void PlayerMgr::PlayerPropertyRsp(const PlayerCmd::PlayerProperty& reply) {
    name_ = functionCommon::filterEmoji(reply.name);
    sendInitNotice("PlayerMgr");
}

void PlayerMgr::ChangeNameRsp(const PlayerCmd::NameReply& reply) {
    if (reply.err == ErrDefine::Err_ChangeName_Item) {
        ErrHandle::HandleKey(static_cast<int>(reply.err), "tip_error_lack_changename_card");
        return;
    }
    if (reply.err != ErrDefine::Err_None) {
        // Every refusal says why; the name stays.
        ErrHandle::Handle(static_cast<int>(reply.err));
        return;
    }
    // The name is in place here and passed to OtherMgr before the toast and the event, so a
    // listener that asks GetName gets the same name the event carries.
    name_ = reply.nameStr;
    mgr<OtherMgr>().updatePlayerName(name_);
    PopInfo toast;
    toast.kind = PopInfoKind::ChangeName;
    toast.objectid = SpecialItem::PLAYER_CHANGE_NAME;
    toast.name = name_;
    Feedback::setPopInfo(toast);
    dispatchEvent(PlayerNameSuccess{name_});
}

// The avatar index is not written here, as GetIcon reads it from the goods count; a successful
// reply decides just whether the views must be told. A reply with the custom index while GetIcon
// still gives 5 raises nothing.
void PlayerMgr::SetIconBack(const PlayerCmd::AvatarReply& reply) {
    if (reply.err != ErrDefine::Err_None) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        return;
    }
    // A new upload keeps the custom index: the avatar views reload the
    // picture on this event. Another index arrives as a goods change.
    if (reply.avatarID == WholeDefine::CustomAvatarIndex && GetIcon() == WholeDefine::CustomAvatarIndex)
        dispatchIDEvent({objectCateID::ICON, 0});
}

void PlayerMgr::PushDataBack(const PlayerCmd::PushDataList& reply) {
    // Entries are merged: if the map holds types 1 and 2 and the reply names just 2, type 1 keeps
    // its state. So the replies to a query and to a change can share this handler.
    for (const auto& entry : reply.pushDataList) pushData_[entry.pushType] = entry.state;
    dispatchEvent(PushSetBack{});
}

void PlayerMgr::storeDailyLogin(const DailyLoginInfo& record) {
    // The whole record is overwritten before the event, so a placeholder left by GetDailyLoginData
    // is gone when the screens read again.
    dailyLoginData_[record.id] = record;
    dispatchEvent(DailyLoginDataSuccess{record.id});
}

void PlayerMgr::DailyLoginDataBack(const PlayerCmd::DailyData& reply) {
    // One event goes out per record; the flag rises after the last of them, and also when the list
    // is empty.
    for (const auto& record : reply.dailyLoginInfoList) storeDailyLogin(record);
    dailyLoginDataIsBack_ = true;
}

void PlayerMgr::DailyLoginRewardBack(const PlayerCmd::DailyLoginInfo& reply) {
    // A refusal does not touch the stored record, so CheckCanCheckIn keeps its earlier answer. On
    // success the reply itself is the new record of the series and is stored the same way as those
    // of the list.
    if (reply.err != ErrDefine::Err_None) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        dispatchEvent(DailyCheckInRefused{reply.id, reply.err});
        return;
    }
    mgr<DataAnalysisMgr>().WelfareSign(reply.days);
    storeDailyLogin(reply);
}

void PlayerMgr::CollectSetBack(const PlayerCmd::CollectSites& reply) {
    switch (reply.err) {
        case ErrDefine::Err_None: {
            msgListSite_ = reply.siteList;
            PopInfo toast;
            toast.kind = PopInfoKind::CollectSucess;
            toast.title = "CollectSucess_1";
            Feedback::setPopInfo(toast);
            return;
        }
        case ErrDefine::Err_Site_Exsit:
            ErrHandle::HandleKey(ErrDefine::Err_Site_Exsit, "tip_error_CollectOlready");
            return;
        case ErrDefine::Err_SitNum:
            ErrHandle::HandleKey(ErrDefine::Err_SitNum, "tip_error_Collect");
            return;
        default:
            ErrHandle::Handle(static_cast<int>(reply.err));
            return;  // the list stays
    }
}

void PlayerMgr::CollectGetBack(const PlayerCmd::CollectSites& reply) {
    msgListSite_ = reply.siteList;
    dispatchEvent(CollectRefresh{});
}

void PlayerMgr::CollectRemoveBack(const PlayerCmd::CollectSites& reply) {
    // A success carries the list as it now stands, also an empty one; a
    // refusal replaces the list only when it brings the server's list.
    if (reply.err == ErrDefine::Err_None || !reply.siteList.empty()) msgListSite_ = reply.siteList;
    // The list is settled by now, so a listener of either event reads the current bookmarks
    // through GetDtatList; a refusal that came with an empty list has left the old ones.
    if (reply.err == ErrDefine::Err_None) {
        dispatchEvent(CollectDeleteRefresh{});
        return;
    }
    if (reply.err == ErrDefine::Err_Site_Not_Exsit)
        ErrHandle::HandleKey(ErrDefine::Err_Site_Not_Exsit, "tip_error_CollectOlNo");
    else
        ErrHandle::Handle(static_cast<int>(reply.err));
    dispatchEvent(CollectDeleteRefused{reply.err});
}

void PlayerMgr::EnemyGetBack(const PlayerCmd::PersonList& reply) {
    // Nothing else writes enemyList_: an answered removal raises just its event, so the removed
    // enemy stays in GetEnemyDatatList until the next list comes in.
    enemyList_ = reply.playerListID;
    dispatchEvent(EnemyRefresh{});
}

void PlayerMgr::DeleteAccountBack(const PlayerCmd::SingleData& reply) {
    if (reply.value != ErrDefine::Err_None) return;
    // The terms flag is cleared and flushed before the logout is passed to the platform, so the
    // change does not depend on what the logout does to the running program.
    plat::Settings::shared().setBool(kTermsKey, false);
    plat::Settings::shared().flush();
    plat::bridge::logoutAccount(true);
}

namespace {
const ManagerRegistration<PlayerMgr> VARO_UNIQUE_NAME(registration){"PlayerMgr"};

// The main scene's schedule asks for the daily login records and the push
// switches; the manager is found by name when the step runs.
const bool VARO_UNIQUE_NAME(firstRequests) = [] {
    // This runs during static initialisation, when the managers need not exist yet; that is why
    // the hooks look PlayerMgr up when they are called and do not hold a reference to it.
    functionCommon::setFirstRequestHook("PlayerMgr:RequestDailyLoginData",
                                        [] { mgr<PlayerMgr>().RequestDailyLoginData(); });
    functionCommon::setFirstRequestHook("PlayerMgr:GetPsuhData", [] { mgr<PlayerMgr>().GetPsuhData(); });
    return true;
}();

// Tech-card values differ while the player invades a kingdom.
const bool VARO_UNIQUE_NAME(invadingCheck) = [] {
    // BuildLT gets a function and not a value, so each question is answered with the kingdoms as
    // they stand at that moment.
    BuildLT::setInvadingCheck([] { return mgr<PlayerMgr>().isinvadeKingdom(); });
    return true;
}();
}  // namespace

}  // namespace varo

#pragma once
// The program-wide bus of view events: the news that models send to every
// screen and the news screens send one another. Each event is a struct of
// ViewEvents below, named by its `ViewEventEnum` name; a screen hears it with
// `gViewEvent().addEventListener([](const ViewEvents::InitNotice& e) {...})`
// (or `addEventListener<ViewEvents::QueueFree>([] {...})`) and a sender sends
// it with `gViewEvent().dispatchEvent(ViewEvents::InitNotice{"TaskMgr"})`. A
// listener that returns false stops the dispatch.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/Manager.h"
#include "app/command/ObjectIdPair.h"
#include "app/config/ltable/TroopIntensify.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/httpnet/ServerRecord.h"

namespace varo {

namespace ViewEvents {

// ---- the start of play and the login ----

// A manager's first data is in (DataLoadMgr counts the six initial ones;
// the loading screen advances).
struct InitNotice {
    static constexpr std::string_view name = ViewEventEnum::event_initnotice;
    std::string moduleName;
};
// ServerMgr: the server list came in.
struct ServerListSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_request_serverlist_success;
};
// The server window: the player chose a server.
struct SelectServer {
    static constexpr std::string_view name = ViewEventEnum::event_select_server;
    ServerRecord server;
};
// The platform account is logged in (or bound).
struct LoginAccountSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_login_account_success;
};
// The platform's account view closed.
struct CloseSdkView {
    static constexpr std::string_view name = ViewEventEnum::event_close_sdk_view;
};
// The enter-game view: the main scene's textures are loaded.
struct LoadMainSceneTexture {
    static constexpr std::string_view name = ViewEventEnum::event_load_main_scene_texture;
};
// The application went to the background (the background hook).
struct EnterBackground {
    static constexpr std::string_view name = ViewEventEnum::event_enter_background;
};

// ---- screens ----

// The device back key, for one view (`view`) or, without one, for every
// view that hears it.
struct Back {
    static constexpr std::string_view name = ViewEventEnum::event_back;
    const void* view = nullptr;
};
// The screen stack went back to its root.
struct NavigationPopToRoot {
    static constexpr std::string_view name = ViewEventEnum::event_navigation_controller_pop_to_root;
};
// A building queue reached its free-finish time, or the buff shop closed:
// the queue panels rebuild their rows.
struct QueueFree {
    static constexpr std::string_view name = ViewEventEnum::event_free;
};
// The resource-items screen closed.
struct CloseResourceGet {
    static constexpr std::string_view name = ViewEventEnum::event_close_resource_get_controll;
};
// The bunker's troop layer closed its resource layer.
struct RemoveMinMapLayer {
    static constexpr std::string_view name = ViewEventEnum::event_removeMinMapLayer;
};
// The custom avatar was uploaded and set.
struct CustomAvatarSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_set_custom_avatar_success;
};
// The player window: chat privately with that player.
struct ChangePersonalChannel {
    static constexpr std::string_view name = ViewEventEnum::event_change_pesonal_channel;
    int64_t playerID = 0;
    std::string playerName;
};
// The unread count of personal chat lines changed or was counted again.
struct PersonalCountRecord {
    static constexpr std::string_view name = ViewEventEnum::event_personal_count_record;
};
// A voice line came in (`playerID`: its sender).
struct ChatRecordingBack {
    static constexpr std::string_view name = ViewEventEnum::event_chat_recording_back;
    int64_t playerID = 0;
};
// A chat line's translation arrived, or failed (`identify`: the line's key;
// `msg` the record that asked, compared by identity).
struct ChatTranslateRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_chat_message_translate_refresh;
    int64_t identify = 0;
    const void* msg = nullptr;
    bool failed = false;  // no translation came: the line stays as it was
};
// The player moved to another server.
struct CrossServiceSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_cross_service_success;
};
// The chat switched its channel (`channel`: Chat's channel number).
struct ChatChannelChange {
    static constexpr std::string_view name = ViewEventEnum::event_chat_channel_change;
    int64_t channel = 0;
};
// The chat preview was switched on or off.
struct ChatSwitchChange {
    static constexpr std::string_view name = ViewEventEnum::event_chat_switch_change;
    bool open = true;
};
// The to-do list was opened or closed.
struct SecretaryOpenClose {
    static constexpr std::string_view name = ViewEventEnum::event_secretary_open_close;
};
// A result window's request was answered (the throne-war tax): `errStr` is
// the text to show; `succeeded` closes the window instead.
struct TaxBackRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_tax_back_refresh;
    std::string errStr;
    bool succeeded = false;
};

// ---- the city ----

// Take the city to a building and open it (`troopInfo`: the troops its
// screen is to train); `isNotDisp` moves without the slide.
struct CityOpenBuilding {
    static constexpr std::string_view name = ViewEventEnum::event_city_open_building;
    struct TroopGoal {
        int64_t troopID = 0;
        int64_t num = 0;
    };
    ObjectIdPair buildingID;
    std::optional<TroopGoal> troopInfo;
    bool isNotDisp = false;
};
// Take the city to an empty slot (inside or outside the walls, or either)
// to build `buildingID` there.
struct CityMoveToEmptyBlock {
    static constexpr std::string_view name = ViewEventEnum::event_city_move_to_empty_block;
    std::optional<bool> isInside;
    int64_t buildingID = 0;
};
// CityMgr: the prison record changed.
struct PrisonDataRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_prison_data;
};
// CityItem: one prisoner's countdowns started anew (once per prisoner of a
// new prison record).
struct PrisonRefreshTime {
    static constexpr std::string_view name = ViewEventEnum::event_prion_refresh_time;
    int64_t index = 0;
    ObjectIdPair heroID;
    int64_t playerID = 0;  // the captor
};
// CityItem: the altar's execution times changed (after each prison record).
struct ExecuteTimeRefresh {
    static constexpr std::string_view name = ViewEventEnum::enven_refresh_execute_time;
};
// A prisoner's rename was accepted.
struct OtherHeroNameSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_Otherheroname_success;
    std::string heroName;
};
// Another player's hero (`ObjectID`, captured by `playerID`) was renamed.
struct OtherNameSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_Othername_success;
    std::string heroName;
    int64_t playerID = 0;
    int64_t ObjectID = 0;
};
// ---- heroes ----

// HeroMgr, HeroItem: the hero `heroObjectID` is alive again.
struct ReliveHeroSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_relive_hero_success;
    ObjectIdPair heroObjectID;
};
// HeroMgr: experience was given to a hero.
struct AddExpSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_add_exp_success;
};
// HeroMgr: a hero took its new post.
struct ChangePosSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_change_pos_success;
};
// HeroMgr: the rename of an own hero was accepted.
struct HeroNameSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_heroname_success;
    std::string heroName;
};
// HeroTalentDetailView: a hero's talent screen opens from the talent pop-up;
// the main screen's talent bar opens or closes as on a tap of its button.
struct HeroTalentExpandToggle {
    static constexpr std::string_view name = ViewEventEnum::event_hero_talent_expand_button;
};
// EquipCardMgr: a combine of gems or materials was accepted.
struct CombineGemSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_combine_gem_success;
};
// EquipCardMgr: a craft is done (an instant one at its answer, a timed one
// when it leaves the craft list finished).
struct MergeEquipmentSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_merge_equipment_success;
    int64_t reelID = 0;
};
// CityMgr, BarracksMgr, TimeQueueMgr: the bunker's protection may have
// changed; `timeID` names a protection just cancelled (0 otherwise).
struct BunkerStateRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_bunker_state_refresh;
    int64_t timeID = 0;
};
// CityMgr: a hero took a cabinet post.
struct CabinetAppointed {
    static constexpr std::string_view name = ViewEventEnum::event_get_appointment_cabinet_refresh;
    int64_t cabinetID = 0;
    ObjectIdPair heroID;
};
// CityMgr: a hero left a cabinet post (the cabinet screen's own request).
struct CabinetCancelled {
    static constexpr std::string_view name = ViewEventEnum::event_get_canle_cabinet_refresh;
    int64_t cabinetID = 0;
    ObjectIdPair heroID;
};
// CityMgr: a hero left a cabinet post that is to be shown anew.
struct CabinetUnlockRemove {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_unlock_remove;
    int64_t cabinetID = 0;
    ObjectIdPair heroID;
};
// CityMgr: a cabinet post was unlocked.
struct CabinetUnlocked {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_unlock_herocard;
    int64_t cabinetID = 0;
};
// CityMgr: a titan tech card was put in or taken off a slot (`techType`:
// the equipment operation).
struct TitanTechRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_taitanTech;
    ObjectIdPair cardID;
    int64_t techType = 0;
    int64_t slotID = 0;
};
// The titan's data changed.
struct TitanViewRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_tai_tan_refresh_view;
};
// BuildingBattryMgr: the locked slot tags came in.
struct UnlockBuildTagRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_unlock_build_tag_refresh;
};
// BuildingBattryMgr: a turret was unlocked.
struct BatteryUnlockDataRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_battery_unlock_data;
};
// A turret's hit points changed.
struct BatteryCurrentHpRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_battert_currentHp;
};

// ---- troops ----

// BarracksMgr: a healing or titan repair was accepted.
struct TroopCureBack {
    static constexpr std::string_view name = ViewEventEnum::event_troop_cure_back;
};
// BarracksMgr: the barracks' list changed.
struct BarracksRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_barracks;
};
// BarracksMgr: a troop unlock or upgrade was answered.
struct TroopLevelUp {
    static constexpr std::string_view name = ViewEventEnum::evetn_troop_level_up;
};
// BarracksMgr: an intensify raised these bonuses (shown as rising texts).
struct TroopIntensivePopAddValue {
    static constexpr std::string_view name = ViewEventEnum::event_Troop_Intensive_Pop_Add_Value;
    std::vector<IntensifyEntry> popList;
};

// ---- goods, shops and buffs ----

// ItemCenter: a technology arrived in the store house.
struct TechUnlock {
    static constexpr std::string_view name = ViewEventEnum::event_tech_unlock;
};
// ItemCenter: a rename item (`objID`) arrived in the store house.
struct NameRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_name_refresh;
    int64_t objID = 0;
};
// BuffMgr: the new-player protection ended.
struct DeleteNewProtect {
    static constexpr std::string_view name = ViewEventEnum::event_delete_new_protect;
};
// ShopMgr: the growth plan changed.
struct GrowUpPlanRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_growup_plan_refresh;
};
// ShopMgr: the city growth plan changed.
struct CityGrowPlan {
    static constexpr std::string_view name = ViewEventEnum::event_City_Grow_Plan;
};
// RechargeMgr: the month cards came in.
struct MonthCardRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_month_card_refresh;
};
// RechargeMgr: a purchase was credited (before the success tip).
struct RefreshRechargePerson {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_recharge_person;
};
// RechargeMgr: the purchase of that recharge id was credited.
struct GetPaySuccessRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_get_pay_success_refresh;
    int64_t id = 0;
};
// TaskMgr: the timed gift came in.
struct IftarDataBack {
    static constexpr std::string_view name = ViewEventEnum::event_iftar_data_back;
};
// PVEMgr: the campaign data came in (claim flags may have changed).
struct PveGetRewardSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_pve_get_reward_success;
};
// PVEMgr: the campaign data came in (fights left and vitality's price).
struct PveRefreshCount {
    static constexpr std::string_view name = ViewEventEnum::event_pve_refresh_count;
};
// PVEMgr: a normal chapter opened.
struct UnlockNewChapterPve {
    static constexpr std::string_view name = ViewEventEnum::event_unlock_new_chapter_pve;
    int64_t ChapterID = 0;
};
// ChapterItem: a zone was passed; `zoneIDs` opened in the same message.
struct UnlockNewZonePve {
    static constexpr std::string_view name = ViewEventEnum::event_unlock_new_zone_pve;
    struct Info {
        std::vector<int64_t> zoneIDs;
        int64_t crossID = 0;
    } info;
};
// FightMgr: a campaign battle's replay closed.
struct ZoneBattleFinish {
    static constexpr std::string_view name = ViewEventEnum::event_zone_battle_finish;
    bool isWin = false;
    int64_t starNum = 0;
    int64_t monsterID = 0;
};
// TaskMgr: a limit-challenge message was taken (`eventType` "close": there
// is no current challenge); sent before LimitChallengeDataBack.
struct LimitChallengeStartBack {
    static constexpr std::string_view name = ViewEventEnum::event_limit_challeng_start_back;
    std::string eventType;
};
// TaskMgr: the limit challenge's data came in; `taskID` is the task whose
// status has just changed, if any (`eventType` "close": no challenge).
struct LimitChallengeDataBack {
    static constexpr std::string_view name = ViewEventEnum::event_limit_challeng_data_back;
    std::optional<int64_t> taskID;
    std::string eventType;
};
// TaskMgr: the limit challenge's time ran out.
struct LimitChallengeRemoveView {
    static constexpr std::string_view name = ViewEventEnum::event_limit_challeng_remove_view;
};
// TaskMgr: the medal is now worn.
struct AchievementMedalSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_AchievementMedal_success;
    int64_t MedalID = 0;
};
// TaskMgr: alliance activeness progress was pushed (the pushed task ids
// with their completion counts).
struct UpdateAllianceActivity {
    static constexpr std::string_view name = ViewEventEnum::event_update_alliance_activity;
    std::vector<std::pair<int64_t, int64_t>> data;
};
// The treasure boxes' data came in.
struct TreasureBoxChestsData {
    static constexpr std::string_view name = ViewEventEnum::evetn_Treasure_Box_Chests_Data;
};
// ChestsMgr: right after TreasureBoxChestsData (nothing hears it).
struct InterimBoxChestsData {
    static constexpr std::string_view name = ViewEventEnum::evetn_Interim_Box_Chests_Data;
};
// ChestsMgr: an M-VIP data reply came in.
struct MVipDataOpen {
    static constexpr std::string_view name = ViewEventEnum::event_MVip_Data_open;
};

// ---- the player and other players ----

// PlayerMgr: the player was renamed.
struct PlayerNameSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_playername_success;
    std::string PlayerName;
};
// PlayerMgr: the push switches were set.
struct PushSetBack {
    static constexpr std::string_view name = ViewEventEnum::event_push_set_back;
};
// PlayerMgr: one daily-login record (`cate`) came in.
struct DailyLoginDataSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_dailylogindata_success;
    int64_t cate = 0;
};
// PlayerMgr: the map bookmarks changed.
struct CollectRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_collect;
};
// PlayerMgr: a map bookmark was removed.
struct CollectDeleteRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_collect_delete;
};
// PlayerMgr: the server refused a bookmark's removal; the row marked for it
// is unmarked, so that a later removal does not take it off the list. Our
// own event: the server's table of view events has no name for it.
struct CollectDeleteRefused {
    static constexpr std::string_view name = "event_refresh_collect_delete_refused";
    int64_t err = 0;
};
// PlayerMgr: the enemy list came in.
struct EnemyRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_Enemy;
};
// PlayerMgr: an enemy's removal was answered (`err`, 0 when done).
struct EnemyDeleteRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_Enemy_delete;
    int64_t err = 0;
};
// OtherMgr: a player search was answered.
struct SearchPlayerInfoSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_search_playerinfo_success;
    int64_t err = 0;
    int64_t playerID = 0;
};
// OtherMgr: other players' records came in.
struct OtherPlayerData {
    static constexpr std::string_view name = ViewEventEnum::event_request_other_player_data;
};
// OtherMgr: records of these players, whose heroes may be captives, came in.
struct HeroBeArrest {
    static constexpr std::string_view name = ViewEventEnum::event_hero_be_arrest;
    std::vector<int64_t> playerIdList;
};
// OtherMgr: other players' cities came in.
struct MiniMapRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_mini_map;
};
// CommentMgr: a new comment on the own wall.
struct NewComment {
    static constexpr std::string_view name = ViewEventEnum::event_new_comment;
};
// CommentMgr: the comments on `PlayerID`'s wall came in.
struct CommentListRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_comment_list;
    int64_t PlayerID = 0;
};
// CommentMgr: `playerID` left the blacklist.
struct BlacklistRemove {
    static constexpr std::string_view name = ViewEventEnum::event_blacklist_remove;
    int64_t playerID = 0;
};
// SharedMgr: the invite codes and tiers came in (SharedMgr holds them).
struct SharedDataSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_request_shared_data_success;
};
// SharedMgr: the e-mail binding's data came in (`status` of the binding).
struct BindingEmailDataSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_request_bunding_email_data_success;
    int64_t status = 0;
};
// SharedMgr: the e-mail binding's button changed (`status` of the claim).
struct BindingEmailButtonRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_request_bunding_email_btn_refresh;
    int64_t status = 0;
};

// ---- the alliance ----

// The player joined an alliance (also at start when in one).
struct EnterAlliance {
    static constexpr std::string_view name = ViewEventEnum::event_enter_alliance;
};
// The own alliance's information changed (`mType` "REMOVE": none is held).
struct AllianceInfoRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_alliance_info;
    std::string mType;
};
struct InviteListRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_invitelist;
};
struct AllianceHelpListRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_alliance_helplist;
};
struct AllianceApplyListRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_alliance_applylist;
};
struct AllianceGiftListRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_alliance_giftlist;
};
// The welfare data (no code) or a claim (its code) was answered.
struct AlliancePayBack {
    static constexpr std::string_view name = ViewEventEnum::event_alliance_pay_back;
    std::optional<int64_t> isCanGet;
};
struct DeclareDataBack {
    static constexpr std::string_view name = ViewEventEnum::event_declaredata_back;
};
// AllianceBaseMgr: a search by name or tag answered (`isOK`: it exists;
// `aid` of the alliance found by name).
struct AllianceByName {
    static constexpr std::string_view name = ViewEventEnum::event_get_alliance_by_name;
    bool isOK = false;
    int64_t aid = 0;
};
struct AllianceBySign {
    static constexpr std::string_view name = ViewEventEnum::event_get_alliance_by_sign;
    bool isOK = false;
};
struct AllianceMemberListRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_alliancemember_list;
};
// The blacklist of alliance `aid` was stored.
struct AddBlacklistSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_add_blacklist_success;
    int64_t aid = 0;
};
struct DismissAlliance {
    static constexpr std::string_view name = ViewEventEnum::event_dismiss_alliance;
};
struct AllianceQuitSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_alliance_quit_success;
};
// The own applications were stored.
struct ApplyListRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_applylist;
};
// An application was answered (`aid` of the alliance joined at once, 0 when
// the application waits).
struct JoinLegionHorn {
    static constexpr std::string_view name = ViewEventEnum::event_join_Legion_Horn;
    int64_t aid = 0;
};
struct AllianceLanguageChange {
    static constexpr std::string_view name = ViewEventEnum::event_alliance_language_change;
};
// The own alliance was dissolved, or the player removed from it.
struct BeDismissAlliance {
    static constexpr std::string_view name = ViewEventEnum::event_bedismiss_alliance;
};
struct BeRemoveAlliance {
    static constexpr std::string_view name = ViewEventEnum::event_beremove_alliance;
};
// The join-first pop-up closed: the join list's search box takes input.
struct EditboxEnableChange {
    static constexpr std::string_view name = ViewEventEnum::event_editbox_enable_change;
};
// AllianceExtMgr: the badge change was accepted.
struct SetAllianceBadgeSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_set_alliancebadge_success;
};
// A board page or a deletion was answered (`eventType` "delete" with the
// ids deleted).
struct MessageBoardRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_message_board;
    std::string eventType;
    std::vector<int64_t> messageList;
};
// A post was taken.
struct LeaveMessageBoardSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_leave_message_board_success;
};
// A post was refused: the input keeps its text and may post again.
struct LeaveMessageBoardRefused {
    static constexpr std::string_view name = ViewEventEnum::event_leave_message_board_refused;
};
struct NeighborListRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_neighbor_list;
};
struct AllianceBattleInfoRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_refresh_alliance_battle_info;
    int64_t aid = 0;
};
// The resource-aid list was stored (empty after a failure).
struct AllianceResNeedReceive {
    static constexpr std::string_view name = ViewEventEnum::event_alliance_res_need_receive;
};
struct PlayerResNeedReceive {
    static constexpr std::string_view name = ViewEventEnum::event_player_res_need_receive;
};
// A fortress shop purchase: the row's new count (nothing without a row).
struct PurchaseFortressShop {
    static constexpr std::string_view name = ViewEventEnum::event_Purchase_Fortress_Shop;
    int64_t shopID = 0;
    std::optional<int64_t> count;
};
// One own rally of new declared-battle data.
struct DeclareDataChange {
    static constexpr std::string_view name = ViewEventEnum::event_declaredata_change;
    int64_t declareID = 0;
};
struct AllianceActivityPointUpdate {
    static constexpr std::string_view name = ViewEventEnum::event_update_alliance_activity_point;
    int64_t point = 0;
};
struct AllianceScienceDonateRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_alliance_science_donate_refresh;
};
struct AllianceScienceTimeRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_alliance_science_time_refresh;
    bool isBuffActive = false;
    int64_t techID = 0;
};

// ---- events and activities ----

// ActivityMgr: a player or alliance event list came in (`soloType`:
// WholeDefine::soloType, Solo_Player or Solo_Alliance; the comment-star
// reply also sends Solo_Alliance).
struct SoloEventData {
    static constexpr std::string_view name = ViewEventEnum::event_solo_event_data;
    int64_t soloType = 0;
};
// ActivityMgr: right after the player list (the total-recharge screen).
struct TotalRechargeRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_total_recharge_refresh;
    int64_t soloType = 0;
};
// A manager asks the open activity set screen for a row of the class named
// `className` at `sortIndex` (counted from 0).
struct ActivitySetItemRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_activity_set_item_refresh;
    std::string className;
    int64_t sortIndex = 0;
};

}  // namespace ViewEvents

class ViewEventBus : public Manager {
public:
    explicit ViewEventBus(const plat::Record& properties);

    // Adds the view's listener for ViewEvents::Back when the view exists (an
    // empty subscription otherwise); the view holds it until its cleanup. A
    // Back that names a view (as the back-key rule sends it) reaches that
    // view's listeners only; one that names none reaches every view.
    plat::Subscription addBackEventView(const void* view, std::function<void()> listener);
    // The view holds a back listener now.
    bool hearsBackEvent(const void* view) const;
    // Sends ViewEvents::Back to that view's listeners alone.
    void dispatchBackEventTo(const void* view);
    // Keeps every registration.
    void Refresh() override {}
    // The last step of a server switch: every screen hears that the
    // alliance has changed (ViewEvents::EnterAlliance).
    void clearData() override;

private:
    // View -> the number of its back listeners; each listener holds a mark
    // that counts it while it is registered.
    using BackViews = std::unordered_map<const void*, int>;
    std::shared_ptr<BackViews> backViews_;
};

// The bus, created on first use through the registry ("gViewEvent").
ViewEventBus& gViewEvent();

}  // namespace varo

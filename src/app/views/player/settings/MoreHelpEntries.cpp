/*
 * Decides which entries the more-help page offers on a channel, and carries out the device
 * settings behind it: music, sound, push groups and language. The switches are kept as strings in
 * the settings store, where a missing value counts as on, and each toggle returns the new state
 * for the caller to show. Push states go to the player manager instead. A language change is
 * delayed behind a cloud layer and ends by entering the main scene anew.
 */
#include "app/views/player/settings/MoreHelpEntries.h"

#include <map>

#include "app/ModuleMgr.h"
#include "app/constant/whole/Player.h"
#include "app/controllers/AppScenes.h"
#include "app/kit/overlays/CloudLayer.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/Sounds.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace varo::morehelp {

const EntryInfo& infoOf(Entry entry) {
    static const std::map<Entry, EntryInfo> infos = {
        {Entry::Feedback, {Entry::Feedback, "more_help_msgback", "#icon_reflect_advice.png"}},
        {Entry::SendToFriend, {Entry::SendToFriend, "send_to_friend", "#icon_friend_recommend.png"}},
        {Entry::Secretary, {Entry::Secretary, "secretary_name", "#icon_limit_beauty.png"}},
        {Entry::SetAvatar, {Entry::SetAvatar, "more_help_seticon", ""}},
        {Entry::Enemies, {Entry::Enemies, "more_help_enemy", "#icon_enemy.png"}},
        {Entry::Blacklist, {Entry::Blacklist, "more_help_blacklist", "#icon_block_list.png"}},
        {Entry::Settings, {Entry::Settings, "more_help_setting", "#icon_settings.png"}},
        {Entry::MarchAppearance, {Entry::MarchAppearance, "more_help_march", "#icon_march_appearance.png"}},
        {Entry::KakaoSettings, {Entry::KakaoSettings, "kakao_setting", "#icon_loginout.png"}},
        {Entry::LogOut, {Entry::LogOut, "more_help_loginout", "#icon_loginout.png"}},
        {Entry::BindEmail, {Entry::BindEmail, "bunding_mail_title", "#icon_accountBinding.png"}},
    };
    // at() throws for an entry without a row, so a new Entry value needs one in the map. The map
    // is static, which keeps the returned reference valid after the call.
    return infos.at(entry);
}

// Matches "kr" anywhere in the id, not just as a separate part of it.
bool koreanChannel(std::string_view channelId) { return channelId.find("kr") != std::string_view::npos; }

// The order of the result is fixed here. A bindable channel without "kakao" gets ten entries when
// dorvik is false and nine when it is true; a Korean one gets eight, without BindEmail and
// SendToFriend.
std::vector<Entry> entriesFor(std::string_view channelId, bool dorvik) {
    std::vector<Entry> entries = {Entry::Feedback,  Entry::Secretary, Entry::SetAvatar,      Entry::Enemies,
                                  Entry::Blacklist, Entry::Settings,  Entry::MarchAppearance};
    const bool kakao = channelId.find("kakao") != std::string_view::npos;
    entries.push_back(kakao ? Entry::KakaoSettings : Entry::LogOut);
    const bool bindable = channelId != "vandrel_developer_android_hw" && channelId != "vandrel_arb_android_hw" &&
                          !koreanChannel(channelId);
    if (bindable) {
        entries.push_back(Entry::BindEmail);
        // Position 1 is right behind Feedback, which is the first entry of the base list.
        if (!dorvik) entries.insert(entries.begin() + 1, Entry::SendToFriend);
    }
    return entries;
}

}  // namespace varo::morehelp

namespace varo::settings {

void writeDeviceSwitches() {
    auto& store = plat::Settings::shared();
    // Writes each switch back as it was read, with kOn for a missing one. A stored kOff survives,
    // and afterwards both keys exist in the store.
    for (const char* key : {functionCommon::kMusicSettingKey, functionCommon::kSoundSettingKey})
        store.setString(key, store.getString(key, kOn));
    store.flush();
}

const std::vector<int64_t>& pushGroup(int64_t switchType) {
    using namespace WholeDefine::PushType;
    static const std::map<int64_t, std::vector<int64_t>> groups = {
        {PushBuildFinish, {PushBuildFinish, PushTechnologyFinish, PushGatherFinish}},
        {PushEnemyAttack, {PushEnemyAttack, PushInvestigate}},
        {PushFestivalBegin, {PushFestivalBegin}},
    };
    static const std::vector<int64_t> none;
    auto it = groups.find(switchType);
    // An unknown type gets the shared empty vector, so the reference is valid and a loop over it
    // does nothing.
    return it == groups.end() ? none : it->second;
}

int currentLanguage() {
    return int(plat::Settings::shared().getInteger(functionCommon::kDefaultLanguageKey,
                                                   functionCommon::platformInfo().deviceLanguage()));
}

bool togglePush(int64_t switchType) {
    auto& player = mgr<PlayerMgr>();
    // The new state comes from the switch's own type and is given to the whole group. If
    // PushBuildFinish is on and PushGatherFinish off, one toggle turns all three of that group
    // off.
    const bool state = !player.GetPushState(switchType);
    for (int64_t type : pushGroup(switchType)) player.SetPsuhData(type, state);
    return state;
}

namespace {

bool flip(const char* key) {
    auto& store = plat::Settings::shared();
    // This is already the new state: on if the stored one was not kOn. A key that was never
    // written reads as kOn, so its first flip turns it off.
    const bool on = store.getString(key, kOn) != kOn;
    store.setString(key, on ? kOn : kOff);
    store.flush();
    return on;
}

// Holds the subscription of the delayed switch beyond the end of switchLanguage(), where a local
// one would be destroyed on return. A second call assigns over the first one's.
plat::Subscription& pendingSwitch() {
    static plat::Subscription pending;
    return pending;
}

}  // namespace

bool toggleMusic() {
    const bool on = flip(functionCommon::kMusicSettingKey);
    if (on)
        functionCommon::playBackgroudMusic();
    else
        functionCommon::stopBackgroundMusic();
    return on;
}

bool toggleSound() { return flip(functionCommon::kSoundSettingKey); }

void switchLanguage(int language) {
    plat::logInfof("settings: switching the language to {}", language);
    // The cloud goes up before the wait of kSwitchDelay and comes down after the new scene is
    // entered, so it spans the whole change.
    CloudLayer::show();
    pendingSwitch() = plat::sharedScheduler().performWithDelay(
        [language] {
            // The language is reloaded before the scene is entered, so that the scene is built
            // with the new texts. The choice is also stored and flushed by then, and
            // currentLanguage() already returns it.
            gModuleMgr().reloadLanguageVersion(language);
            plat::Settings::shared().setInteger(functionCommon::kDefaultLanguageKey, language);
            plat::Settings::shared().flush();
            // Scenes change at once, without a cross-fade.
            app::enterScene("MainScene");
            CloudLayer::hide();
        },
        kSwitchDelay);
}

}  // namespace varo::settings

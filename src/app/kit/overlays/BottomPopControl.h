#pragma once
// The toast queue: the program-wide queue of short notices that rise near
// the bottom of the screen when something good happens in play. Only while
// the player is at home (game status Home); one notice every 0.5 s; gains of
// items go to the reward fly-up (DisplayAward), every other notice becomes
// one BottomPopLayer.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Record.h"

namespace varo {

class BottomPopControl {
public:
    enum InfoType : int {
        EmpireTask = 1,
        DailyTask = 2,
        AllianceTask = 3,
        GetItem = 4,
        UseItem = 5,
        SkillUp = 6,
        ChangeName = 7,
        CityMove = 8,
        AllianceHelp = 9,
        HeroExp = 10,
        AllianceHelpBK = 11,
        CollectSucess = 12,
        LimitTaskFinish = 13,
        MedalWearSuccessful = 14,
        TitanExp = 15,
        VIPExp = 16,
    };
    static constexpr double kInterval = 0.5;

    // A queued notice.
    struct Notice {
        std::optional<std::string> fileIcon;
        std::optional<std::string> fileBack;
        std::string strTitle;
        std::string titleKey;  // the text key of strTitle, for the log
        std::optional<std::string> strDesc;
        bool iconVisble = true;
        int infoType = 0;
        plat::Record rewards;    // GetItem: the list of {objectid, count}
        bool titleOnly = false;  // CollectSucess alone
    };

    // What itemID and num hold depends on the type: an object id, a list of
    // rewards, a hero id pair, a position {k, x, y}, a name ...
    static void setPopInfo(int infoType, const plat::Record& itemID = {}, const plat::Record& num = {});
    // One tick: shows the first notice waiting, or stops the timer.
    static void updateInfoTable();
    // Stops the timer and drops what waits.
    static void stopBottomPop();
    static void removeBottomPopBack() {}

    // The notice a call would queue; nothing for the types that queue none.
    static std::optional<Notice> makeNotice(int infoType, const plat::Record& itemID, const plat::Record& num);
    // The icon of an alliance help by queue type; empty for other types.
    static std::string getAllianceHelpIcon(int64_t queueType);
    // The value of the item's first result.
    static double getHeroExp(int64_t itemID);

    static size_t queued();
    static bool isWorking();
};

}  // namespace varo

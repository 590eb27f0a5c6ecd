#pragma once
// The more-information pages: the data tables and the live state of the
// city, the troops, the buffs and the heroes turned into ordered sections of
// a description, a sub-title and a table whose rows usually run over every
// level of a building type, with the player's level marked. Nothing is
// kept: every call builds new sections from the state as it stands, and
// the caller may change what it gets.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/command/ObjectIdPair.h"

namespace varo {

// A table cell: a number (printed in plain decimal) or a text.
using MoreInfoValue = std::variant<double, std::string>;
using MoreInfoRow = std::vector<MoreInfoValue>;
// A cell as shown: its text, or its number in plain form.
std::string moreInfoText(const MoreInfoValue& value);

struct MoreInfoHead {
    std::string text;                // empty when an icon is given
    std::optional<std::string> img;  // an icon drawn in place of the text
    std::optional<double> scale;     // the column's share of the width (older window)
    bool centred = false;            // the column's values centred (older window)
    bool operator==(const MoreInfoHead&) const = default;
};

struct MoreInfoSection {
    std::optional<std::string> desc;
    std::optional<std::string> subTitle;
    std::vector<MoreInfoHead> tbHead;  // empty: a table without a head
    std::vector<MoreInfoRow> tbData;
    // The level whose rows (by the column headed "level") are marked; 0 or
    // below marks nothing.
    std::optional<int64_t> currLv;
    std::optional<double> tbHeight;  // row height of the older window
    std::vector<bool> numAlign;      // left-aligned columns
};
using MoreInfoPage = std::vector<MoreInfoSection>;

namespace MoreInfoLogic {

// The page of a building type; with an instance id of the current city the
// building's level is marked. A type without a page (the titan building,
// the vacant plot, 0) gives an empty page.
MoreInfoPage GetMoreInfo(int64_t type, std::optional<int64_t> instance = std::nullopt);
// The page as if the type had the single level 1.
MoreInfoPage GetMoreInfoWithObject(int64_t type);

MoreInfoPage GetTechnologyMoreInfo(int64_t techID);
MoreInfoPage GetTiTanInfoByTiTanID(int64_t titanID, int64_t level);
// The bonuses of a hero: the own one without a player id.
MoreInfoPage GetHeroMoreInfo(int64_t heroObjectID, int64_t heroPrivateID,
                             std::optional<int64_t> playerID = std::nullopt);
// The army's gains and the hero's share of them; empty without a hero.
MoreInfoPage GetPlayerArmyGainInfo(std::optional<ObjectIdPair> hero);
// The troop's gains and the hero's share; empty without a hero.
MoreInfoPage GetTroopAdditionInfo(int64_t troopID, std::optional<ObjectIdPair> hero);
MoreInfoPage GetPlayerEconomyGainInfo();
std::vector<int64_t> GetTroopAdditionList(int64_t troopID);
MoreInfoPage getBlackMailInfo();

// The percent form of a fraction: 0.05 -> "5%", 0.015 -> "1.5%".
std::string percentText(double fraction);

}  // namespace MoreInfoLogic

}  // namespace varo

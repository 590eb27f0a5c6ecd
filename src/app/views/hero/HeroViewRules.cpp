/*
 * Stateless helpers that turn a hero, its pieces or its march into text keys, colours, picture
 * names, counts and positions. piecesOf reads the bag and the hero table, and its result feeds
 * countText, percentOf, unlockedPageButton and pagerPieces, so a page that passes one Pieces value
 * to all of them shows matching figures. armyEntryOf finds the march of a hero on the move, and
 * activityText words that march for the state label. Values outside a table fall back to a default
 * entry or to nothing, so callers need no range checks of their own.
 */
#include "app/views/hero/HeroViewRules.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/HeroLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/macros.h"
#include "app/constant/whole/Throne.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/functionCommon/NumberText.h"

namespace varo::heroview {

StateText stateText(int64_t state) {
    switch (state) {
        case StateDefine::HeroState::InMarch:
            return {"hero_state_inmarch", macros::COLOR_BLUE};
        case StateDefine::HeroState::BeCaptured:
            return {"hero_state_becaptured", macros::COLOR_YELLOW};
        case StateDefine::HeroState::Dead:
            return {"hero_state_dead", macros::COLOR_RED};
        default:
            return {"hero_state_idle", macros::COLOR_GREEN};
    }
}

// A post outside 0 to 3, negative ones included, reads as the civilian one, so a bad value cannot
// index past the table. positionIcon falls back the same way, which keeps name and icon in step.
const char* positionKey(int64_t position) {
    static const char* const keys[] = {"position_civilian", "position_commander", "position_aediles",
                                       "position_vindicator"};
    return position >= 0 && position < 4 ? keys[position] : keys[0];
}

const char* positionIcon(int64_t position) {
    static const char* const icons[] = {"icon_civilian.png", "icon_commander.png", "icon_aediles.png",
                                        "icon_vindicator.png"};
    return position >= 0 && position < 4 ? icons[position] : icons[0];
}

// Slots count from 1, so slot 6 reads pictures[5]. Slots 5 and 6 share one picture, and it also
// serves any number out of range.
const char* emptySlotPicture(int slot) {
    static const char* const pictures[] = {"img_Helmet_1.png", "img_clothing_1.png", "img_shoes_1.png",
                                           "img_arms_1.png",   "img_command_1.png",  "img_command_1.png"};
    return slot >= 1 && slot <= 6 ? pictures[slot - 1] : pictures[4];
}

std::optional<int64_t> unlockLevel(int64_t heroID) {
    if (heroID == 10001) return 7;
    if (heroID == 10002) return 12;
    return std::nullopt;
}

Pieces piecesOf(const HeroItem& hero) {
    Pieces p;
    p.piece = HeroLT::getPieceIDByHeroID(hero.ObjectID_);
    p.own = p.piece ? mgr<BagMgr>().GetCountByOID(*p.piece) : 0;
    // At 5 stars the need is 0 without asking the table, so enough() holds there even with no
    // pieces owned. The callers below rely on this to recognise the top star.
    p.need = hero.star_ >= 5 ? 0 : HeroLT::getPiece(hero.ObjectID_, hero.star_);
    return p;
}

std::string countText(const Pieces& p) {
    return functionCommon::plainNumberText(p.own) + "/" + functionCommon::plainNumberText(p.need);
}

double percentOf(const Pieces& p) {
    // Also keeps the division below from a zero need. With 30 owned of 40 the result is 75; 50 of
    // 40 gives 125, cut to 100.
    if (p.need <= 0) return 100;
    return std::min(100.0, p.own / p.need * 100);
}

StarButton unlockedPageButton(const HeroItem& hero, const Pieces& p) {
    // Tested first, so a captured hero gets the ransom button even with enough pieces for a star.
    if (hero.state_ == StateDefine::HeroState::BeCaptured)
        return {StarButton::Action::Ransom, "redeem_command_str", true};
    if (p.enough()) return {StarButton::Action::StarUp, "hero_talent_upgrade_star", hero.star_ < 5};
    return {StarButton::Action::GetPieces, "hero_piece_get", true};
}

PagerPieces pagerPieces(const HeroItem& hero, const Pieces& p) {
    PagerPieces out{};
    out.unlockLevel = unlockLevel(hero.ObjectID_);
    // The castle level wins over the pieces: a hero with an unlock level gets that title however
    // many pieces are owned.
    out.unlockKey = out.unlockLevel ? "hero_unlock_by_level"
                    : p.enough()    ? "hero_unlock_immediately"
                                    : "hero_piece_get";
    out.starPanel = hero.star_ > 0;
    out.atTop = p.need <= 0;
    out.starUpKey = "hero_talent_upgrade_star";
    // The star test is needed besides enough(), which is also true at 5 stars because nothing is
    // needed; a top hero goes to the picture instead.
    if (p.enough() && hero.star_ < 5) {
        // A dead hero with enough pieces shows neither the button nor the picture.
        out.starUp = hero.state_ != StateDefine::HeroState::Dead;
        out.picture = false;
    } else {
        out.starUp = false;
        out.picture = true;
    }
    // Must come after the choice above, since it overrides both outcomes: the star-up button then
    // carries the ransom title, whatever the pieces or stars.
    if (hero.state_ == StateDefine::HeroState::BeCaptured) {
        out.picture = false;
        out.starUp = true;
        out.starUpKey = "redeem_command_str";
    }
    return out;
}

float stripOffset(size_t index, float stripWidth, float containerWidth, float cellWidth) {
    const float x = (3.f - static_cast<float>(index)) * cellWidth;
    // The min with 0 keeps the lower bound from rising above the upper one, which std::clamp
    // requires. A container shorter than the strip therefore stays at 0. With cells of 140, a
    // strip of 700 and a container of 1400, index 5 gives -280, index 1 gives 280 cut to 0, and
    // index 10 gives -980 raised to -700.
    const float lowest = std::min(0.f, stripWidth - containerWidth);
    return std::clamp(x, lowest, 0.f);
}

std::vector<float> rowCentres(size_t n, float spacing, float width) {
    std::vector<float> out;
    const float half = static_cast<float>(n) / 2;
    // Three items 100 apart on a width of 600 land at 200, 300 and 400; two land at 250 and 350,
    // either side of the middle.
    for (size_t i = 1; i <= n; ++i) out.push_back(width / 2 + spacing * (static_cast<float>(i) - half - 0.5f));
    return out;
}

std::optional<MarchEntry> armyEntryOf(const HeroItem& hero) {
    if (hero.state_ != StateDefine::HeroState::InMarch) return std::nullopt;
    std::optional<int64_t> army;
    // Keeping the largest id makes the result independent of the list's order. Only the ObjectID
    // is compared, not the PrivateID.
    for (const auto& [id, data] : mgr<ArmyMgr>().GetArmyList())
        if (data.heroID.ObjectID == hero.ObjectID_ && (!army || id > *army)) army = id;
    if (!army) return std::nullopt;
    // An alliance battle entry of the same army is passed over and the search goes on, so a later
    // entry of that army can still match.
    for (const MarchEntry& entry : mgr<WorldMapMgr>().GetArmyList())
        if (entry.armyInfo.armyID == *army && entry.cate != WholeDefine::BattleQueue_Cate::BattleQueue_AllianceBattle)
            return entry;
    return std::nullopt;
}

namespace {
bool onThrone(const MapPoint& p) {
    for (const auto& t : WholeDefine::thronePointList)
        if (t.x == p.x && t.y == p.y) return true;
    return false;
}
}  // namespace

std::optional<StateText> activityText(const MarchEntry& entry) {
    namespace Q = WholeDefine::BattleQueue_Cate;
    switch (entry.cate) {
        case Q::BattleQueue_GatherResource:
            return StateText{"collection_res", macros::COLOR_GREEN};
        case Q::BattleQueue_BackCity:
            return StateText{"str_sample_back", macros::COLOR_GREEN};
        case Q::BattleQueue_BeStationed:
            return StateText{onThrone(entry.target) ? "throne_bestationed" : "lab_bestationed", macros::COLOR_GREEN};
        case Q::BattleQueue_FortressStationed:
            // Without time info the army counts as already stationed; only a timer that is not
            // idle reads as marching.
            if (entry.timeInfo && !entry.timeInfo->idle()) return StateText{"fortress_marching", macros::COLOR_BLUE};
            return StateText{"fortress_bestationed", macros::COLOR_GREEN};
        case Q::BattleQueue_Battle:
            return StateText{onThrone(entry.target) ? "throne_march" : "hero_state_inmarch", macros::COLOR_BLUE};
        default:
            return std::nullopt;
    }
}

std::optional<std::string> figureArmature(int64_t heroID) {
    const auto& table = HeroLT::getHeroStarData();
    if (table.find(heroID) == table.end()) return std::nullopt;
    return std::to_string(heroID) + "_animation";
}

}  // namespace varo::heroview

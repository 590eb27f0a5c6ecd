#pragma once
// The pop-up of an army stationed on a tile: the holder lines and, by the
// player's relation to the holder, recall (own), player information
// (friend, enemy), scouting and attack (enemy) and the bookmark.
#include <memory>

#include "app/views/worldmap/popups/TilePopup.h"
#include "app/views/worldmap/popups/TilePopupRules.h"

namespace varo {

class CampsLayer : public TilePopup {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "CampsLayer";
    static constexpr const char* kLayout = "yin_di_jie_mian.json";
    static std::shared_ptr<CampsLayer> create(const BlockRow& row);
    tilepopup::Relation relation() const { return relation_; }
    void btnAttack();

private:
    CampsLayer() : TilePopup(kName) {}
    void init(const BlockRow& row);
    tilepopup::Relation relation_ = tilepopup::Relation::Enemy;
    int64_t holderID_ = 0;
};

}  // namespace varo

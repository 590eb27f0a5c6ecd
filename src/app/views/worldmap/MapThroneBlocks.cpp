/*
 * Builds and refreshes the map blocks of the throne war. The throne and barracks look up the
 * occupant king's player record through OtherMgr into playerData_, and the flag drawing reads only
 * that held record, so takeKing has to run before addallianceFlag. The guardian keeps no player
 * record: it reads the status in its throne data and is either grey with a countdown or plain.
 * Each initWidget loads a layout first, since the pictures are then looked up in it by name, and a
 * picture that is absent is skipped.
 */
#include "app/views/worldmap/MapThroneBlocks.h"

#include "app/Mgr.h"
#include "app/constant/whole/Throne.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/FileUtils.h"

namespace varo {

namespace {

// Each initWidget here scales its whole block by this, so the offsets set inside the layouts are
// in unscaled units.
constexpr float kViewScale = 0.8f;
constexpr float kPlateScale = 0.9f;
constexpr const char* kThroneArmature = "xingyushengdian";
constexpr const char* kOccupyArmature = "judianzhanling";

// Only the height changes, and it is set outright from the block size, so calling this again does
// not make the plate climb.
void raisePlate(plat::Node* plate, float scale) {
    if (!plate) return;
    plate->setScale(scale);
    plate->setPosition(plate->getPositionX(), BaseBlock::kSize * 0.35f);
}

}  // namespace

// ---- the king's flag (throne and barracks) ----

int64_t KingFlagBlock::kingID() const {
    // A block without throne data reads the same as a throne without a king: both give 0, and
    // callers need just the one test.
    if (!blockData_ || !blockData_->getThroneData()) return 0;
    return blockData_->getThroneData()->occupantKingID;
}

// Sets playerData_ to the king's record, or to null when there is no king. It can also be null
// with a king set, so callers test the record and not the id.
void KingFlagBlock::takeKing(bool request) {
    const int64_t king = kingID();
    if (king == 0) {
        // Dropping the former king's record is what makes addallianceFlag hide his flag.
        playerData_.reset();
        return;
    }
    auto& other = mgr<OtherMgr>();
    playerData_ = request ? other.GetPlayerData(king) : other.GetPlayerDataNotRequest(king);
}

void KingFlagBlock::addEvent() {
    // The king and city ids are copied into the listeners below, which go on matching events
    // against the values held when the block subscribed.
    if (!blockData_) return;
    const int64_t king = kingID();
    cityID_ = blockData_->data().cityID;
    if (king > 0)
        listen(mgr<OtherMgr>().addModuleEventListener([this, king](const OtherMgr::PlayerChanged& e) {
            if (e.PlayerID == king && blockLayer_) refreshView();
        }));
    // The city events are keyed by the owner: a block without one has none.
    if (cityID_.ObjectID > 0 && blockData_->data().playerID > 0) {
        const ObjectIdPair city = cityID_;
        listen(mgr<OtherMgr>().addObjectIDEventListener(
            blockData_->data().playerID, city.PrivateID, [this, king, city](const OtherMgr::CityChanged& e) {
                if (e.id.ObjectID == king && e.id.PrivateID == city.PrivateID) refreshCityData();
            }));
    }
}

void KingFlagBlock::refreshView() { takeKing(false); }

void KingFlagBlock::refreshLayer(const std::shared_ptr<BlockData>& blockData) {
    BaseBlock::refreshLayer(blockData);
    if (!blockData) return;
    // The king comes from blockData_, not from the argument. addallianceFlag is virtual, so on a
    // throne the call after this also renews the king's name.
    takeKing(false);
    addallianceFlag();
}

bool KingFlagBlock::addallianceFlag() {
    auto* down = widgets_.optional<plat::Sprite>("img_down", "a layout that did not read has neither");
    auto* up = widgets_.optional<plat::Sprite>("img_up", "a layout that did not read has neither");
    if (!playerData_) {
        if (down) down->setVisible(false);
        if (up) up->setVisible(false);
        return false;
    }
    // Only both parts at zero count as no badge: a bottom of 3 with a top of 0 still goes to the
    // lookup. The pictures are left as they were.
    if (playerData_->AllHeraldryBottom == 0 && playerData_->AllHeraldryTop == 0) return false;
    const AllianceLogic::Badge badge =
        AllianceLogic::badgeOf(playerData_->AllHeraldryBottom, playerData_->AllHeraldryTop);
    // The lookup may keep the flag itself hidden, while the emblem below is shown whenever this
    // point is reached.
    if (down) {
        down->setSpriteFrame(badge.flagFrame);
        down->setVisible(badge.flagVisible);
    }
    if (up) {
        up->setSpriteFrame(badge.badgeFrame);
        up->setVisible(true);
    }
    // True means the record had a badge to draw, even if the layout holds neither picture.
    // ThroneBlock goes on to the name on this result.
    return true;
}

// ---- the throne ----

void ThroneBlock::initWidget() {
    loadBlockLayout("30150.json");
    if (kingID() != 0) {
        // This is where the throne asks for the record with a request; resetView and refreshLayer
        // read it without one.
        takeKing(true);
        if (playerData_) addallianceFlag();
    }
    // The drop is relative to where the layout put the pictures, so it must run once for each
    // loaded layout. A second pass over the same nodes would lower them by another 36.
    for (const char* name : {"img_down", "img_up"})
        if (auto* n = widgets_.optional<plat::Node>(name, "a layout that did not read has neither"))
            n->setPosition(n->getPositionX(), n->getPositionY() - kFlagDrop);
    setScale(kViewScale);
}

// Draws the flag through the base, then the king's name, whose label is made on first need.
// Without a record the name is hidden too.
bool ThroneBlock::addallianceFlag() {
    const bool drawn = KingFlagBlock::addallianceFlag();
    if (!playerData_) {
        if (strName_) strName_->setVisible(false);
        return drawn;
    }
    if (!drawn) return false;
    if (!strName_) {
        auto* panel = widgets_.optional<plat::Node>("Panel_1", "a layout that did not read has none");
        plat::Node* host = panel ? panel : blockLayer_.get();
        if (!host) return drawn;
        auto label = plat::Label::createWithSystemFont("", "", 26, {}, plat::TextHAlignment::Center);
        label->setName("strName");
        label->setVisible(false);
        const plat::Size size = host->getContentSize();
        label->setPosition(size.width / 2, size.height * 0.25f);
        // The host owns the label and this is a bare pointer into the layout, which is why
        // resetView clears it.
        strName_ = label.get();
        host->addChild(label, 100);
    }
    // The label is filled in any case but shown only at status 0, so while the war runs the name
    // is ready and hidden.
    const bool warOver = blockData_ && blockData_->getThroneData() && blockData_->getThroneData()->status == 0;
    strName_->setString(playerData_->playerName);
    strName_->setVisible(warOver);
    return drawn;
}

void ThroneBlock::resetView(const std::shared_ptr<BlockData>& blockData) {
    if (!blockData) return;
    // Forgotten before the base resets the view, so the next addallianceFlag makes a new label
    // instead of writing to the held one.
    strName_ = nullptr;
    BaseBlock::resetView(blockData);
    initThroneAnimation();
    setNameVisible(false);
    takeKing(false);
    addallianceFlag();
}

void ThroneBlock::initThroneAnimation() {
    // The armature is a child of the block and not of the layout, so one is enough however often
    // resetView runs.
    if (throne_ani_) return;
    auto ani = mapart::armature(kThroneArmature);
    ani->setScale(1.4f);
    ani->setPosition(kSize / 2, kSize / 2);
    throne_ani_ = ani.get();
    addChild(ani, kNameZ - 1);
}

void ThroneBlock::onCleanup() {
    KingFlagBlock::onCleanup();
    // Armature data is held by a shared manager and does not go with the node, so it is given back
    // here by its file name.
    plat::ArmatureDataManager::shared().removeArmatureFileInfo(std::string(kThroneArmature) + ".json");
}

// ---- the barracks ----

std::string BarrackBlock::titleKey(int64_t throneID) {
    namespace t = WholeDefine::Thorne;
    switch (throneID) {
        case t::EastBarrack:
            return "throne_barrack_east_title";
        case t::WestBarrack:
            return "throne_barrack_west_title";
        case t::SouthBarrack:
            return "throne_barrack_south_title";
        case t::NorthBarrack:
            return "throne_barrack_north_title";
        default:
            return "";
    }
}

void BarrackBlock::initWidget() {
    if (auto* layout = loadBlockLayout("30154.json")) layout->setPosition(kSize / 2 - 20, kSize / 2 + 20);
    if (kingID() != 0) {
        takeKing(true);
        if (playerData_) addallianceFlag();
    }
    for (const char* name : {"img_down", "img_up"})
        if (auto* n = widgets_.optional<plat::Node>(name, "a layout that did not read has neither")) {
            // The shift adds to the layout's own position and so must not be repeated on the same
            // nodes; the scale is absolute.
            n->setPosition(n->getPositionX() - 30, n->getPositionY() - 30);
            n->setScale(0.6f);
        }
    setScale(kViewScale);
    addAnimationsBlock();
}

// Puts the occupation effect over the building, as a child of the same panel. It is not
// remembered, so each call adds one more: call it once for each loaded layout.
void BarrackBlock::addAnimationsBlock() {
    auto* building = widgets_.optional<plat::Node>("building", "not in every barracks layout");
    auto* panel = widgets_.optional<plat::Node>("Panel_1", "a layout that did not read has none");
    if (!building || !panel) return;
    auto ani = mapart::armature(kOccupyArmature);
    ani->setAnchorPoint({0.5f, 0.3f});
    ani->setPosition(building->getPosition());
    panel->addChild(ani, 10);
}

void BarrackBlock::initNameAndLevel() {
    const int64_t throneID = blockData_ && blockData_->getThroneData() ? blockData_->getThroneData()->throneID : 0;
    const std::string key = titleKey(throneID);
    // An id that is none of the four sides gives an empty key, which becomes an empty name without
    // a text lookup.
    NpcBlockName_ = key.empty() ? "" : i18nText(key);
    setNameAndLevel(NpcBlockName_, "1");
    raisePlate(nameBkSpr_.get(), kPlateScale);
}

// Runs from the PlayerChanged listener, so a king's record that comes in after initWidget asked
// for it is drawn here.
void BarrackBlock::refreshView() {
    takeKing(false);
    addallianceFlag();
}

void BarrackBlock::resetView(const std::shared_ptr<BlockData>& blockData) {
    if (!blockData) return;
    BaseBlock::resetView(blockData);
    takeKing(false);
    addallianceFlag();
}

// ---- the guardian ----

bool NpcBlock::refreshing() const {
    return blockData_ && blockData_->getThroneData() && blockData_->getThroneData()->status == 1;
}

void NpcBlock::initWidget() {
    if (auto* layout = loadBlockLayout("Guardian.json")) layout->setPosition(kSize / 2, kSize / 2 + 20);
    // Both pointers belong to the former layout; cleared, they make setBulidColor build the
    // picture and, if needed, the label in the new one.
    img_barrack_ = nullptr;
    lab_time1_ = nullptr;
    setBulidColor(blockData_);
    // The layout's img_guardian only marks the place for the picture made in code, and lab_time1_
    // does the work of lab_time, so both stay hidden.
    for (const char* name : {"img_guardian", "lab_time"})
        if (auto* n = widgets_.optional<plat::Node>(name, "a layout that did not read has neither"))
            n->setVisible(false);
    setScale(kViewScale);
}

// Takes a new record and fits picture, taps and countdown to its status. Both initWidget and the
// update event come through here, so the children are made once and then reused.
void NpcBlock::setBulidColor(const std::shared_ptr<BlockData>& record) {
    if (!record) return;
    // Stored before anything is drawn, because refreshing() and refreshTime() read the member.
    blockData_ = record;
    auto* panel = widgets_.optional<plat::Node>("Panel_12", "a layout that did not read has none");
    plat::Node* host = panel ? panel : blockLayer_.get();
    if (!host) return;
    if (!img_barrack_) {
        auto picture = plat::FilteredSprite::create();
        // The picture may be a file of its own or a frame in a loaded sheet; the file is tried
        // first.
        if (plat::FileUtils::shared().isFileExist("NPC.png"))
            picture->setImage("NPC.png");
        else
            picture->setSpriteFrame("NPC.png");
        picture->setName("img_barrack");
        picture->setAnchorPoint({0.5f, 0.3f});
        if (auto* place = widgets_.optional<plat::Node>("img_guardian", "a layout that did not read has none"))
            picture->setPosition(place->getPosition());
        img_barrack_ = picture.get();
        host->addChild(picture);
    }
    if (refreshing()) {
        img_barrack_->setFilter("GRAY");
        // A refreshing guardian takes the taps, so none reaches the map.
        setTouchEnabled(true);
        setSwallowTouches(true);
        if (!lab_time1_) {
            auto label = plat::Label::createWithSystemFont("", "", 26, {}, plat::TextHAlignment::Center);
            label->setTextColor(plat::colors::White);
            label->setName("lab_time1");
            const plat::Size size = host->getContentSize();
            label->setPosition(size.width / 2, size.height * 0.8f);
            lab_time1_ = label.get();
            host->addChild(label, 1000);
        }
        // Fills in the time at once, or the label would stay empty until the next tick, up to a
        // second later.
        refreshTime();
    } else {
        img_barrack_->clearFilter();
        // Switching touch off is enough to let taps through to the map again; the swallow flag can
        // stay set.
        setTouchEnabled(false);
        if (lab_time1_) lab_time1_->setVisible(false);
    }
}

void NpcBlock::addEvent() {
    if (!blockData_) return;
    listen(mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::ThroneBlockUpdate& e) {
        // The event is sent for other throne blocks as well, so it is matched by block id.
        if (!e.blockData || !blockData_ || e.blockData->GetBlockID() != blockData_->GetBlockID()) return;
        // The event's record is the manager's; the view keeps it as it came.
        setBulidColor(std::const_pointer_cast<BlockData>(e.blockData));
    }));
    // The timer runs in either state, as refreshTime does nothing visible outside a refresh. A
    // refresh that begins later needs no new timer.
    startTimer();
}

void NpcBlock::removeEvent() {
    stopTimer();
    BaseBlock::removeEvent();
}

void NpcBlock::startTimer() {
    // Cancelled first, so there is one tick a second even if events are added twice.
    stopTimer();
    timerKey_ = schedule([this](double) { refreshTime(); }, 1.0);
}

void NpcBlock::refreshTime() {
    if (!lab_time1_) return;
    if (!refreshing()) {
        lab_time1_->setVisible(false);
        return;
    }
    lab_time1_->setVisible(true);
    lab_time1_->setString(functionCommon::getTimeStringBySeconds(double(blockData_->getThroneRemainSeconds())));
}

void NpcBlock::initNameAndLevel() {
    setNameAndLevel(i18nText("str_NpcName"), "1");
    raisePlate(nameBkSpr_.get(), kPlateScale);
}

void NpcBlock::onCleanup() {
    // The timer's callback holds a bare this, so it must not outlive the block, even if
    // removeEvent was not called before.
    stopTimer();
    BaseBlock::onCleanup();
}

}  // namespace varo

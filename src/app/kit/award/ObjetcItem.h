#pragma once
// The icon of one game object: its image in a frame coloured by the object's
// quality, with the parts its category and flags ask for (troop-pieces mark,
// level tag, count line, red count badge, gold count) and, when asked, a tap
// that opens the object's detail. It can be refreshed in place to show
// another object; each part is made on its first use and hidden when it no
// longer applies. ObjetcWideItem is the same in the wide frame.
#include <cstdint>
#include <memory>

#include "platform/core/RecordFwd.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Layout.h"

namespace varo {

struct ObjetcItemParam {
    int64_t itemKey = 0;
    int64_t itemCount = 0;
    bool isClickPopDetail = false;
    bool isSetLableCount = false;
    bool isSetRedCount = false;
    bool isSetGoldFont = false;
    // From a record of the same keys; absent keys take their defaults.
    static ObjetcItemParam fromRecord(const plat::Record& record);
};

class ObjetcItem : public plat::ui::Layout {
public:
    static constexpr float kFrameScale = 1.2f;
    static constexpr const char* kPiecesMark = "#icon_troop_pieces2.png";
    static constexpr const char* kLevelTag = "#bg_level.png";
    static constexpr float kTagHeight = 25, kTagInset = 3;
    static constexpr const char* kRedCircle = "#icon_red_circle.png";
    static constexpr const char* kGoldFont = "font/goldfont.fnt";
    static constexpr int kPiecesZ = 3, kRedBadgeZ = 50;

    static std::shared_ptr<ObjetcItem> create(const ObjetcItemParam& param);

    // Rereads every key (with its default) and shows the object.
    void refreshItem(const ObjetcItemParam& param);
    // Nothing without a red badge.
    void setRedItemCountVisible(bool visible);

    const ObjetcItemParam& param() const { return param_; }
    int64_t itemCate() const { return itemCate_; }
    plat::Sprite* itemBg() const { return itemBg_.get(); }
    plat::Sprite* itemIcon() const { return itemIcon_.get(); }
    plat::Sprite* piecesImg() const { return piecesImg_.get(); }
    plat::Node* bgImage() const { return bgImage_.get(); }
    plat::Label* lvLabel() const { return lvLabel_.get(); }
    plat::Label* numLab() const { return numLab_.get(); }
    plat::Label* labelGold() const { return labelGold_.get(); }
    plat::Sprite* redNumBg() const { return redNumBg_.get(); }
    plat::Label* redNumLabel() const { return redNumLabel_.get(); }

protected:
    ObjetcItem() = default;
    // The frame's image for the object.
    virtual std::string getItemBg() const;
    virtual void createItemBg();
    // The frame and the icon, at the first refresh.
    virtual void createView();
    virtual void resetItemIconSize();
    virtual void setTroopPieces();
    virtual void setRedItemCount();
    virtual void setGoldLabelCount();
    // Where the level tag stands (its left middle).
    virtual plat::Vec2 levelTagPosition() const;
    // Where the red count badge stands (its centre).
    virtual plat::Vec2 redBadgeCentre() const;
    plat::Size frameSize() const { return getContentSize(); }

    ObjetcItemParam param_;
    int64_t itemCate_ = 0;
    plat::Sprite::Ptr itemBg_, itemIcon_, piecesImg_;
    plat::Node::Ptr bgImage_;
    plat::Label::Ptr lvLabel_, numLab_, labelGold_, redNumLabel_;
    plat::Sprite::Ptr redNumBg_;

private:
    void refeshView();
    void setLevelTag();
    void setTap();
    void setLabelCount();
    std::string iconImage() const;
    bool tapRegistered_ = false;
};

class ObjetcWideItem : public ObjetcItem {
public:
    static constexpr float kIconFit = 110;
    static std::shared_ptr<ObjetcWideItem> create(const ObjetcItemParam& param);

protected:
    ObjetcWideItem() = default;
    std::string getItemBg() const override;
    void createItemBg() override;
    void resetItemIconSize() override;
    void setTroopPieces() override;
    void setGoldLabelCount() override;
    plat::Vec2 levelTagPosition() const override;
    plat::Vec2 redBadgeCentre() const override;
};

// Opens the detail of an object over the running scene: the troop pop-up
// for a troop type, else the detail window titled "items_lab_info".
void openObjectDetail(int64_t objectId);

}  // namespace varo

#pragma once
// The small square of one piece of equipment: its icon on the frame of its
// quality, the icons of the gems in its sockets, its level and the mark of
// a piece a hero wears. It listens to its piece's updates and redraws the
// gems; a list reuses it for another piece with resetData. The list's
// selection frame (tag 123456) stands beside its button.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/command/ObjectIdPair.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

// Loads a cell's layout into it, drawn at `scale` around its centre, the
// layout's size the cell's (`fallback` when the file cannot be read).
bool loadCellLayout(plat::ui::Layout& cell, WidgetStore& widgets, const char* file, plat::Size fallback, float scale);

class EquipCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "wu_qi_huadong_2.json";
    static constexpr int kSelectedTag = 123456;
    static constexpr float kScale = 0.9f;
    // The tapped button, the piece, and true when the cell only asks the
    // list to put its selection frame on it.
    using Callback = std::function<void(plat::Node& button, const ObjectIdPair& piece, bool markOnly)>;

    static std::shared_ptr<EquipCell> create();
    static void realseJsonNode();

    void resetData(const ObjectIdPair& objectID, Callback callback, std::optional<int> tag = std::nullopt,
                   std::optional<ObjectIdPair> imgID = std::nullopt);
    // The gem icons read again (an update of the piece).
    void refreshLayer();
    void refreshImg(std::optional<ObjectIdPair> imgID);
    void setGemViewEnabled(bool on);
    void setLevelEquipedEnabled(bool on);
    void setJsonLayerTouchEnabled(bool on);
    void hideBg();

    const std::optional<ObjectIdPair>& piece() const { return objectID_; }
    plat::Node* button() const;
    // The selection frame beside the button, if the list put one there.
    plat::Node* selectionFrame() const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    EquipCell() = default;
    void init();
    void btnEquipCallback();
    void showGems();

    WidgetStore widgets_{"EquipCell"};
    std::optional<ObjectIdPair> objectID_;
    Callback callback_;
    plat::Subscription listener_;
};

}  // namespace varo

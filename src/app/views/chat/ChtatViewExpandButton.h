#pragma once
// The chat screen's fold-out menu at its right edge above the input bar:
// closed, one expand button; open, a column rising out of it with the
// ready-made phrases, red envelopes (left out while the player stands in
// another kingdom) and the alliance horn. The column's offset is counted in
// slots: 0 shows it whole, -1 hides the lowest entry, -n shows only the
// expand button. Every move first stops the running one.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/Layout.h"

namespace varo {

class UIPushButton;

class ChtatViewExpandButton : public plat::ui::Layout {
public:
    friend plat::NodeMaker;
    static constexpr float kImageSide = 60, kSlot = kImageSide + 20;
    static constexpr double kOpenSeconds = 0.5, kAdjustSeconds = 0.25;
    static constexpr float kEntryScale = 0.6f;

    // Entry kinds.
    enum Kind { kHorn = 0, kRedBag = 1, kPhrases = 2 };

    static std::shared_ptr<ChtatViewExpandButton> create(int64_t chatChannel);

    void setRedBagEnabled(bool flag);
    void setHornEnabled(bool flag);
    void setQuickSendMesEnabled(bool flag);
    void onExpandTap();
    void onEntryTap(Kind kind);

    bool expanded() const { return expanded_; }
    int entryCount() const { return int(kinds_.size()); }
    const std::vector<Kind>& kinds() const { return kinds_; }
    // The column's offset in slots as it stands now.
    float offset() const;
    UIPushButton* entry(Kind kind) const;
    UIPushButton* expandButton() const { return expandButton_.get(); }

private:
    ChtatViewExpandButton() = default;
    void init(int64_t chatChannel);
    void buildEntries();
    void moveTo(float offset, double seconds, const char* imageAtEnd = nullptr);
    int openOffset() const;

    std::vector<Kind> kinds_;
    bool redBag_ = true, phrases_ = true, horn_ = false;
    bool expanded_ = false, built_ = false;
    plat::Node::Ptr column_;
    std::shared_ptr<UIPushButton> expandButton_;
    std::vector<std::shared_ptr<UIPushButton>> entries_;
};

}  // namespace varo

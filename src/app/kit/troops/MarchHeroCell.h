#pragma once
// One commander who can lead a march: avatar, name, level and city post,
// and a mark that flips on every tap. A tap tells the owner, with the row.
#include <functional>
#include <memory>

#include "app/widgets/WidgetStore.h"
#include "platform/ui/Layout.h"

namespace varo {

class HeroItem;
class UIPushButton;

class MarchHeroCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "chu_zheng_ye_mia_huadong.json";
    static constexpr float kHeight = 174;
    using Callback = std::function<void(MarchHeroCell& row)>;

    // Without a hero or a callback the row stays empty and inert.
    static std::shared_ptr<MarchHeroCell> create(const HeroItem* hero, Callback callback, bool selected);

    const HeroItem* hero() const { return hero_; }
    bool isSelected() const { return selected_; }
    // What a tap does.
    void tapped();
    UIPushButton* selectButton() const;
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    MarchHeroCell() = default;
    void init(const HeroItem* hero, Callback callback, bool selected);

    const HeroItem* hero_ = nullptr;
    Callback callback_;
    bool selected_ = false;
    WidgetStore widgets_{"MarchHeroCell"};
};

}  // namespace varo

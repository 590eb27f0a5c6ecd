#pragma once
// The two blocks the mail detail screens put at the top of their lists: the
// head block (the system's portrait, a title and a body that grows with its
// text; a version notice's download link and button; a captured or fled
// hero's own name asked for and written in) and the ransom block of a
// ransom demand; and the list those screens build on.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class Text;
}

namespace varo {

class UIListView;

namespace mailview {
// The screen at the window's size with its list ("name", z 1) over it all
// but the `topRoom` under the window's top.
std::shared_ptr<UIListView> addScreenList(plat::Node& screen, float topRoom, const char* name);
// Puts a value label a gap after its caption on the reading side (before it
// in Arabic), so that a long caption (Russian) never runs into the value.
void placeAfterCaption(const plat::ui::Text& caption, plat::ui::Text& value);
}  // namespace mailview

class MailMessageLayere : public plat::ui::Layout {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "shou_jian_xiang.json";
    static constexpr int64_t kSystemAvatar = 777;
    static constexpr float kLineHeight = 60;
    // The height of a title of one line; more wraps the text below it down.
    static constexpr float kTitleLine = 40;

    struct Param {
        std::string title;
        std::string content;
        std::optional<int64_t> otherData;  // the mail's id, for the notice screen
    };
    static std::shared_ptr<MailMessageLayere> create(Param param);

    // The version notice's button and link: open the link when it may be
    // opened (logged otherwise).
    void openLink();
    // The link of the running platform, "" elsewhere.
    const std::string& link() const { return link_; }
    bool hasLinkButton() const { return linkButton_ != nullptr; }
    float grownBy() const { return grown_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    MailMessageLayere() = default;
    void init(Param param);
    float addVersionLink(int64_t mailID);
    void listenForHeroName(int64_t mailID);
    void heroNameIn(const std::string& heroName, int64_t playerID, int64_t objectID);

    WidgetStore widgets_{"MailMessageLayere"};
    std::optional<int64_t> mailID_;
    std::string link_;
    plat::Node* linkButton_ = nullptr;
    float grown_ = 0;
    plat::Subscription heroName_;
};

class MailBlackmailLayer : public plat::ui::Layout {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "mail_pay_ransom.csb";
    struct Param {
        int64_t heroID = 0;
        int64_t heroLv = 0;
        std::string heroName;
        int64_t ransom = 0;
        int64_t star = 0;
    };
    static std::shared_ptr<MailBlackmailLayer> create(const Param& param);
    const WidgetStore& widgets() const { return widgets_; }

private:
    MailBlackmailLayer() = default;
    void init(const Param& param);
    WidgetStore widgets_{"MailBlackmailLayer"};
};

}  // namespace varo

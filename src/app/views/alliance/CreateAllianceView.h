#pragma once
// The create tab of a player without an alliance: name and tag, each checked
// with the server when its field ends with the return key, the badge with
// its flag, the language, and the create button, which is on only while
// both checks hold for the texts now in the boxes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat {
class Label;
}
namespace plat::ui {
class EditBox;
class ImageView;
}  // namespace plat::ui

namespace varo {

class UIPushButton;

// The picker of badge and flag; badges above 2014 are drawn without flag.
class AllianceChangeBadgeWidget : public plat::Node {
public:
    static std::shared_ptr<AllianceChangeBadgeWidget> create(std::optional<int64_t> flag = std::nullopt,
                                                             std::optional<int64_t> badge = std::nullopt);
    void setFlagTexture(double id);
    void setBadgeTexture(double id);
    // The arrows: badge left -1 and right +1, flag up -1 and down +1, wrapping.
    void stepBadge(int step);
    void stepFlag(int step);
    int64_t getCurFlagID() const { return cur_flag_id_; }
    int64_t getCurBadgeID() const { return cur_badge_id_; }
    bool flagShown() const;
    plat::ui::ImageView* flagImage() const { return flag_; }
    plat::ui::ImageView* badgeImage() const { return badge_; }

private:
    friend plat::NodeMaker;
    AllianceChangeBadgeWidget() = default;
    void init(std::optional<int64_t> flag, std::optional<int64_t> badge);
    void show();
    int64_t cur_flag_id_ = 0, cur_badge_id_ = 0;
    plat::ui::ImageView *flag_ = nullptr, *badge_ = nullptr;
    UIPushButton *up_ = nullptr, *down_ = nullptr;
};

// The language picker: every language by number, wrapping at both ends.
class AllianceLanguageSetItem : public plat::Node {
public:
    static std::shared_ptr<AllianceLanguageSetItem> create();
    void step(int by);
    void setDefaultLanguage(int64_t value);
    int64_t getLanguageValue() const { return values_[index_]; }
    plat::Label* label() const { return label_; }

private:
    friend plat::NodeMaker;
    AllianceLanguageSetItem() = default;
    void init();
    void show();
    std::vector<int64_t> values_;
    size_t index_ = 0;
    plat::Label* label_ = nullptr;
};

class CreateAllianceView : public plat::Node {
public:
    static std::shared_ptr<CreateAllianceView> create(plat::Size size);

    // The tab shows or hides the form; only a shown form hears the checks.
    void onShown(bool shown);
    // The return key of a field.
    void checkName();
    void checkSign();
    void updateBtnCreateState();
    void btnCreateCallback();
    int64_t getHeadquartersLevel() const;

    plat::ui::EditBox* nameBox() const { return name_box_; }
    plat::ui::EditBox* signBox() const { return sign_box_; }
    plat::Label* nameNotice() const { return name_notice_; }
    plat::Label* signNotice() const { return sign_notice_; }
    plat::ui::ImageView* nameMark() const { return name_mark_; }
    plat::ui::ImageView* signMark() const { return sign_mark_; }
    UIPushButton* createButton() const { return create_; }
    AllianceChangeBadgeWidget* badgePicker() const { return badge_; }
    AllianceLanguageSetItem* languagePicker() const { return language_; }
    plat::Label* conditionLabel() const { return condition_; }
    bool nameState() const { return name_state_; }
    bool signState() const { return sign_state_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    CreateAllianceView() = default;
    void init(plat::Size size);
    enum class Mark { Hidden, Yes, No };
    void notice(plat::Label* label, plat::ui::ImageView* mark, const std::string& text, Mark shown);
    void onNameReply(bool taken);
    void onSignReply(bool taken);

    bool name_state_ = false, sign_state_ = false;
    // The texts the last check was about: an edit after it makes it pending.
    std::string checked_name_, checked_sign_;
    plat::ui::EditBox *name_box_ = nullptr, *sign_box_ = nullptr;
    plat::Label *name_notice_ = nullptr, *sign_notice_ = nullptr, *condition_ = nullptr;
    plat::ui::ImageView *name_mark_ = nullptr, *sign_mark_ = nullptr;
    UIPushButton* create_ = nullptr;
    AllianceChangeBadgeWidget* badge_ = nullptr;
    AllianceLanguageSetItem* language_ = nullptr;
    plat::Subscriptions listeners_;
};

}  // namespace varo

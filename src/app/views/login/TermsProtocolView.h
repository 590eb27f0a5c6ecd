#pragma once
// The terms screen of the Kakao edition: the terms of service and the
// consent to the use of personal information, each with a tick box. The
// login button is enabled only while both are ticked; it records the
// acceptance under "termsperinfoprotocol" and removes the screen. Each text
// is filled the first time it is shown, one item every 0.2 s (the delays run
// on its tick box, so they end with the view). The texts are data: the file
// kTextsFile (TermsProtocolDefine).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/kit/tables/NewStyleTable.h"
#include "platform/core/Record.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class CheckBox;
class Text;
}  // namespace plat::ui

namespace varo {

class UIListView;
class UIPushButton;

// One item of a legal text: a paragraph or a table, in a style.
struct TermsItem {
    enum class Style { NORMAL, SECOND_TITLE, Table };
    Style mType = Style::NORMAL;
    std::string str;
    std::vector<TableRow> tableData;
};
struct TermsText {
    std::string BigTitle;
    std::vector<TermsItem> ContentList;
};
struct TermsProtocolDefine {
    static constexpr const char* kTextsFile = "legal/terms_protocol.json";
    TermsText TermsContent;
    TermsText PersonalInformation;
    // The font size of a style (all white).
    static float fontSize(TermsItem::Style style);
    // The texts of the file; empty texts (and a log line) when it cannot be
    // read or has the wrong form, so that the screen still lets the player on.
    static TermsProtocolDefine load();
    static TermsProtocolDefine fromRecord(const plat::Record& record);
};

class TermsProtocolView : public plat::ui::Layout {
public:
    static constexpr float kWidth = 509;
    static constexpr float kHeightLess = 200;  // the screen height less this
    static constexpr float kTitleHeight = 50;
    static constexpr float kTitleFontSize = 28;
    static constexpr float kTextMargin = 40;
    static constexpr double kItemDelay = 0.2;
    static constexpr const char* kBottomLayout = "terms_protocol_bottom.json";
    static constexpr const char* kSheetSet = "mailtp";
    // The two texts, as the tick boxes' tags number them.
    static constexpr int kTerms = 1, kPersonal = 2;

    // The callback is kept for the owner and never called by the view.
    static std::shared_ptr<TermsProtocolView> create(std::function<void()> callback = {});
    static std::shared_ptr<TermsProtocolView> create(TermsProtocolDefine texts, std::function<void()> callback = {});

    void btnCheckClick(plat::ui::CheckBox& box);
    void refreshButtonEnabled();
    void btnLoginCheck();

    // --- what is shown ---
    int shownText() const { return shown_; }
    bool isFilled(int text) const { return filled_[size_t(text - 1)]; }
    // The items added to a text's list so far.
    size_t itemCount(int text) const;
    const std::string& titleText() const;
    plat::ui::CheckBox* checkBox(int text) const { return checks_[size_t(text - 1)]; }
    UIPushButton* loginButton() const { return login_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    TermsProtocolView() = default;
    void init(TermsProtocolDefine texts, std::function<void()> callback);
    void initView();
    void createTitle();
    void show(int text);
    void addContent(int text, size_t first);
    void addOneItem(int text, size_t item);
    const TermsText& textOf(int text) const {
        return text == kTerms ? texts_.TermsContent : texts_.PersonalInformation;
    }

    TermsProtocolDefine texts_;
    std::function<void()> callback_;
    int shown_ = kTerms;
    std::array<bool, 2> filled_{false, false};
    std::array<size_t, 2> added_{0, 0};
    std::array<UIListView*, 2> lists_{nullptr, nullptr};
    std::array<plat::ui::CheckBox*, 2> checks_{nullptr, nullptr};
    std::array<plat::Node*, 2> ticks_{nullptr, nullptr};
    plat::ui::Text* title_ = nullptr;
    UIPushButton* login_ = nullptr;
    float listHeight_ = 0;
};

}  // namespace varo

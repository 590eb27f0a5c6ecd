#pragma once
// The rows every report screen lists: a section title with its two column
// captions, a text row of the same three columns (a troop's level after
// its name), and an object with its picture, frame, name and amount.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/engine/Color.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class Text;
}

namespace varo {

// Setters of the three labels that both text rows share.
class ReportTextRow : public plat::ui::Layout {
public:
    void setLeftLabText(const std::string& text);
    void setLeftLabColor(plat::Color color);
    void setTitleLabText(const std::string& text);
    void setTitleLabColor(plat::Color color);
    void setRightLabText(const std::string& text);
    void setRightLabColor(plat::Color color);
    const WidgetStore& widgets() const { return widgets_; }

protected:
    // Side texts keep to a third of the row, the centre to what lies
    // between them: long captions (Russian) shrink rather than overlap.
    static constexpr float kSideWidth = 190, kCentreWidth = 170;
    explicit ReportTextRow(const char* owner) : widgets_(owner) {}
    bool load(const char* layout);
    void fit();
    WidgetStore widgets_;
};

class TitleLayer : public ReportTextRow {
public:
    static constexpr const char* kLayout = "zen_ca_bao_gao_huadong.json";
    static constexpr float kWidth = 640, kHeight = 83, kDown = 13;
    struct Param {
        std::string title, left, right;
        bool isDownHight = false;
    };
    // In Arabic the first caption goes to the right-hand label.
    static std::shared_ptr<TitleLayer> create(const Param& param);

private:
    TitleLayer() : ReportTextRow("TitleLayer") {}
};

class ContentLayer : public ReportTextRow {
public:
    static constexpr const char* kLayout = "zen_ca_bao_gao_huadong2.json";
    static constexpr float kLevelGap = 5, kLevelFontSize = 24;
    struct Param {
        std::string title, left, right;
        std::optional<int64_t> troopLevel;  // shown after the left text, at least 1
    };
    static std::shared_ptr<ContentLayer> create(const Param& param);
    // The level label, when the row has one.
    plat::Node* levelLabel() const { return level_; }

private:
    ContentLayer() : ReportTextRow("ContentLayer") {}
    plat::Node* level_ = nullptr;
};

class MailResourceCell : public plat::ui::Layout {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "zen_ca_bao_gao_huadong1.json";
    static constexpr float kStarGap = 30;
    struct Param {
        int64_t key = 0;
        std::string value = "0";  // as the caller shows it
    };
    static std::shared_ptr<MailResourceCell> create(const Param& param);
    void setCountLabColor(plat::Color color);
    const WidgetStore& widgets() const { return widgets_; }
    size_t stars() const { return stars_; }

private:
    MailResourceCell() = default;
    void init(const Param& param);
    WidgetStore widgets_{"MailResourceCell"};
    size_t stars_ = 0;
};

}  // namespace varo

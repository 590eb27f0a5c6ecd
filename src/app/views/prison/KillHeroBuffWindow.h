#pragma once
// The windows that explain the bonuses an execution gives. KillHeroBuffWindow
// lists the bonuses of the prison's current level (whether or not one runs);
// opened for a prisoner it also shows that hero (name, level, post) and
// offers a mail to its owner. KillPrisonerInfoView shows one prisoner with
// the bonuses in force now. Both show what held when they opened.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/kit/window/WindowBase.h"
#include "app/kit/window/WindowNewStyleBase.h"
#include "app/models/city/CityItem.h"
#include "app/widgets/WidgetStore.h"

namespace varo {

class KillHeroBuffWindow : public WindowNewStyleBase {
public:
    static constexpr const char* kLayout = "kill_hero_obtain_buff_window.json";
    static constexpr float kTextSize = 22;

    // args: {index} of a prisoner, or nothing.
    static std::shared_ptr<KillHeroBuffWindow> create(std::optional<Prisoner> data);

    void btnMailCheck();

    const WidgetStore& widgets() const { return widgets_; }
    // {property name, percent} as listed.
    const std::vector<std::pair<std::string, std::string>>& buffRows() const { return rows_; }

private:
    friend plat::NodeMaker;
    void init(std::optional<Prisoner> data);
    KillHeroBuffWindow() = default;
    void loadView();
    void initBuffView();
    void initHeroMesView();

    WidgetStore widgets_{"KillHeroBuffWindow"};
    std::optional<Prisoner> data_;
    std::vector<std::pair<std::string, std::string>> rows_;
};

class KillPrisonerInfoView : public WindowBase {
public:
    static constexpr const char* kLayout = "chujue_hero_zengyi.json";

    static std::shared_ptr<KillPrisonerInfoView> create(const Prisoner& data);

    void btnMailCheck();
    const WidgetStore& widgets() const { return widgets_; }
    const std::vector<std::pair<std::string, std::string>>& buffRows() const { return rows_; }

private:
    friend plat::NodeMaker;
    void init(const Prisoner& data);
    KillPrisonerInfoView() = default;
    void initWidget();
    void initData();

    WidgetStore widgets_{"KillPrisonerInfoView"};
    Prisoner data_;
    std::vector<std::pair<std::string, std::string>> rows_;
};

}  // namespace varo

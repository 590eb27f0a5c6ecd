#pragma once
// The titan building's three screens: reform, repair and skill. Each shows
// the titan page view over its own panel and hands the panel the titan the
// pager settles on. The base loads the titan sheets for the screen's life.
#include <memory>

#include "app/controllers/SimpleControllerBase.h"
#include "app/views/titan/TitanInfoView.h"
#include "app/views/titan/TitanPanels.h"

namespace varo {

class TitanBaseController : public SimpleControllerBase {
public:
    static constexpr float kPanelHeight = 240;
    TitanInfoView* infoView() const { return infoView_; }
    TitanPanel* panel() const { return panel_; }
    void loadView() override;
    void translateWidget() override;

protected:
    TitanBaseController(const char* name, const char* titleKey);
    void onCleanup() override;
    virtual std::shared_ptr<TitanPanel> makePanel() = 0;
    void refreshView(ObjectIdPair titan);

private:
    const char* name_;
    const char* titleKey_;
    TitanInfoView* infoView_ = nullptr;
    TitanPanel* panel_ = nullptr;
};

class TitanReformController : public TitanBaseController {
public:
    static std::shared_ptr<TitanReformController> create();
    TitanReformBottom* reformBottom() const { return static_cast<TitanReformBottom*>(panel()); }

private:
    TitanReformController() : TitanBaseController("TitanReformController", "str_reform") {}
    std::shared_ptr<TitanPanel> makePanel() override { return TitanReformBottom::create(); }
};

class TitanRepairController : public TitanBaseController {
public:
    static std::shared_ptr<TitanRepairController> create();
    TitanRepairBottom* repairBottom() const { return static_cast<TitanRepairBottom*>(panel()); }

private:
    TitanRepairController() : TitanBaseController("TitanRepairController", "str_repair") {}
    std::shared_ptr<TitanPanel> makePanel() override { return TitanRepairBottom::create(); }
};

class TitanSkillController : public TitanBaseController {
public:
    static std::shared_ptr<TitanSkillController> create();
    TitanSkillBottom* skillBottom() const { return static_cast<TitanSkillBottom*>(panel()); }

private:
    TitanSkillController() : TitanBaseController("TitanSkillController", "hero_skill_title") {}
    std::shared_ptr<TitanPanel> makePanel() override { return TitanSkillBottom::create(); }
};

}  // namespace varo

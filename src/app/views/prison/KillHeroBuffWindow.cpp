/*
 * Builds two windows around the bonuses of an execution and registers both under their screen
 * names. Each fills its WidgetStore from a layout first and then writes texts, portrait and a
 * table of {name, percent} rows into the widgets found there. They differ in the source of the
 * rows: KillHeroBuffWindow looks them up in BuildLT by the prison's level, while
 * KillPrisonerInfoView takes the list BuffMgr holds at that moment. The screen argument is an
 * index, which is turned into a copy of the prisoner's record before the window is made, so later
 * changes to the city do not reach an open window.
 */
#include "app/views/prison/KillHeroBuffWindow.h"

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/macros.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/building/MainOverviewTitleLayer.h"
#include "app/kit/tables/NewStyleTable.h"
#include "app/models/buff/BuffMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/prison/PrisonTexts.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

void openMail(int64_t owner) {
    // The receiver list is an array even though a mail from here has just one receiver.
    plat::Record to = plat::Record::array();
    to.push_back(owner);
    navigator().pushViewController(VARO_SCREEN("MailSendController"), {{"receiveList", to}}, false);
}

}  // namespace

// ---- the bonuses of the prison's level ----

std::shared_ptr<KillHeroBuffWindow> KillHeroBuffWindow::create(std::optional<Prisoner> data) {
    return plat::makeNode<KillHeroBuffWindow>(std::move(data));
}

void KillHeroBuffWindow::init(std::optional<Prisoner> data) {
    setName("KillHeroBuffWindow");
    // Stored before loadView runs, because initHeroMesView chooses between the two forms of the
    // window by whether data_ holds a prisoner.
    data_ = std::move(data);
    initWindow();
    loadView();
}

void KillHeroBuffWindow::loadView() {
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    auto* body = addCentredLayout(kLayout, widgets_);
    // Everything below looks its widgets up in widgets_, which the layout fills. Without a layout
    // the window stays bare and rows_ stays empty.
    if (!body) return;
    widgets_.require<UIButton>("btn_close")
        .onButtonClicked(plat::weakly(this, [](KillHeroBuffWindow& self, ButtonEvent&) { self.closeWindow(); }));
    // The mail button may be absent from the layout here, whereas the close button above is
    // required.
    if (auto* mail = widgets_.get<UIButton>("btn_mail")) {
        mail->setButtonLabelString(i18nText("prison_btn_mail"));
        mail->onButtonClicked(plat::weakly(this, [](KillHeroBuffWindow& self, ButtonEvent&) { self.btnMailCheck(); }));
    }
    setTitle(i18nText("killHerosInfo"));
    const plat::Color titleColour = macros::COLOR_YELLOW;
    for (const char* name : {"lab_buff_list_title", "lab_hero_name"})
        widgets_.require<plat::ui::Text>(name).setTextColor(titleColour);
    initBuffView();
    initHeroMesView();
}

void KillHeroBuffWindow::initBuffView() {
    setText(widgets_, "lab_buff_list_title", i18nText("text_moreinfo_army_gain_subtitle"));
    const CityItem* city = prison::currentCity();
    // Without a current city the level counts as 0. If the table has nothing for a level, the
    // empty map below gives no rows, and the table shows its heading alone.
    const int64_t level = city ? city->GetBuildingLevel(Build_Cate::Build_Prison).first : 0;
    rows_ = prison::buffRows(BuildLT::GetExecuteBuff(Build_Cate::Build_Prison, level).value_or(BuildLT::AmountMap{}));
    auto* area = widgets_.get("panel_scroll");
    // rows_ is already filled at this point, so buffRows() reports the bonuses even when the
    // layout has no scroll panel.
    if (!area) return;
    NewStyleTableParam p;
    p.tableWidth = area->getContentSize().width;
    p.tDataSize = kTextSize;
    p.isArab = functionCommon::isArabLanguageVersion();
    // The headings are the first data row of the table, which is why setFirstRowColor below
    // colours them. With three bonuses tData holds four rows, while rows_ holds three.
    p.tData.push_back({i18nText("text_moreinfo_gain_name"), i18nText("buff_value_str")});
    for (const auto& [name, value] : rows_) p.tData.push_back({name, value});
    auto table = NewStyleTable::create(p);
    table->setFirstRowColor(macros::COLOR_BLUE);
    auto list = plat::ui::ListView::create(area->getContentSize());
    list->setName("list_buffs");
    // The whole table, headings included, is a single item of the list, so the headings scroll
    // away with the rows.
    list->pushBackCustomItem(table);
    list->doLayout();
    area->addChild(list);
}

void KillHeroBuffWindow::initHeroMesView() {
    auto* portrait = widgets_.get<plat::ui::ImageView>("img_hero");
    // Opened for the bonuses alone: the hero labels are emptied so that no layout text remains,
    // the mail button is hidden as there is no owner to write to, and the portrait falls back to
    // kPlainHero.
    if (!data_) {
        for (const char* name : {"lab_hero_name", "lab_hero_level", "lab_hero_position"}) setText(widgets_, name, "");
        widgets_.require("btn_mail").setVisible(false);
        if (portrait) portrait->loadTexture(prison::portraitOf(prison::kPlainHero));
        return;
    }
    setText(widgets_, "lab_hero_name", prison::heroName(*data_));
    setText(widgets_, "lab_hero_level", "Lv." + std::to_string(data_->heroLv));
    // Two texts are nested: the post number becomes a translated post name, which then fills the
    // {name} of "prison_position".
    setText(widgets_, "lab_hero_position",
            i18nText("prison_position", {{"name", prison::postName(prison::heroPost(*data_))}}));
    if (portrait) portrait->loadTexture(prison::portraitOf(data_->heroID.ObjectID));
}

void KillHeroBuffWindow::btnMailCheck() {
    // The button is hidden without a prisoner, but this method is public and can be called
    // directly, so it checks again before reading data_.
    if (!data_) return;
    openMail(data_->captorID);
    closeWindow();
}

// ---- one prisoner and the bonuses in force ----

std::shared_ptr<KillPrisonerInfoView> KillPrisonerInfoView::create(const Prisoner& data) {
    return plat::makeNode<KillPrisonerInfoView>(data);
}

void KillPrisonerInfoView::init(const Prisoner& data) {
    setName("KillPrisonerInfoView");
    // The copy has to be in place before initData, which reads name, level, post and portrait from
    // it.
    data_ = data;
    WindowBase::Param p;
    p.title = i18nText("killHerosInfo");
    p.wType = "Large";
    // The window frame is set up before initWidget, which hands the loaded layout to it through
    // addToWindow.
    initWindow(p);
    initWidget();
    initData();
}

void KillPrisonerInfoView::initWidget() {
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    loaded->root->setTouchEnabled(false);
    addToWindow(loaded->root);
    if (auto* mail = widgets_.get<UIButton>("btn_email")) {
        mail->setButtonLabelString(i18nText("prison_btn_mail"));
        mail->onButtonClicked(
            plat::weakly(this, [](KillPrisonerInfoView& self, ButtonEvent&) { self.btnMailCheck(); }));
    }
}

void KillPrisonerInfoView::initData() {
    setText(widgets_, "lab_hero_name", prison::heroName(data_));
    // The text takes both a level and a name. The name is passed empty because lab_hero_name
    // already shows it.
    setText(widgets_, "lab_hero_lv", i18nText("prison_lv", {{"lv", data_.heroLv}, {"name", ""}}));
    setText(widgets_, "lab_hero_job", prison::postName(prison::heroPost(data_)));
    widgets_.require<plat::ui::ImageView>("img_hero").loadTexture(prison::portraitOf(data_.heroID.ObjectID));
    // These are the bonuses in force now, whatever the prison's level. They are stored before the
    // panel is looked up, so buffRows() does not depend on the panel.
    rows_ = prison::buffRows(mgr<BuffMgr>().GetExecuteBuffList());
    auto* panel = widgets_.get("panel_pro_item");
    if (!panel) return;
    const plat::Size size = panel->getContentSize();
    auto title = MainOverviewTitleLayer::create();
    title->setTitle(i18nText("text_moreinfo_army_gain_subtitle"));
    // The table mirrors its columns in Arabic; the headings follow them.
    const bool arabic = functionCommon::isArabLanguageVersion();
    const std::string nameHead = i18nText("text_moreinfo_gain_name"), valueHead = i18nText("text_moreinfo_gain_value");
    // The title bar does not mirror itself, so its two headings are swapped by hand to stay above
    // the columns that p.isArab makes the table swap.
    title->setCellTitle(arabic ? valueHead : nameHead, arabic ? nameHead : valueHead);
    title->fitWidth(size.width);
    const float titleHeight = title->getContentSize().height;
    title->setPosition(0, size.height - titleHeight);
    panel->addChild(title);
    // The title takes its strip of the panel and the list gets the height that is left. With a
    // panel 300 high and a title of 40, the title is placed at 260 and the list is 260 high. The
    // clamp keeps the height from going negative when the title is taller than the panel.
    auto list = plat::ui::ListView::create({size.width, std::max(0.0f, size.height - titleHeight)});
    list->setName("list_gains");
    NewStyleTableParam p;
    p.tableWidth = size.width;
    p.tDataSize = 22;
    p.isArab = arabic;
    // No heading row is added here: the headings stand in the title outside the list and stay put
    // while the rows scroll.
    for (const auto& [name, value] : rows_) p.tData.push_back({name, value});
    // With no bonus in force no table is created, and the list stays empty under its headings.
    if (!p.tData.empty()) list->pushBackCustomItem(NewStyleTable::create(p));
    list->doLayout();
    panel->addChild(list);
}

// Unlike KillHeroBuffWindow, this window does not close itself after opening the mail.
void KillPrisonerInfoView::btnMailCheck() { openMail(data_.captorID); }

namespace {

std::optional<Prisoner> prisonerOf(const plat::Record& args) {
    // Arguments without an index mean that no prisoner was asked for. An index that matches nobody
    // in the current city gives the same empty result, through prisonerAt.
    if (!args.is_object() || !args.contains("index")) return std::nullopt;
    return prison::prisonerAt(plat::field<int64_t>(args, "index", 0));
}

// args: {index} of a prisoner of the current city, or nothing (the buffs only).
const ScreenRegistration VARO_UNIQUE_NAME(buffs){
    "KillHeroBuffWindow", ScreenKind::Window,
    [](const plat::Record& args) { return KillHeroBuffWindow::create(prisonerOf(args)); },
    ScreenOptions().demo(R"({"index": 1})").z(99)};
// args: {index} of a prisoner of the current city.
const ScreenRegistration VARO_UNIQUE_NAME(prisoner){"KillPrisonerInfoView", ScreenKind::Window,
                                                    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
                                                        auto p = prisonerOf(args);
                                                        // KillPrisonerInfoView needs a record, so an index
                                                        // that finds nobody yields a default Prisoner
                                                        // instead of an empty optional.
                                                        return KillPrisonerInfoView::create(p.value_or(Prisoner{}));
                                                    },
                                                    ScreenOptions().demo(R"({"index": 1})").z(99)};

}  // namespace

}  // namespace varo

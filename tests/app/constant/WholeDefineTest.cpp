/*
 * Pins values of the WholeDefine constants that other code looks up by text, number or computed
 * key. Text constants are compared both directly and through their name tables, and guide keys are
 * built and then resolved to ids. The city position names are the one mutable part: they are
 * rebuilt from a lookup function, so that test runs three rebuilds in sequence against the same
 * list.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/constant/WholeDefineNameTables.h"
#include "app/constant/whole/Equipment.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Heroes.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Player.h"
#include "app/constant/whole/Quality.h"
#include "app/constant/whole/ScienceCards.h"
#include "app/constant/whole/Sound.h"
#include "app/constant/whole/Throne.h"
#include "app/constant/whole/Troops.h"
#include "app/constant/whole/WorldMap.h"
#include "platform/core/Log.h"

namespace varo {
namespace {

namespace WD = WholeDefine;

TEST(WholeDefine, OperateTypeValuesAreTexts) {
    // decltype of a constant keeps its const, hence the const in the expected type; a change to an
    // integer or enum would stop the build here.
    static_assert(std::is_same_v<decltype(WD::OperateType::ADD), const std::string_view>);
    EXPECT_EQ(WD::OperateType::ADD, "ADD");
    EXPECT_EQ(WD::OperateType::LEVELUP, "LEVELUP");
    const TextTable* table = wholeDefineTextTable("OperateType");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->valueOf("REFRESHLIST"), std::string_view("REFRESHLIST"));
    EXPECT_EQ(table->size(), 6u);
    // Text groups and numeric groups have separate lookups, so a text group's name yields null
    // from the numeric one.
    EXPECT_EQ(wholeDefineTable("OperateType"), nullptr);
}

TEST(WholeDefine, EquipmentTypeKeyedBySlotValue) {
    const auto& ranges = WD::EquipmentType();
    EXPECT_EQ(ranges.size(), 5u);
    ASSERT_EQ(ranges.count(10011), 1u);
    EXPECT_EQ(ranges.at(10011).BEGINID, 1000000);
    EXPECT_EQ(ranges.at(10011).ENDID, 1060000);
    EXPECT_EQ(ranges.at(WD::EquipCate::Armor).BEGINID, 1200000);
    EXPECT_EQ(ranges.at(WD::EquipCate::Accessory).ENDID, 1460000);
    // A slot value without a range is absent from the map, so callers need count or find first:
    // at() would throw for 0.
    EXPECT_EQ(ranges.count(0), 0u);
}

TEST(WholeDefine, CityPositionNameRebuiltAfterLanguageChange) {
    std::map<std::string, std::string> texts{{"position_civilian", "Civilian"},
                                             {"position_commander", "Commander"},
                                             {"position_aediles", "Aedile"},
                                             {"position_vindicator", "Vindicator"}};
    // Captures the map by reference, so the same lookup sees the Russian texts and the later erase
    // without being made again.
    auto lookup = [&texts](const std::string& key) -> std::optional<std::string> {
        auto it = texts.find(key);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    };
    WD::rebuildCityPositionName(lookup);
    EXPECT_EQ(WD::City_Position_Name()[WD::City_Position::Commander], "Commander");

    texts = {{"position_civilian", "Гражданский"},
             {"position_commander", "Командир"},
             {"position_aediles", "Эдил"},
             {"position_vindicator", "Мститель"}};
    WD::rebuildCityPositionName(lookup);
    // The plain index 1 finds the commander's text, so a position's number is its index in the
    // list.
    EXPECT_EQ(WD::City_Position_Name()[1], "Командир");
    EXPECT_EQ(WD::City_Position_Name()[WD::City_Position::Vindicator], "Мститель");

    // A key without a text falls back to the key itself and is logged. The capture must exist
    // before the rebuild to see that line.
    texts.erase("position_aediles");
    plat::LogCapture log;
    WD::rebuildCityPositionName(lookup);
    EXPECT_EQ(WD::City_Position_Name()[WD::City_Position::Aediles], "position_aediles");
    EXPECT_TRUE(log.contains("position_aediles"));
}

TEST(WholeDefine, GuideIdsByComputedKey) {
    EXPECT_EQ(WD::alliancePayGuideKey(64007), "op_alliancePay_64007");
    EXPECT_EQ(WD::secretaryGuideKey(2, 4), "op_secretary_2_4");
    EXPECT_EQ(WD::guideIdByKey(WD::alliancePayGuideKey(64000)), WD::guideID::op_alliancePay_64000);
    EXPECT_EQ(WD::guideIdByKey(WD::alliancePayGuideKey(64019)), WD::guideID::op_alliancePay_64019);
    EXPECT_EQ(WD::guideIdByKey(WD::secretaryGuideKey(4, 6)), WD::guideID::op_secretary_4_6);
    // One past the last id on each scale: 64019 resolves and 64020 does not, (4, 6) resolves and
    // (4, 7) does not. The key is still built; the lookup answers with no value.
    EXPECT_FALSE(WD::guideIdByKey(WD::alliancePayGuideKey(64020)).has_value());
    EXPECT_FALSE(WD::guideIdByKey(WD::secretaryGuideKey(4, 7)).has_value());
}

TEST(WholeDefine, ValuesGivenElsewhere) {
    EXPECT_EQ(WD::scienceCardConfig::numLimit, 300);
    EXPECT_EQ(WD::queueBackCate, WD::BattleQueue_Cate::BattleQueue_BackCity);
    EXPECT_EQ(WD::LanguageType::ENGLISH, 0);
    EXPECT_EQ(WD::ChestsColors::GRAY, 0);
    EXPECT_EQ(WD::ChestsColors::ORANGE, 4);
    EXPECT_EQ(WD::intensiveBuffKey::HP, 3001);
    EXPECT_EQ(WD::Thorne::Throne, 30150);
    EXPECT_EQ(WD::Thorne::NorthGuardian, 30915);
    EXPECT_EQ(WD::Sound::BUTTON_COMMON, "button_common");
    // NULL is a macro, so the C++ member carries an underscore while its table entry keeps the
    // plain name.
    EXPECT_EQ(wholeDefineTextTable("Sound")->valueOf("NULL"), WD::Sound::NULL_);
}

}  // namespace
}  // namespace varo

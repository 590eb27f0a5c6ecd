/*
 * Checks text lookup by key, with fallback from the current locale to English, and the filling of
 * %{name} placeholders. The fixture registers three small tables in the shared TextCatalogue
 * before each test; tests then switch the locale there and read through i18n, i18nText or the
 * catalogue itself. A key found in neither table gives nullopt from i18n.
 */
#include <gtest/gtest.h>

#include "TextFixture.h"
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"

namespace varo {
namespace {

class I18nLookup : public testing::TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        auto& c = TextCatalogue::shared();
        // The English table is the fullest on purpose: keys absent from the other two prove the
        // fallback, and the last entries hold doubled percent signs, printf-style codes and
        // malformed placeholders.
        c.registerLocale("en_us", {{"activity_reward_index", "Reward %{index}"},
                                   {"only_english", "English only"},
                                   {"rate", "Rate %{value}"},
                                   {"spaced", "Hi %{ name }!"},
                                   {"percent_text", "Up 5%%"},
                                   {"printf_like", "%d %s %{x}"},
                                   {"broken", "%{ unclosed and %{} and %"},
                                   {"two", "%{a}/%{b}"}});
        c.registerLocale("zh_cn", {{"activity_reward_index", "奖励%{index}"}});
        c.registerLocale("russia", {{"activity_reward_index", "Награда %{index}"}});
    }
};

TEST_F(I18nLookup, CurrentLocaleThenEnglish) {
    struct Case {
        const char* locale;
        const char* key;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"en_us", "activity_reward_index", "Reward 3"},
        {"zh_cn", "activity_reward_index", "奖励3"},
        {"russia", "activity_reward_index", "Награда 3"},
        {"arab", "activity_reward_index", "Reward 3"},  // no Arabic table: English
        {"russia", "only_english", "English only"},
        {"en_us", "no_such_key", std::nullopt},
        {"russia", "no_such_key", std::nullopt},
    };
    for (const auto& c : cases) {
        // The locale is set for each case, since the choice stays in the shared catalogue from one
        // lookup to the next.
        TextCatalogue::shared().setLocale(c.locale);
        EXPECT_EQ(i18n(c.key, {{"index", 3}}), c.expected) << c.locale << " " << c.key;
    }
}

TEST_F(I18nLookup, PlaceholderValues) {
    struct Case {
        const char* key;
        I18nVars vars;
        const char* expected;
    };
    // A placeholder without a matching value is filled with "nil", and values that match no
    // placeholder are ignored. Doubled percent signs shrink to one even when they arrive inside a
    // value, so "5%%" shows as "5%". Codes such as %d pass through untouched, and an unclosed or
    // empty placeholder stays as written.
    const Case cases[] = {
        {"rate", {{"value", 0.05}}, "Rate 0.05"},
        {"rate", {{"value", 1500}}, "Rate 1500"},
        {"rate", {{"value", 12.5}}, "Rate 12.5"},
        {"rate", {{"value", 1.0 / 3}}, "Rate 0.33333333333333"},  // 14 significant digits
        {"rate", {{"value", "5%"}}, "Rate 5%"},
        {"rate", {{"value", "5%%"}}, "Rate 5%"},
        {"rate", {{"value", "%{x}"}}, "Rate %{x}"},  // values are not scanned again
        {"rate", {}, "Rate nil"},
        {"rate", {{"other", 1}}, "Rate nil"},
        {"spaced", {{"name", "Bob"}}, "Hi Bob!"},
        {"two", {{"a", 1}, {"b", "x"}}, "1/x"},
        {"percent_text", {}, "Up 5%"},
        {"printf_like", {{"x", "%s"}}, "%d %s %s"},
        {"broken", {}, "%{ unclosed and %{} and %"},
    };
    for (const auto& c : cases) EXPECT_EQ(i18n(c.key, c.vars), std::optional<std::string>(c.expected)) << c.key;
}

TEST_F(I18nLookup, LookupWithoutValuesFillsNil) {
    EXPECT_EQ(i18n("rate"), "Rate nil");
    EXPECT_EQ(i18n("only_english"), "English only");
    // i18nText returns plain text for an unknown key, where i18n would return nullopt.
    EXPECT_EQ(i18nText("no_such_key"), "");
}

TEST_F(I18nLookup, SwitchAnswersInTheNewLocaleAtOnce) {
    TextCatalogue::shared().setLocale("zh_cn");
    // The same key is read on both sides of the switch, so a result remembered from the earlier
    // locale would show up here.
    EXPECT_EQ(i18n("activity_reward_index", {{"index", 1}}), "奖励1");
    TextCatalogue::shared().setLocale("en_us");
    EXPECT_EQ(i18n("activity_reward_index", {{"index", 1}}), "Reward 1");
}

TEST_F(I18nLookup, FallbackLocaleIsAlwaysEnglish) {
    auto& c = TextCatalogue::shared();
    c.setLocale("zh_cn");
    EXPECT_EQ(c.lookup("only_english"), "English only");
    c.reset();
    EXPECT_EQ(c.locale(), "en_us");
    // Reset drops the registered tables as well as the chosen locale: the key resolved a moment
    // ago is gone, although the locale is back to English. Tables have to be registered again
    // before any lookup can succeed.
    EXPECT_EQ(c.lookup("only_english"), std::nullopt);
}

}  // namespace
}  // namespace varo

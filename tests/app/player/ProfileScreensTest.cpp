// The profile screens headless on the screen test kit: avatar downloads and
// the upload against the local HTTP server on loopback, the rename window,
// the settings screen's first visit, push switches and language switch, the
// more menu, the profile and the player card.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Record.h"

#include "ProfileFixture.h"
#include "app/ModuleMgr.h"
#include "app/command/Svrconn.h"
#include "app/command/player/OtherCmd.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/constant/NamedItems.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/constant/macros.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Player.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/overlays/CloudLayer.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/AvatarRules.h"
#include "app/models/player/CommentMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/scenes/ScreenHost.h"
#include "app/support/HandedReplies.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/player/PlayerInfoController.h"
#include "app/views/player/PlayerMainMessageController.h"
#include "app/views/player/PlayerSocial.h"
#include "app/views/player/SetIconWindow.h"
#include "app/views/player/rename/ChangeNameWindow.h"
#include "app/views/player/settings/SettingController.h"
#include "app/widgets/Sounds.h"
#include "platform/bridge/LauncherBridge.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/engine/Director.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/http/HttpClient.h"
#include "platform/http/StepUntil.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "testserver/http/HttpTestServer.h"

namespace {

using namespace varo;
namespace fs = std::filesystem;
namespace gc = varo::globalcmd;
using profile_test::ProfileTest;

// The player id that both own-player fixtures log in as. The support page test expects the same
// number as text in its address (consultcn=424242), so a change here must be made there too.
constexpr int64_t kOwn = 424242;

// Points the game's web host at a local server, so avatar downloads and uploads run through the
// real HTTP client while the fixture counts and records what arrives.
class AvatarScreens : public ProfileTest {
protected:
    AvatarScreens() {
        // A path with no branch here, such as custom_777.png, falls through to nullopt. The server
        // is built with an empty route list, so nothing else supplies a picture either, and that
        // is how the missing-picture case is produced.
        server_.addHandler([this](const testserver::HttpReceived& req) -> std::optional<testserver::HttpReply> {
            // Counted before the path is matched, so a request that no branch answers is counted
            // too.
            ++requests_[req.path];
            testserver::HttpReply r;
            if (req.path == "/gamephp/cache/avatar/custom_555.png") {
                r.contentType = "image/png";
                r.body = profile_test::pngBytes(8, 8);
                return r;
            }
            // The reply carries a body that is no image and leaves the status at its default, so
            // this case fails at decoding and not at the HTTP level.
            if (req.path == "/gamephp/cache/avatar/custom_666.png") {
                r.body = "<html>a broken picture</html>";
                return r;
            }
            // The request is stored before its status is chosen, so a refused upload is recorded
            // just like an accepted one. The tests rely on this when they count attempts.
            if (req.path == "/gamephp/upload.php") {
                uploads_.push_back(req);
                r.status = uploadStatus_;
                r.body = "ok";
                return r;
            }
            return std::nullopt;
        });
        // The server is started before its address is read into DN, the host from which the avatar
        // addresses are built.
        server_.start();
        global().DN = server_.hostAndPort();
        plat::bridge::setAppVersionCode("1.6.0");
    }
    ~AvatarScreens() override {
        // The HTTP client is shared by the whole process, so requests still in flight are dropped
        // here and do not run on into the next test.
        plat::HttpClient::shared().cancelAll();
        // The handler writes to requests_ and uploads_, which are declared after server_ and
        // therefore destroyed before it. Stopping the server in the destructor body ends its work
        // while both members still exist.
        server_.stop();
        plat::bridge::setAppVersionCode(std::nullopt);
    }
    ::testing::AssertionResult settle() {
        // Advances the kit's clock until no HTTP request is pending and no downloader is alive.
        // Both are needed: the client counts transfers, while the downloaders are objects of their
        // own. The result is an assertion result, so callers wrap it in ASSERT_TRUE and stop when
        // things do not come to rest.
        return testutil::stepUntil(kit.clock(), [] {
            return plat::HttpClient::shared().pending() == 0 && DownloaderManager::liveCount() == 0;
        });
    }
    // Returns a shared pointer so that a test can let go of a view while its download is still
    // running.
    static std::shared_ptr<plat::ui::ImageView> widget() { return plat::ui::ImageView::create(); }

    testserver::HttpTestServer server_{nlohmann::json{{"routes", nlohmann::json::array()}}};
    // Requests by path. Reading a path that was never asked for through operator[] yields 0, so a
    // test can compare without looking it up first.
    std::map<std::string, int> requests_;
    std::vector<testserver::HttpReceived> uploads_;
    // Read by the handler when an upload arrives, not when the server is set up, so a test can
    // change it between two uploads.
    int uploadStatus_ = 200;
};

// Three views ask for the picture of player 555 before any answer has come. They must join one
// waiting list, so the server sees one request, and the finished file must then serve later views
// until it is too old.
TEST_F(AvatarScreens, TwoViewsOfOnePictureShareOneDownload) {
    auto a = widget(), b = widget(), gone = widget();
    UpdateCustomAvatar::updateIcon(a, WholeDefine::CustomAvatarIndex, 555, 130.f);
    UpdateCustomAvatar::updateIcon(b, 3, 555);  // waits too, whatever its index
    // This view is the one dropped during the download. It still counts among the three waiting
    // below, because it is released only afterwards.
    UpdateCustomAvatar::updateIcon(gone, WholeDefine::CustomAvatarIndex, 555);
    EXPECT_TRUE(UpdateCustomAvatar::downloading(555));
    EXPECT_EQ(UpdateCustomAvatar::waitingCount(555), 3u);
    EXPECT_NE(a->getChildByTag(avatar::kSpinnerTag), nullptr) << "the spinner turns while it downloads";
    // Releases the test's reference while the download is running. The download must still finish
    // and reach the two other views, even though one of those it was to fill may be gone.
    gone.reset();
    ASSERT_TRUE(settle());
    EXPECT_EQ(requests_["/gamephp/cache/avatar/custom_555.png"], 1);
    EXPECT_FALSE(UpdateCustomAvatar::downloading(555));
    EXPECT_EQ(a->getImage(), "custom_555.png");
    EXPECT_EQ(b->getImage(), "custom_555.png");
    // The spinner is a tagged child of the view and has to be taken off once the picture is set,
    // or it would go on turning over the finished avatar.
    EXPECT_EQ(a->getChildByTag(avatar::kSpinnerTag), nullptr);
    EXPECT_TRUE(fs::exists(avatar::filePath(555)));
    EXPECT_FALSE(UpdateCustomAvatar::isAvatarNeedUpdate(555));

    // Fresh on disk: shown from the file, nothing fetched.
    auto c = widget();
    UpdateCustomAvatar::updateIcon(c, WholeDefine::CustomAvatarIndex, 555);
    EXPECT_EQ(c->getImage(), "custom_555.png");
    EXPECT_FALSE(UpdateCustomAvatar::downloading(555));

    // A day and more later it is fetched again.
    kit.clock().passWithoutFrames(25 * 3600);
    UpdateCustomAvatar::updateIcon(c, WholeDefine::CustomAvatarIndex, 555);
    EXPECT_TRUE(UpdateCustomAvatar::downloading(555));
    ASSERT_TRUE(settle());
    // The count goes from 1 to 2: the view served from the fresh file added no request, and the
    // one after the long wait added exactly one.
    EXPECT_EQ(requests_["/gamephp/cache/avatar/custom_555.png"], 2);
}

// Covers two ways to fail: player 777 has no picture on the server, and player 666 has one that
// cannot be decoded. Both must end on the placeholder with no file left behind, since a kept file
// would be taken for a valid avatar on the next visit.
TEST_F(AvatarScreens, APictureThatFailsOrDoesNotDecodeLeavesThePlaceholder) {
    auto missing = widget(), broken = widget();
    UpdateCustomAvatar::updateIcon(missing, WholeDefine::CustomAvatarIndex, 777);
    UpdateCustomAvatar::updateIcon(broken, WholeDefine::CustomAvatarIndex, 666);
    ASSERT_TRUE(settle());
    EXPECT_EQ(missing->getImage(), avatar::kPlaceholder);
    EXPECT_EQ(broken->getImage(), avatar::kPlaceholder);
    EXPECT_FALSE(fs::exists(avatar::filePath(666))) << "what does not decode is not kept";
    EXPECT_FALSE(fs::exists(avatar::filePath(777)));
    EXPECT_FALSE(UpdateCustomAvatar::downloading(666));
    // With no file kept, the picture still counts as needing an update, so a later view tries the
    // download again.
    EXPECT_TRUE(UpdateCustomAvatar::isAvatarNeedUpdate(666));
}

TEST_F(AvatarScreens, NothingBeforeAWebHostAndNoAddressForABadId) {
    auto w = widget();
    global().DN.reset();
    UpdateCustomAvatar::updateIcon(w, WholeDefine::CustomAvatarIndex, 555);
    EXPECT_EQ(w->getImage(), "");
    global().DN = server_.hostAndPort();
    // The host is known again, so only the id can be the reason that nothing is downloaded. Here
    // the view does get the placeholder.
    UpdateCustomAvatar::updateIcon(w, WholeDefine::CustomAvatarIndex, -9);
    EXPECT_FALSE(UpdateCustomAvatar::downloading(-9));
    EXPECT_EQ(w->getImage(), avatar::kPlaceholder);
    EXPECT_EQ(DownloaderManager::liveCount(), 0u);
    // With a stock index the player id plays no part in the choice: the face comes from the table
    // row for 3, although player 555 has a custom picture on the server.
    UpdateCustomAvatar::updateIcon(w, 3, 555);
    EXPECT_EQ(w->getImage(), PlayerLT::GetIcon(3));
}

// Before the web host is known (a chat line of another player, in a run
// with no web service), a stock face still shows: only a custom picture
// waits for the host.
TEST_F(AvatarScreens, AStockFaceShowsWithoutAWebHost) {
    auto w = widget();
    global().DN.reset();
    UpdateCustomAvatar::updateIcon(w, 3, 555, 90.f);
    EXPECT_EQ(w->getImage(), PlayerLT::GetIcon(3));
    EXPECT_FALSE(UpdateCustomAvatar::downloading(555));
    global().DN = server_.hostAndPort();
}

// Runs four uploads in a row: refused, accepted, not a picture, and no server. Just the accepted
// one may raise the success event and tell the game server to switch the avatar, because other
// players could not load a picture that the web service does not hold.
TEST_F(AvatarScreens, TheCustomAvatarIsChosenOnlyAfterTheServiceAcceptedTheUpload) {
    mgr<PlayerMgr>().SetPayerid(kOwn);
    // Stands in for the picture the player picked: selectSuccess() uploads the file stored under
    // the own player's id, so the id has to be set first.
    profile_test::writeFile(avatar::filePath(kOwn), profile_test::pngBytes(16, 16));
    int accepted = 0;
    auto sub = gViewEvent().addEventListener<ViewEvents::CustomAvatarSuccess>([&] { ++accepted; });
    testutil::ShownToPlayer shown;
    uploadStatus_ = 500;
    UpdateCustomAvatar::selectSuccess();
    ASSERT_TRUE(settle());
    ASSERT_EQ(shown.tips.tips.size(), 1u) << "a refused upload says so";
    EXPECT_EQ(shown.tips.tips[0].textKey, "avatar_upload_failed");
    // The waiting display has to end on a refusal as well, or the player would be left behind it.
    EXPECT_EQ(shown.feedback.waitingStopped, 1);
    ASSERT_EQ(uploads_.size(), 1u);
    ASSERT_EQ(uploads_[0].files.size(), 1u);
    EXPECT_EQ(uploads_[0].files[0].field, "file");
    EXPECT_EQ(uploads_[0].params["act"], "upload");
    EXPECT_EQ(accepted, 0);
    // The switch message goes out only after the web service has answered well, so a refusal with
    // 500 must leave this list empty.
    EXPECT_TRUE(sentBodies(gc::CTS_SET_PLAYER_ICON, "tutorial.AvatarPB").empty());

    uploadStatus_ = 200;
    UpdateCustomAvatar::selectSuccess();
    ASSERT_TRUE(settle());
    EXPECT_EQ(accepted, 1);
    const auto bodies = sentBodies(gc::CTS_SET_PLAYER_ICON, "tutorial.AvatarPB");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["avatarID"], WholeDefine::CustomAvatarIndex);

    // Still the one tip from the refused attempt, as a successful upload adds none.
    EXPECT_EQ(shown.tips.tips.size(), 1u);

    // A file that is no picture is not sent at all.
    profile_test::writeFile(avatar::filePath(kOwn), "not a picture");
    UpdateCustomAvatar::selectSuccess();
    ASSERT_TRUE(settle());
    // The count stays at 2, the refused and the accepted upload: the file is checked before any
    // request is made.
    EXPECT_EQ(uploads_.size(), 2u);

    // No service at all: the same tip, and no switch.
    profile_test::writeFile(avatar::filePath(kOwn), profile_test::pngBytes(16, 16));
    // With the server stopped the request gets no answer at all, which must end the same way as an
    // answer of 500.
    server_.stop();
    UpdateCustomAvatar::selectSuccess();
    ASSERT_TRUE(settle());
    ASSERT_EQ(shown.tips.tips.size(), 2u);
    EXPECT_EQ(shown.tips.tips[1].textKey, "avatar_upload_failed");
    // One switch message over all four attempts, the one from the accepted upload.
    EXPECT_EQ(sentBodies(gc::CTS_SET_PLAYER_ICON, "tutorial.AvatarPB").size(), 1u);
}

// Logs in as kOwn so that the screens can tell the player's own card and profile from those of
// others, and adds helpers for setting goods counts and handing in player records.
class ProfileScreens : public ProfileTest {
protected:
    ProfileScreens() { mgr<PlayerMgr>().SetPayerid(kOwn); }
    // Adds to what is already held and does not replace it: hold(356, 5) followed by hold(356, 1)
    // leaves 6. An object not held yet is created.
    void hold(int64_t objectId, int64_t count) {
        mgr<ItemMgr>().AddItem({objectId, 0}, count, ItemMgr::IfMissing::Create);
    }
    // The other-players push of these records, as the server sends it.
    void pushPlayers(const plat::Record& records) {
        // ASSERT_TRUE inside a helper returns from the helper only, so a push that is not taken
        // marks the test as failed but lets its body go on.
        ASSERT_TRUE(testutil::handReply(OtherCmd::PlayerDataPush.cmd, OtherCmd::PlayerDataPush.action,
                                        "tutorial.NotityPlayerListPB", {{"listData", records}}));
    }
};

// Follows one window through masking while typing, a refused empty name and an accepted one, then
// checks that closing reports the guide step a single time.
TEST_F(ProfileScreens, TheRenameWindowMasksChecksAndSends) {
    int guideFinished = 0;
    // GuideFinished is raised for other guides too, so only the rename step is counted.
    auto sub = mgr<GuideMgr>().addModuleEventListener([&](const GuideMgr::GuideFinished& e) {
        if (e.guideID == WholeDefine::guideID::op_ChangeName) ++guideFinished;
    });
    auto window = kit.show(ChangeNameWindow::create({}), 99);
    auto* first = window->input();
    first->beginEditing();
    kit.keyboard().type("Big");
    kit.keyboard().type("System");
    // The masked word becomes two stars whatever its length: the six letters of "System" turn into
    // "**", while "Big" before it stays.
    EXPECT_EQ(first->getText(), "Big**");

    first->setText("");
    window->onConfirm();
    EXPECT_FALSE(window->isClosed());
    // The refusal replaces the input, so from here on `first` is used only as an address to
    // compare with. Later steps must fetch the input from the window again.
    EXPECT_NE(window->input(), first) << "a refusal gives a new, empty input";
    EXPECT_EQ(window->input()->getText(), "");
    EXPECT_TRUE(log.contains("tip shown: content_nil"));
    EXPECT_TRUE(sentBodies(gc::CTS_PLAYER_NAME_CHANGE, "tutorial.NamePB").empty());

    // The two blanks are cut first, which leaves "Iron Duke%%", and then the percent signs. In the
    // other order the blanks would shield the signs and "Iron Duke%%" would be sent.
    window->input()->setText("Iron Duke%%  ");
    window->onConfirm();
    EXPECT_TRUE(window->isClosed());
    const auto bodies = sentBodies(gc::CTS_PLAYER_NAME_CHANGE, "tutorial.NamePB");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["nameStr"], "Iron Duke") << "blanks go first, then the trailing %";
    // Confirming closes the window, and it is the close that ends the guide step. The refused
    // attempt above left the window open and so did not count.
    EXPECT_EQ(guideFinished, 1);

    // Any close ends the tutorial's step, once.
    auto other = kit.show(ChangeNameWindow::create({}), 99);
    other->closeWindow();
    other->closeWindow();
    EXPECT_EQ(guideFinished, 2);
}

TEST_F(ProfileScreens, TheCityRenameSendsTheCurrentCity) {
    auto& cities = mgr<CityMgr>();
    // The rename message takes its object id from the current city, so the city has to be known to
    // the manager and be made current before the window is confirmed.
    cities.AddCityItemByCityID({301, 7});
    cities.SetCurrentCityID({301, 7});
    // As the item cell opens it.
    auto window = kit.show(ChangeNameWindow::create(ChangeNameWindow::paramOf({{"city", true}})), 99);
    window->input()->setText("Northwatch");
    window->onConfirm();
    const auto bodies = sentBodies(gc::CTS_CHANGE_CITY_NAME, "tutorial.NamePB");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["nameStr"], "Northwatch");
    EXPECT_EQ(bodies[0]["objectID"]["ObjectID"], 301);
    EXPECT_EQ(bodies[0]["objectID"]["PrivateID"], 7);
    // The target can also be named through "changeobj": the text "city" selects the city and with
    // it the city rename item, while a number such as 102026 selects a hero.
    EXPECT_EQ(ChangeNameWindow::itemOf(ChangeNameWindow::paramOf({{"changeobj", "city"}}).target),
              SpecialItem::CITY_CHANGE_NAME);
    EXPECT_EQ(ChangeNameWindow::paramOf({{"changeobj", 102026}}).target, ChangeNameWindow::Target::Hero);
}

// A hero target with no heroID has nothing to address. Confirming then closes the window with a
// tip and does not fall back to renaming the player.
TEST_F(ProfileScreens, AHeroRenameWithoutItsHeroSendsNothing) {
    ChangeNameWindow::Param p;
    p.target = ChangeNameWindow::Target::Hero;
    auto window = kit.show(ChangeNameWindow::create(p), 99);
    window->input()->setText("Aster");
    window->onConfirm();
    EXPECT_TRUE(window->isClosed());
    EXPECT_TRUE(log.contains("tip shown: tip_errdefine_3514"));
    EXPECT_TRUE(sent.empty() || sentBodies(gc::CTS_PLAYER_NAME_CHANGE, "tutorial.NamePB").empty());
}

// The two renames differ in how they find their hero: an own hero goes by its object id, a
// prisoner by the city that holds it and its index there. Each has its own command and message
// type.
TEST_F(ProfileScreens, HeroAndPrisonerRenamesGoToTheHeroManager) {
    ChangeNameWindow::Param hero;
    hero.target = ChangeNameWindow::Target::Hero;
    hero.heroID = varo::ObjectIdPair{10000, 1};
    auto window = kit.show(ChangeNameWindow::create(hero), 99);
    window->input()->setText("Aster");
    window->onConfirm();
    const auto heroBodies = sentBodies(gc::CTS_CHANGE_HERONAME, "tutorial.NamePB");
    ASSERT_EQ(heroBodies.size(), 1u);
    EXPECT_EQ(heroBodies[0]["nameStr"], "Aster");
    EXPECT_EQ(heroBodies[0]["objectID"]["ObjectID"], 10000);

    ChangeNameWindow::Param prisoner;
    prisoner.target = ChangeNameWindow::Target::Prisoner;
    prisoner.cityID = varo::ObjectIdPair{30001, 1};
    prisoner.index = 2;
    auto second = kit.show(ChangeNameWindow::create(prisoner), 99);
    second->input()->setText("Corvus");
    second->onConfirm();
    const auto prisonerBodies = sentBodies(gc::CTS_CHANGE_OTHER_HERONAME, "tutorial.ChangeNamePB");
    ASSERT_EQ(prisonerBodies.size(), 1u);
    EXPECT_EQ(prisonerBodies[0]["nameStr"], "Corvus");
    EXPECT_EQ(prisonerBodies[0]["index"], 2);
    EXPECT_EQ(prisonerBodies[0]["cityID"]["ObjectID"], 30001);
}

TEST_F(ProfileScreens, TheFirstVisitToTheSettingsWritesBothSwitches) {
    auto& store = plat::Settings::shared();
    // Sets up both cases at once: music has no stored value and must be written as "on", while
    // sound has a stored "off" that the first visit must not overwrite.
    store.remove(functionCommon::kMusicSettingKey);
    store.setString(functionCommon::kSoundSettingKey, "off");
    auto screen = kit.show(SettingController::create());
    EXPECT_EQ(store.getString(functionCommon::kMusicSettingKey), "on");
    EXPECT_EQ(store.getString(functionCommon::kSoundSettingKey), "off") << "a stored choice stays";
    EXPECT_TRUE(screen->musicSwitch()->isOn());
    EXPECT_FALSE(screen->soundSwitch()->isOn());
    // A tap writes the setting at once, with no confirm step and no need to close the screen.
    screen->soundSwitch()->tap();
    EXPECT_EQ(store.getString(functionCommon::kSoundSettingKey), "on");
    screen->musicSwitch()->tap();
    EXPECT_EQ(store.getString(functionCommon::kMusicSettingKey), "off");
}

// A switch's text that is longer than the room before the switch wraps or
// shrinks there rather than running under it, in either reading direction.
TEST_F(ProfileScreens, ASwitchsLongTextStaysBeforeItsSwitchInsideTheRow) {
    // The node's box in world coordinates, built from two opposite corners. In a mirrored node the
    // corner (0, 0) can end up on the right, so the minimum and the absolute difference keep the
    // size positive.
    auto box = [](const plat::Node& n) {
        const plat::Size sz = n.getContentSize();
        const plat::Vec2 a = n.convertToWorldSpace({0, 0}), b = n.convertToWorldSpace({sz.width, sz.height});
        return plat::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    };
    // A short text that fits as it is, a long one that can wrap at its spaces, and one with a word
    // so long that wrapping between words may not be enough.
    const std::string texts[] = {"Sound", "Building upgrade complete and more words",
                                 "Улучшениездания завершено навсегдаиещёдальше"};
    for (const bool arabic : {false, true})
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::string(arabic ? "ar: " : "en: ") + text);
            // The language and its postfix are set before the item is created, so that it is laid
            // out for that reading direction from the start.
            functionCommon::setGameLanguage(int(arabic ? LanguageType::ARABIC : LanguageType::ENGLISH));
            functionCommon::setMultiLanguagePostfix();
            auto item = SettingItem::create(text, true, {});
            kit.show(item);
            auto* label = item->findDescendantByName("lab_des");
            auto* track = item->findDescendantByName("slider_setting");
            ASSERT_TRUE(label && track);
            testutil::expectNineSlicedAt(*track, {200, 56});
            const plat::Rect row = box(*item), l = box(*label), t = box(*track);
            // Arabic puts the switch on the left and the text on its right, so the edges to
            // compare change places. At least 10 units must lie between the two either way.
            if (arabic)
                EXPECT_GE(l.minX(), t.maxX() + 10) << "the text ends before the switch";
            else
                EXPECT_LE(l.maxX(), t.minX() - 10) << "the text ends before the switch";
            // Wrapping makes the text taller, so it could pass the horizontal check and still
            // spill over the top or bottom of the row.
            EXPECT_GE(l.minY(), row.minY());
            EXPECT_LE(l.maxY(), row.maxY());
            item->removeFromParent();
        }
    // The language is shared by the whole process, so English is put back for the tests that
    // follow.
    functionCommon::setGameLanguage(int(LanguageType::ENGLISH));
    functionCommon::setMultiLanguagePostfix();
}

// One switch stands for a group of push types and sends one message for each of them. The state
// sent is the opposite of what the server last reported, not of what the switch shows.
TEST_F(ProfileScreens, APushSwitchSendsItsWholeGroupAgainstTheServersLastState) {
    auto screen = kit.show(SettingController::create());
    auto* build = screen->pushSwitch(WholeDefine::PushType::PushBuildFinish);
    ASSERT_NE(build, nullptr);
    EXPECT_FALSE(build->isOn());
    build->tap();
    auto bodies = sentBodies(gc::CTS_SET_PUSHDATA, "tutorial.PushDataPB");
    ASSERT_EQ(bodies.size(), 3u);
    using namespace WholeDefine::PushType;
    // The finish group in the order in which it is sent; the tapped type comes first here.
    const int64_t order[3] = {PushBuildFinish, PushTechnologyFinish, PushGatherFinish};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bodies[i]["pushType"], order[i]);
        EXPECT_EQ(bodies[i]["state"], true);
    }
    EXPECT_TRUE(build->isOn());
    // Before the server answers, a second tap sends the same again and the
    // switch stays where the first tap set it.
    build->tap();
    bodies = sentBodies(gc::CTS_SET_PUSHDATA, "tutorial.PushDataPB");
    ASSERT_EQ(bodies.size(), 6u);
    // Without an answer the server's last state is still off, so the second tap asks for on again.
    // Had it gone by the switch, this would be false.
    EXPECT_EQ(bodies[5]["state"], true);
    EXPECT_TRUE(build->isOn());

    screen->pushSwitch(PushEnemyAttack)->tap();
    // Two more messages on top of the six: the enemy attack switch has a group of two.
    EXPECT_EQ(sentBodies(gc::CTS_SET_PUSHDATA, "tutorial.PushDataPB").size(), 8u);
}

// The order is clouds, reloading the texts, storing the choice, then the main scene. Time is
// advanced in small steps so that each stage can be seen before the next begins.
TEST_F(ProfileScreens, TheLanguageSwitchRunsItsStepsInOrder) {
    std::vector<std::string> steps;
    gModuleMgr().setLanguageHook([&](int language) {
        // Writes down which language is stored at the moment the hook runs, which shows whether
        // the reload came before or after the choice was saved. A value of -1 would mean that
        // nothing was stored.
        steps.push_back("reload " + std::to_string(language) + " stored " +
                        std::to_string(plat::Settings::shared().getInteger(functionCommon::kDefaultLanguageKey, -1)));
    });
    plat::Settings::shared().setInteger(functionCommon::kDefaultLanguageKey, 0);
    auto screen = kit.show(SettingController::create());
    auto* row = screen->languageRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->checkedLanguage(), 0);
    row->tapFlag(7);
    EXPECT_EQ(row->checkedLanguage(), 7) << "the mark moves at once";
    EXPECT_TRUE(steps.empty()) << "nothing switches before the tip is confirmed";

    // Called directly in place of confirming the tip, since the tap on the flag alone only moves
    // the mark.
    settings::switchLanguage(7);
    EXPECT_NE(CloudLayer::current(), nullptr) << "the clouds come first";
    // After 0.2 seconds the clouds are still closing and nothing has been reloaded. The reload
    // falls between 0.2 and 0.4 seconds, so a change to the cloud timing has to be matched here.
    kit.advance(0.2);
    EXPECT_TRUE(steps.empty());
    kit.advance(0.2);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0], "reload 7 stored 0") << "the texts reload before the choice is stored";
    EXPECT_EQ(plat::Settings::shared().getInteger(functionCommon::kDefaultLanguageKey), 7);
    kit.advance(1);
    EXPECT_EQ(runningName(), "MainScene");
    // The hook holds a reference to the local `steps`, so it must be removed before the test
    // returns.
    gModuleMgr().setLanguageHook({});
}

// Each flag names its language in that language, whatever the one played:
// a player who switched by mistake finds his own again.
TEST_F(ProfileScreens, EachLanguageFlagNamesItsLanguageInItself) {
    const std::map<int, std::string> names = {{12, "العربية"}, {0, "English"}, {7, "Русский"}, {1, "中文"}};
    // Checked under one language read from the left and one read from the right, so a name that
    // followed the current language would show up.
    for (const auto played : {LanguageType::ENGLISH, LanguageType::ARABIC}) {
        functionCommon::setGameLanguage(int(played));
        auto row = kit.show(SettingLanguage::create());
        for (const auto& [language, name] : names) {
            auto* label = dynamic_cast<plat::Label*>(row->nameOf(language));
            ASSERT_TRUE(label) << language;
            EXPECT_EQ(label->getString(), name) << int(played);
            // Under its own flag.
            EXPECT_FLOAT_EQ(label->getPositionX(), row->flagOf(language)->getPositionX());
            // The y axis points up, so the smaller value is the lower place.
            EXPECT_LT(label->getPositionY(), row->flagOf(language)->getPositionY());
        }
    }
    functionCommon::setGameLanguage(int(LanguageType::ENGLISH));
}

// The flags' pictures are legion badges of the same names, which say nothing
// of a language: each carries a sample of its own script over it, and a tap
// on the sample is a tap on the flag.
TEST_F(ProfileScreens, EachLanguageFlagShowsItsOwnScriptOverItsBadge) {
    const std::map<int, std::pair<std::string, std::string>> pictures = {{12, {"2015.png", "icon_language_ar.png"}},
                                                                         {0, {"2018.png", "icon_language_en.png"}},
                                                                         {7, {"2020.png", "icon_language_ru.png"}},
                                                                         {1, {"2032.png", "icon_language_zh.png"}}};
    plat::Settings::shared().setInteger(functionCommon::kDefaultLanguageKey, 0);
    auto row = kit.show(SettingLanguage::create());
    for (const auto& [language, names] : pictures) {
        auto* flag = dynamic_cast<plat::ui::ImageView*>(row->flagOf(language));
        auto* plate = dynamic_cast<plat::ui::ImageView*>(row->plateOf(language));
        ASSERT_TRUE(flag && plate) << language;
        EXPECT_EQ(flag->getImage(), names.first);
        EXPECT_EQ(plate->getImage(), names.second);
        // The plate is a child of the flag, so its position is measured from the flag's corner.
        // Half the width and half the height therefore put it in the middle, and the equal size
        // makes it cover the badge.
        EXPECT_EQ(plate->getParent(), flag);
        EXPECT_EQ(plate->getContentSize().width, flag->getContentSize().width);
        EXPECT_EQ(plate->getContentSize().height, flag->getContentSize().height);
        EXPECT_EQ(plate->getPositionX(), flag->getContentSize().width / 2);
        EXPECT_EQ(plate->getPositionY(), flag->getContentSize().height / 2);
    }
    // Taps at a point on the screen and does not call tapFlag(), so it also shows that the plate
    // lying on top lets the touch reach the flag.
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*row->plateOf(7))));
    EXPECT_EQ(row->checkedLanguage(), 7);
}

// The row offers 12, 0, 7 and 1. A stored 3 matches none of them, and the row must then leave
// every flag unmarked and not fall back to a default.
TEST_F(ProfileScreens, NoLanguageIsMarkedWhenTheStoredOneIsNotPlayed) {
    plat::Settings::shared().setInteger(functionCommon::kDefaultLanguageKey, 3);
    auto row = kit.show(SettingLanguage::create());
    EXPECT_EQ(row->checkedLanguage(), std::nullopt);
}

TEST_F(ProfileScreens, TheKoreanSettingsHaveNoLanguages) {
    // The channel id has to be stored before the screen is created, because the row is left out
    // while the screen is being built. It is removed afterwards since the settings outlive the
    // test.
    plat::Settings::shared().setString(plat::bridge::kChannelIdKey, "vandrel_kr_android");
    auto screen = kit.show(SettingController::create());
    EXPECT_EQ(screen->languageRow(), nullptr);
    plat::Settings::shared().remove(plat::bridge::kChannelIdKey);
}

TEST_F(ProfileScreens, TheMoreMenuOpensByNameAndShowsTheAvatar) {
    plat::Settings::shared().setString(plat::bridge::kChannelIdKey, "vandrel_developer_android_hw");
    auto screen = kit.show(MoreHelpController::create());
    ASSERT_EQ(screen->cells().size(), 8u);
    EXPECT_EQ(screen->cells()[2]->entry(), morehelp::Entry::SetAvatar);
    EXPECT_NE(screen->cells()[2]->avatar(), nullptr);
    // The avatar cell registers itself as the target of step 6 of this guide. The guide keeps only
    // a weak reference, so it has to be locked before it can be compared with the cell.
    const auto* step = mgr<GuideMgr>().guideWidget(WholeDefine::guideID::op_secretary_4_5, 6);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->widget.lock().get(), screen->cells()[2]);
    screen->cellOf(morehelp::Entry::Settings)->tap();
    screen->cellOf(morehelp::Entry::SetAvatar)->tap();
    screen->cellOf(morehelp::Entry::Blacklist)->tap();
    ASSERT_TRUE(screen->cellOf(morehelp::Entry::Secretary));
    screen->cellOf(morehelp::Entry::Secretary)->tap();
    // The names are compared as a whole list, so the four taps must open these screens in this
    // order and no others.
    EXPECT_EQ(openedNames(), (std::vector<std::string>{"SettingController", "SetIconWindow", "BlackListController",
                                                       "SecretaryController"}));
    EXPECT_FALSE(log.contains("player screens: no screen SecretaryController"));
    plat::Settings::shared().remove(plat::bridge::kChannelIdKey);
}

TEST_F(ProfileScreens, TheKoreanSupportPageEncodesWhatItCarries) {
    std::vector<std::string> opened;
    // Collects the address and does not open a browser. The opener refers to the local `opened`,
    // which is why it is cleared at the end.
    plat::bridge::setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    plat::Settings::shared().setString(plat::bridge::kChannelIdKey, "vandrel_kr_android");
    plat::Settings::shared().setString("SupportSiteBase", "https://help.example/");
    // Chosen for its special characters. The colon is dropped, & becomes %26 and = becomes %3D,
    // giving krab%26c%3Dd. Unencoded, the & would end the parameter after "krab" and start another
    // one.
    global().openid = "kr:ab&c=d";
    MoreHelpController::act(morehelp::Entry::Feedback);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0],
              "https://help.example/Pellory/consult?gameCode=brackwater&partnerCode=Pellory&IcCountry=KR&IcLocal=ko&"
              "consultcn=424242&consultUserPinId=krab%26c%3Dd&device=unknown&osType=unknown&osVersion=unknown"
              "&gameVersion=1");
    plat::Settings::shared().remove(plat::bridge::kChannelIdKey);
    plat::bridge::setUrlOpener({});
}

TEST_F(ProfileScreens, TheAvatarWindowFramesTheCurrentAvatarAndLocksByVip) {
    // The count of object 349 is the index of the current avatar and that of 356 the VIP level, so
    // the player starts with avatar 3 at VIP 5.
    hold(349, 3);
    hold(356, 5);
    auto window = kit.show(SetIconWindow::create(), 99);
    ASSERT_FALSE(window->cells().empty());
    ASSERT_NE(window->selected(), nullptr);
    EXPECT_EQ(window->selected()->iconID(), 3);
    IconCellLayer* vip6 = nullptr;
    for (auto* cell : window->cells())
        if (cell->iconID() == 14) vip6 = cell;
    ASSERT_NE(vip6, nullptr);
    // Avatar 14 asks for VIP 6 and the player has 5, so the cell is locked and its tap must send
    // nothing.
    EXPECT_TRUE(vip6->locked());
    EXPECT_EQ(iconLockText(vip6->lock()), i18nText("Icon_vipLock", {{"vip", 6}}));
    vip6->tap();
    EXPECT_TRUE(sentBodies(gc::CTS_SET_PLAYER_ICON, "tutorial.AvatarPB").empty());

    // The tap only sends the request. The frame waits for the goods change below, so it never
    // shows an avatar that the server has not confirmed.
    window->cells()[0]->tap();
    const auto bodies = sentBodies(gc::CTS_SET_PLAYER_ICON, "tutorial.AvatarPB");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["avatarID"], window->cells()[0]->iconID());
    // The new index arrives as a goods change: the frame follows it.
    mgr<ItemMgr>().AddItem({349, 0}, 2);
    mgr<PlayerMgr>().dispatchIDEvent({349, 0});
    EXPECT_EQ(window->selected()->iconID(), 5);
    // Raises the VIP level from 5 to 6. Giving the first cell icon 14 makes it work out its lock
    // anew from that level.
    hold(356, 1);
    window->cells()[0]->setIcon(14);
    EXPECT_FALSE(window->cells()[0]->locked()) << "VIP 6 opens it";

    // The custom cell: the camera while a stock avatar is chosen; its tap
    // opens the picker and sends nothing by itself.
    IconCellLayer* custom = nullptr;
    for (auto* cell : window->cells())
        if (cell->iconID() == WholeDefine::CustomAvatarIndex) custom = cell;
    ASSERT_NE(custom, nullptr) << "the custom avatar is one of the table's rows";
    EXPECT_EQ(window->cells().back(), custom);
    EXPECT_EQ(custom->icon()->getImage(), "img_camera.png");
    const size_t before = sent.size();
    custom->tap();
    EXPECT_EQ(sent.size(), before);
    // This line in the log shows that the tap did reach the picker, so the unchanged message count
    // is not just a tap that went nowhere.
    EXPECT_TRUE(log.contains("ImagePicker: this platform has no picture picker"));
}

// The card opens the profile only when two things have happened: its info button was tapped, and a
// record for its own player arrived after that. Records are pushed before the tap, for another
// player, and at last for player 5002.
TEST_F(ProfileScreens, TheCardOpensTheProfileOnlyAfterItsInfoTapAndThatPlayersRecord) {
    // No main scene here: a host that shows what it is handed stands in for
    // the screen stack, since the card closes only once its profile shows.
    ScreenRegistry::global().setHost(
        [](const ScreenEntry&, const std::shared_ptr<plat::Node>&, const plat::Record&) { return true; });
    auto card = kit.show(PlayerInfoWindow::create({5002, "Rival"}), 99);
    ASSERT_NE(card->button("btn_personal_chat"), nullptr);
    // Data arriving unasked opens nothing.
    pushPlayers(plat::Record::array({{{"playerID", 5003}, {"playerName", "Someone"}}}));
    EXPECT_FALSE(card->openedProfile());
    card->onInfo();
    EXPECT_FALSE(card->openedProfile()) << "the record is not here yet";
    pushPlayers(plat::Record::array({{{"playerID", 5004}, {"playerName", "Another"}}}));
    EXPECT_FALSE(card->openedProfile()) << "another player's record is not this one";
    EXPECT_FALSE(card->isClosed());
    pushPlayers(plat::Record::array({{{"playerID", 5002}, {"playerName", "Rival"}}}));
    EXPECT_TRUE(card->openedProfile());
    EXPECT_TRUE(card->isClosed());
    EXPECT_EQ(openedNames(), std::vector<std::string>{"PlayerInfoController"});
    // The host is registered globally, so the fixture's own one is put back for the next test.
    installScreenHost();
}

// When the host cannot show the profile, the card must stay as it is, open and ready for another
// tap, so the player is not left with neither of the two.
TEST_F(ProfileScreens, AProfileThatCannotBeShownLeavesTheCardOpenForAnotherTap) {
    // The real host, with no main scene to push onto.
    auto card = kit.show(PlayerInfoWindow::create({5002, "Rival"}), 99);
    card->onInfo();
    pushPlayers(plat::Record::array({{{"playerID", 5002}, {"playerName", "Rival"}}}));
    EXPECT_FALSE(card->openedProfile());
    EXPECT_FALSE(card->isClosed()) << "the player can still tap it";
    // The attempt is listed even though the host could not show the screen. The list is cleared so
    // that the last check sees only the second attempt.
    ASSERT_FALSE(openedNames().empty());
    ScreenRegistry::global().clearOpened();
    ScreenRegistry::global().setHost(
        [](const ScreenEntry&, const std::shared_ptr<plat::Node>&, const plat::Record&) { return true; });
    // No record is pushed this time: the one that came after the first tap is still held, so the
    // profile opens within the tap itself.
    card->onInfo();
    EXPECT_TRUE(card->openedProfile());
    EXPECT_TRUE(card->isClosed());
    EXPECT_EQ(openedNames(), std::vector<std::string>{"PlayerInfoController"});
    installScreenHost();
}

TEST_F(ProfileScreens, TheOwnCardHasNoChatAndABlacklistedPlayerNoShield) {
    // The second function answers whether a player is blacklisted; the other two are left empty
    // because this test does not need them.
    PlayerSocial::bind({{}, [](int64_t id) { return id == 5002; }, {}});
    auto own = kit.show(PlayerInfoWindow::create({kOwn, "Me"}), 99);
    // Searches everything the kit shows and not one card, so it has to come before the second card
    // is opened, which could bring a chat button of its own.
    EXPECT_EQ(kit.find("btn_personal_chat"), nullptr);
    EXPECT_FALSE(own->button("btn_invite")->isButtonEnabled());
    auto shunned = kit.show(PlayerInfoWindow::create({5002, "Rival"}), 99);
    EXPECT_FALSE(shunned->button("btn_shield")->isButtonEnabled());
    PlayerSocial::bind({{}, [](int64_t) { return false; }, {}});
}

// The screen is created with just a player id and fills in its figures once a record for that id
// is pushed. Until then drawn() stays false.
TEST_F(ProfileScreens, TheProfileDrawsWhenTheRecordArrives) {
    auto screen = kit.show(PlayerInfoController::create(5002));
    EXPECT_FALSE(screen->drawn()) << "titles and buttons only";
    pushPlayers(plat::Record::array({{{"playerID", 5002},
                                      {"playerName", "Rival"},
                                      {"vipLv", 5},
                                      {"vipBuff", 0},
                                      {"BattleRatio", 0.666},
                                      {"InAlliance", false}}}));
    EXPECT_TRUE(screen->drawn());
    EXPECT_EQ(screen->label("lab_name")->getString(), "Rival");
    EXPECT_EQ(screen->label("lab_alliance")->getString(), "ID.5002");
    // The record says VIP level 5 but has vipBuff 0, and the label reads as no VIP: the level
    // counts only while the buff is active.
    EXPECT_EQ(screen->label("lab_vip")->getString(), i18nText("player_info_no_vip"));
    // The ratio is rounded to two decimals, so 0.666 becomes 0.67 and is not cut to 0.66.
    EXPECT_EQ(screen->statValue("player_info_battle_ratio")->getString(), "0.67");
    EXPECT_FALSE(screen->button("btn_alliance")->isVisible());
    EXPECT_EQ(screen->button("btn_mail")->getButtonLabel()->getString(), i18nText("player_info_btn_mail"));
    EXPECT_FALSE(screen->button("btn_medal")->isVisible());

    auto mine = kit.show(PlayerInfoController::create(kOwn));
    // On the own page the same button serves another purpose and carries another text, already
    // there without any record being pushed.
    EXPECT_EQ(mine->button("btn_mail")->getButtonLabel()->getString(), i18nText("boost"));
}

TEST_F(ProfileScreens, TheOwnCommentBadgeFollowsTheCount) {
    int64_t count = 3;
    // The first function supplies the number of comments. It reads the local `count` by reference,
    // so the test can change the number and then send the event that makes the page ask again.
    PlayerSocial::bind({[&] { return count; }, {}, {}});
    auto mine = kit.show(PlayerInfoController::create(kOwn));
    EXPECT_EQ(mine->badgeCount(), 3);
    count = 0;
    mgr<CommentMgr>().dispatchEvent(CommentMgr::NewComment{});
    EXPECT_EQ(mine->badgeCount(), 0);
    // At zero the badge node is taken away altogether, not left in place with a 0.
    EXPECT_EQ(mine->button("btn_review")->getChildByName("badge"), nullptr);
    // The source now gives 2, so the 0 expected for the other player comes from whose profile it
    // is and not from an empty count.
    count = 2;
    auto other = kit.show(PlayerInfoController::create(5002));
    EXPECT_EQ(other->badgeCount(), 0) << "another player's profile has no badge";
    // Replaces the function that refers to the local `count`, which would otherwise be called
    // after the test has ended.
    PlayerSocial::bind({[] { return int64_t(0); }, {}, {}});
}

TEST_F(ProfileScreens, TheOwnPageRenamesThroughTheShopWithoutACard) {
    hold(346, 90);
    auto page = kit.show(PlayerMainMessageController::create());
    // 90 of 60 would be 150 percent. The bar stops at 100 while the label keeps the true figures,
    // 90/60.
    EXPECT_EQ(page->vitalityPercentShown(), 100);
    EXPECT_EQ(page->vitalityLabel()->getString(), "90/60");
    ASSERT_EQ(page->bottomButtons().size(), 4u);
    page->onRename();
    EXPECT_NE(kit.find("BagItemWindow"), nullptr) << "no card: the buy window";
    EXPECT_EQ(kit.find("ChangeNameWindow"), nullptr);
    // The card bought there opens the rename window.
    mgr<ShopMgr>().dispatchModuleEvent(ShopMgr::ShopChanged{"CHANGE", 0, 120016});
    EXPECT_NE(kit.find("ChangeNameWindow"), nullptr);
    // A new name reaches the page.
    mgr<PlayerMgr>().dispatchEvent(PlayerMgr::PlayerNameSuccess{"Duke"});
    EXPECT_EQ(page->nameLabel()->getString(), "Duke");
}

using testutil::apart;
using testutil::drawnBox;
using testutil::drawnPicture;
using testutil::within;

// The own page as a player reads it, in each played language, at full height
// and on a low screen: the vitality bar at its width filled to the share, its
// plus button at its end and the buy button beside it inside the screen; the
// rename button clear of a long name and of the medal; the VIP level beside
// the avatar; Arabic mirrored.
TEST_F(ProfileScreens, TheOwnPageKeepsItsRowsApartInsideTheScreenInEachLanguage) {
    // Uses the real texts, since the widths of the labels decide whether the rows fit.
    testutil::useShippedTexts();
    // Vitality 30 of 60 fills exactly half the bar, and VIP 3 leads to the picture vip_num3.png
    // checked further down.
    hold(346, 30);
    hold(356, 3);
    auto& director = plat::Director::shared();
    const plat::Size before = director.getWinSize(), frame = director.getFrameSize();
    // The full height, and a low screen that draws the name block at 0.7.
    for (const float height : {960.f, 856.f}) {
        SCOPED_TRACE(height);
        // The frame and the design size get the same numbers, so positions can be compared
        // directly with the 640 by height rectangle.
        director.setFrameSize({640, height});
        director.setDesignResolutionSize(640, height, director.getResolutionPolicy());
        const plat::Rect inside(0, 0, 640, height);
        testutil::inEachPlayedLanguage([&](const std::string& code) {
            const bool arabic = code == "ar";
            auto page = kit.show(PlayerMainMessageController::create());
            const plat::Rect panel = drawnBox(kit.get("img_page_panel"));
            // Each rectangle must lie within the other, which holds only if they match up to the
            // tolerance of within().
            EXPECT_TRUE(within(panel, inside) && within(inside, panel)) << "the panel covers the screen";

            ASSERT_NE(page->vitalityBar(), nullptr);
            const plat::ui::LoadingBar& fill = *page->vitalityBar()->progressbar();
            const plat::Rect bar = drawnBox(*page->vitalityBar());
            const plat::Rect full = drawnBox(fill);
            // shownRect() is given in the bar's own coordinates. Carrying it over to world
            // coordinates makes it comparable with the other boxes, in a mirrored layout as well.
            const plat::Rect shown = fill.nodeToWorldTransform().applyToRect(fill.shownRect());
            EXPECT_GE(full.size.width, 300) << "a bar of its full width";
            EXPECT_TRUE(within(bar, full)) << "on its back";
            EXPECT_EQ(page->vitalityPercentShown(), 50);
            EXPECT_NEAR(shown.size.width, full.size.width / 2, 1) << "30 of 60 fills half";
            EXPECT_EQ(page->vitalityLabel()->getString(), "30/60");
            const plat::Rect plus = drawnPicture(kit.as<UIPushButton>("btn_health"));
            auto& buyButton = kit.as<UIPushButton>("btn_buy_health");
            const plat::Rect buy = drawnPicture(buyButton);
            for (const plat::Rect& box : {bar, plus, buy}) EXPECT_TRUE(within(inside, box));
            EXPECT_TRUE(apart(bar, plus));
            EXPECT_TRUE(apart(plus, buy));
            EXPECT_TRUE(apart(bar, buy));
            // The plus at the bar's end, the buy button past it, on the reading side.
            const float gap = arabic ? bar.minX() - plus.maxX() : plus.minX() - bar.maxX();
            EXPECT_GE(gap, 0);
            EXPECT_LE(gap, 20) << "the plus button at the bar's end";
            // Comparing with `arabic` checks both directions in one line: the buy button must be
            // left of the plus in Arabic, and must not be in the other languages.
            EXPECT_EQ(arabic, buy.maxX() < plus.minX());
            const auto* title = buyButton.getButtonLabel();
            ASSERT_NE(title, nullptr);
            EXPECT_LE(drawnBox(*title).size.width, buy.size.width) << title->getString();

            // A long name pushes the rename button past its end, clear of the medal.
            mgr<PlayerMgr>().dispatchEvent(PlayerMgr::PlayerNameSuccess{"Lady Wilhelmina"});
            const plat::Rect name = drawnBox(*page->nameLabel());
            const plat::Rect rename = drawnPicture(*page->renameButton());
            EXPECT_TRUE(apart(name, rename)) << "the rename button over the name's end";
            EXPECT_TRUE(apart(rename, drawnPicture(*page->medalButton())));
            EXPECT_TRUE(within(inside, rename));
            EXPECT_EQ(arabic, rename.maxX() < name.minX());

            // The VIP level reads as such beside the avatar, inside the screen.
            const plat::Rect avatar = drawnBox(*page->avatar());
            for (const char* part : {"lab_vip", "img_vip"}) {
                const plat::Rect box = drawnBox(kit.get(part));
                EXPECT_TRUE(apart(box, avatar)) << part;
                EXPECT_TRUE(within(inside, box)) << part;
                EXPECT_EQ(arabic, box.minX() > avatar.maxX()) << part;
            }
            EXPECT_EQ(kit.as<plat::Label>("lab_vip").getString(), "VIP");
            EXPECT_EQ(kit.as<plat::ui::ImageView>("img_vip").getImage(), "vip_num3.png");
            // The blocks stacked apart: the name block above the vitality row.
            EXPECT_GE(std::min(name.minY(), rename.minY()), std::max({bar.maxY(), plus.maxY(), buy.maxY()}));
            // The next pass looks up its widgets by name, so the old page has to go first or its
            // widgets of the same names could be found.
            page->removeFromParent();
        });
    }
    // The director is shared by all tests, so the sizes saved at the start are put back.
    director.setFrameSize(frame);
    director.setDesignResolutionSize(before.width, before.height, director.getResolutionPolicy());
}

// Another member's profile head as a player reads it: the picture at the
// start, the name and the alliance from it, the ID past the alliance's end,
// each grid title before its figure, the buttons in the reading order; all
// from the right in Arabic, as the statistics below.
TEST_F(ProfileScreens, TheProfileHeadReadsFromTheReadingStartInEachLanguage) {
    testutil::useShippedTexts();
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        const bool arabic = code == "ar";
        // Created anew for each language, after that language has been set, because the layout
        // follows the reading direction.
        auto screen = kit.show(PlayerInfoController::create(5002));
        pushPlayers(plat::Record::array({{{"playerID", 5002},
                                          {"playerName", "Rival"},
                                          {"InAlliance", true},
                                          {"aid", 71},
                                          {"allianceName", "The Iron Wolves of the Northern March"},
                                          {"allianceTay", "IW"},
                                          {"alliancePost", 2512}}}));
        ASSERT_TRUE(screen->drawn());
        ASSERT_NE(screen->label("lab_id"), nullptr) << "the ID a label of its own";
        // Whether `first` reads before `second`: left of it, right of it in Arabic.
        const auto before = [&](const plat::Rect& first, const plat::Rect& second) {
            return arabic ? first.minX() >= second.maxX() : first.maxX() <= second.minX();
        };
        const plat::Rect flag = drawnBox(*screen->findDescendantByName("img_alliance"));
        const plat::Rect post = drawnBox(*screen->findDescendantByName("img_post"));
        const plat::Rect name = drawnBox(*screen->label("lab_name"));
        const plat::Rect alliance = drawnBox(*screen->label("lab_alliance"));
        const plat::Rect id = drawnBox(*screen->label("lab_id"));
        // The alliance's short tag goes in brackets directly before its name. The name is
        // deliberately long so that the width check below has something to limit.
        EXPECT_EQ(screen->label("lab_alliance")->getString(), "(IW)The Iron Wolves of the Northern March");
        EXPECT_EQ(screen->label("lab_id")->getString(), "ID.5002");
        EXPECT_LE(alliance.size.width, 205.5f) << "a long alliance shrinks to its place";
        EXPECT_TRUE(before(flag, name));
        EXPECT_TRUE(before(flag, alliance));
        EXPECT_TRUE(before(alliance, id));
        const auto middle = [](const plat::Rect& r) { return r.minX() + r.size.width / 2; };
        EXPECT_TRUE(middle(post) > flag.minX() && middle(post) < flag.maxX()) << "the post's mark on the picture";
        // The middle of the mark lies in the half of the picture nearer to the name: the right
        // half normally, the left half in Arabic.
        EXPECT_EQ(arabic, middle(post) < middle(flag)) << "on the picture's corner toward the name";
        for (const auto& [title, value] :
             {std::pair{"player_info_title_power", "lab_power"}, std::pair{"player_info_title_kill", "lab_kill"},
              std::pair{"player_info_title_vip", "lab_vip"}, std::pair{"player_info_title_loyalty", "lab_loyalty"}}) {
            SCOPED_TRACE(title);
            EXPECT_TRUE(before(drawnBox(*screen->label(title)), drawnBox(*screen->label(value))));
        }
        EXPECT_TRUE(before(drawnBox(*screen->label("player_info_title_power")),
                           drawnBox(*screen->label("player_info_title_kill"))));
        const char* row[] = {"btn_hero", "btn_mail", "btn_review", "btn_alliance"};
        // Comparing each button with the next one is enough, as the order of the whole row follows
        // from its neighbours.
        for (size_t i = 0; i + 1 < std::size(row); ++i) {
            SCOPED_TRACE(row[i]);
            EXPECT_TRUE(before(drawnPicture(*screen->button(row[i])), drawnPicture(*screen->button(row[i + 1]))));
        }
        for (const plat::Rect& box : {flag, name, alliance, id}) EXPECT_TRUE(within(plat::Rect(0, 0, 640, 960), box));
        screen->removeFromParent();
    });
}

// An alliance emblem is put together from two pictures named by the numbers in the record: 1003
// becomes 1003.png and 2005 becomes 2005.png. It takes the place of the default picture and must
// give way to it again.
TEST_F(ProfileScreens, AnAllianceMembersCardShowsItsEmblemInPlaceOfTheDefault) {
    // The emblem's frames, as the alliance sheet would give them.
    for (const char* name : {"1003.png", "2005.png"}) {
        auto frame = std::make_shared<plat::SpriteFrame>();
        frame->name = name;
        plat::SpriteFrameCache::shared().addSpriteFrame(frame);
    }
    auto screen = kit.show(PlayerInfoController::create(5002));
    pushPlayers(plat::Record::array({{{"playerID", 5002},
                                      {"playerName", "Rival"},
                                      {"InAlliance", true},
                                      {"aid", 71},
                                      {"allianceName", "Iron Wolves"},
                                      {"allianceTay", "IW"},
                                      {"alliancePost", 2512},
                                      {"AllHeraldryBottom", 1003},
                                      {"AllHeraldryTop", 2005}}}));
    ASSERT_TRUE(screen->drawn());
    auto* emblem = screen->findDescendantByName("img_emblem");
    ASSERT_TRUE(emblem);
    EXPECT_FLOAT_EQ(emblem->getScale(), 0.7f);
    ASSERT_EQ(emblem->getChildren().size(), 2u) << "the flag under the badge";
    EXPECT_FALSE(screen->findDescendantByName("img_alliance")->isVisible());

    // Out of the alliance again: the default picture, no emblem.
    pushPlayers(plat::Record::array({{{"playerID", 5002}, {"playerName", "Rival"}, {"InAlliance", false}}}));
    // The second record has to remove the emblem and not only bring back the default, or both
    // would be on the screen together.
    EXPECT_EQ(screen->findDescendantByName("img_emblem"), nullptr);
    EXPECT_TRUE(screen->findDescendantByName("img_alliance")->isVisible());
    // The frame cache is shared by the whole process, so the two made-up frames are taken out
    // again.
    for (const char* name : {"1003.png", "2005.png"}) plat::SpriteFrameCache::shared().removeSpriteFrameByName(name);
}

}  // namespace

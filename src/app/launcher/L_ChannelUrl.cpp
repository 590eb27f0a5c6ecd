/*
 * Builds the address table on the first call and hands out the same read-only map afterwards. The
 * paths carry no host, because Launcher::forChannel puts the one from the settings in front; only
 * the store and Facebook addresses are whole. Launcher fills the two bgk templates later, so the
 * order and kind of their "%d" places must match the arguments it passes.
 */
#include "app/launcher/L_ChannelUrl.h"

namespace varo {

const std::map<std::string, ChannelEntry>& L_ChannelUrl() {
    static const std::map<std::string, ChannelEntry> table = [] {
        std::map<std::string, ChannelEntry> t;
        ChannelEntry ios;
        ios.downloadUrl = "https://apps.apple.com/app/morvane";
        ios.updatePath = "/Morvane/update_ios/res/";
        ios.versionPath = "/gamephp/checkVersion.php?plat=ios";
        ios.fbshareUrl = "https://www.facebook.com/morvane";
        ios.payPath = "/gamephp/verifyIAPReceipt.php";
        ios.requestZipPath = "/Morvane/update_ios/CreateZip.php";
        ios.redeemCodeTemplate = "/gamephp/claimCodePrize.php?code=%s&playid=%d&lan=%s";
        ios.bgkVersionTemplate = "/gamephp/bgVersion.php?sid=%d&plat=1";
        ios.bgkTemplate = "/Morvane/update_ios/server%d/BGK_%d.zip";
        // This entry has to stay: forChannel falls back to this key for an unknown channel id and
        // uses the result unchecked.
        t[kDeveloperIosChannel] = ios;

        ChannelEntry android;
        android.downloadUrl = "https://play.google.com/store/apps/details?id=org.vandrelgame.morvane";
        android.updatePath = "/Morvane/update/res/";
        android.versionPath = "/gamephp/checkVersion.php";
        android.fbshareUrl = "https://www.facebook.com/morvane";
        android.payPath = "/gamephp/GetGameMoneyDispatchfromGooglePlay.php";
        android.requestZipPath = "/Morvane/update/CreateZip.php";
        // No redeem template is set for this channel, so its redeem_code_url stays empty.
        android.bgkVersionTemplate = "/gamephp/bgVersion.php?sid=%d&plat=2";
        android.bgkTemplate = "/Morvane/update/server%d/BGK_%d.zip";
        android.oceanPayPath = "/gamephp/GetGameMoneyfromOcean.php";
        t[kDeveloperAndroidChannel] = android;
        return t;
    }();
    return table;
}

}  // namespace varo

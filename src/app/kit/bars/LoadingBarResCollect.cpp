/*
 * Adds a resource icon and a remaining time to the base bar and gives it a light of its own. The
 * fill direction is fixed while the widgets are bound, and the time's place and the light's side
 * follow from it. create swaps the light only after the whole construction has run.
 */
#include "app/kit/bars/LoadingBarResCollect.h"

#include "app/util/functionCommon/Time.h"
#include "app/widgets/CommonLook.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<LoadingBarResCollect> LoadingBarResCollect::create() {
    auto bar = plat::makeNode<LoadingBarResCollect>(std::nullopt);
    bar->ownLight();
    return bar;
}

void LoadingBarResCollect::ownLight() {
    removeLightEffect();
    if (!panelProgress_) return;
    auto light = makeAnimatedLight();
    if (lightImage_) light->setPosition(lightImage_->getPosition());
    // Order 10 puts this light higher in the panel than the base's animated one, which sits at 4.
    panelProgress_->addChild(light, 10);
    effectLight_ = light;
    if (lightImage_) lightImage_->setVisible(false);
    // Setting the same percent again changes no progress but runs placeLights, which gives the new
    // light its offset and direction.
    setLBPercent(percent());
}

plat::ui::ImageView* LoadingBarResCollect::resImage() const { return widgets_.get<plat::ui::ImageView>("img_res"); }

plat::ui::Text* LoadingBarResCollect::remainTimeLabel() const {
    return widgets_.get<plat::ui::Text>("lab_remain_time");
}

void LoadingBarResCollect::setLBSize(const std::optional<plat::Size>& size) {
    // The base goes first, because the lines below read the content size and the label height it
    // sets.
    LoadingBarBase::setLBSize(size);
    auto* remain = remainTimeLabel();
    if (!remain) return;
    // The layout's root and the text's holders all stand at the bar's origin.
    const float y = label_ ? label_->getPositionY() : remain->getPositionY();
    // In a bar 200 wide the time stands at x 191, or at 9 when the fill comes from the right.
    remain->setPosition(fillsFromRight() ? kRemainTimeInset : getContentSize().width - kRemainTimeInset, y);
}

void LoadingBarResCollect::bindWidget() {
    LoadingBarBase::bindWidget();
    // This has to happen before setLBSize and the first percent, which both ask fillsFromRight().
    if (progressbar_) look::fillInReadingDirection(*progressbar_);
}

void LoadingBarResCollect::setResImage(const std::string& image) {
    if (auto* img = resImage()) img->loadTexture(image);
}

void LoadingBarResCollect::setResImageVisible(bool visible) {
    if (auto* img = resImage()) img->setVisible(visible);
}

void LoadingBarResCollect::setRemainTime(double seconds) {
    if (auto* remain = remainTimeLabel()) remain->setString(functionCommon::getTimeStringBySeconds(seconds));
}

}  // namespace varo

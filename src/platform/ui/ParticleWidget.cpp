/*
 * Keeps at most one particle emitter as a child, swaps it when the file is set, and centres it
 * again from onSizeChanged.
 */
#include "platform/ui/ParticleWidget.h"

namespace plat::ui {

CustomParticleWidget::Ptr CustomParticleWidget::create(const std::string& plistFile) {
    auto w = std::make_shared<CustomParticleWidget>();
    w->setPlistFile(plistFile);
    return w;
}

void CustomParticleWidget::setPlistFile(const std::string& file) {
    if (particle_) particle_->removeFromParent(true);
    particle_ = nullptr;
    file_ = file;
    if (file.empty()) return;
    particle_ = ParticleSystem::create(file);
    addChild(particle_);
    // Centres the new emitter now, without waiting for the next size change.
    onSizeChanged();
}

void CustomParticleWidget::onSizeChanged() {
    if (particle_) particle_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

}  // namespace plat::ui

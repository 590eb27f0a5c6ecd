#pragma once
// The layout node "CustomParticleWidget": a widget holding one particle
// emitter made from the definition file its custom property "PlistFile"
// names, at the widget's centre.
#include <string>

#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

class CustomParticleWidget : public Widget {
public:
    using Ptr = std::shared_ptr<CustomParticleWidget>;
    static Ptr create(const std::string& plistFile = {});
    std::string typeName() const override { return "CustomParticleWidget"; }

    // Replaces the emitter by one made from the file; empty removes it.
    void setPlistFile(const std::string& file);
    const std::string& getPlistFile() const { return file_; }
    // Null until a file is set.
    ParticleSystem* getParticleSystem() const { return particle_.get(); }

protected:
    void onSizeChanged() override;

private:
    std::string file_;
    ParticleSystem::Ptr particle_;
};

}  // namespace plat::ui

#pragma once
// The progress bar of a layout of the caller's choice (the experience bars
// use "loadingbar_hero_exp.json"), with a switch for its light.
#include <memory>
#include <optional>
#include <string>

#include "app/kit/bars/LoadingBarBase.h"

namespace varo {

class LoadingBarCommon : public LoadingBarBase {
    friend plat::NodeMaker;

public:
    // The base layout when ccsFile is absent; the base gets no parameters.
    static std::shared_ptr<LoadingBarCommon> create(const std::optional<std::string>& ccsFile = std::nullopt);
    // True: the light at scale 1, shown; false: hidden; no light: nothing.
    void setEffetLightPosition(bool show);
    const std::string& ccsFile() const { return ccsFile_; }

protected:
    void loadView() override;

private:
    LoadingBarCommon() = default;
    std::string ccsFile_;
};

}  // namespace varo

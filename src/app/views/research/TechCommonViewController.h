#pragma once
// The research tree screen: one category of the institute as a technology
// tree (app/kit/techtree/TechContentView).
#include <cstddef>
#include <memory>
#include <string>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/techtree/TechContentView.h"

namespace varo {

class TechCommonViewController : public SimpleControllerBase {
public:
    // args: {position} of the category (1 to 5) or {cate}.
    static std::shared_ptr<TechCommonViewController> create(size_t position);
    void loadView() override;
    void translateWidget() override;
    TechContentView* content() const { return content_; }

private:
    TechCommonViewController() = default;
    size_t position_ = 0;
    std::string title_;
    TechContentView* content_ = nullptr;
};

}  // namespace varo

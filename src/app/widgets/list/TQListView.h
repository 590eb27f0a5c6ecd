#pragma once
// The game's list view under a name of its own, whose enter, exit and
// cleanup add nothing to the list's.
#include "app/widgets/list/UIListView.h"

namespace varo {

class TQListView : public UIListView {
public:
    using Ptr = std::shared_ptr<TQListView>;
    static Ptr create(const Options& options) { return std::make_shared<TQListView>(options); }
    explicit TQListView(const Options& options) : UIListView(options, "TQListView") {}
    std::string typeName() const override { return "TQListView"; }
};

}  // namespace varo

#pragma once
// An object's icon in its quality frame, from the layout "object_icon.json"
// (img_frame, img_object); the large icons of silver, the four resources and
// chip coins. The owner may give the frame and the icon instead.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/engine/Node.h"

namespace plat::ui {
class ImageView;
}

namespace varo {

struct ObjectIconParam {
    std::optional<int64_t> oid;           // without one the view stays as the layout made it
    std::optional<std::string> obj_bk;    // a frame image in place of the quality frame
    std::optional<std::string> obj_icon;  // a sprite frame in place of the object's icon
};

class ObjectIconView : public plat::Node {
public:
    static constexpr const char* kLayout = "object_icon.json";
    static constexpr const char* kPiecesMark = "#icon_troop_pieces2.png";

    static std::shared_ptr<ObjectIconView> create(const ObjectIconParam& param = {});

    void setBkVisible(bool visible);
    // The sprite frame in img_object, fitted to the frame; ignored when absent.
    void setObjectTexture(const std::optional<std::string>& icon);
    void setObjectBkTexture(const std::string& image);
    // Ignored when absent.
    void setFrameTexture(const std::optional<std::string>& image);

    plat::ui::ImageView* frame() const;
    plat::ui::ImageView* object() const;
    plat::Node* piecesMark() const { return pieces_; }
    // Whether the object shows its large icon.
    static bool usesLargeIcon(int64_t oid);

private:
    friend plat::NodeMaker;
    ObjectIconView() = default;
    void init(const ObjectIconParam& param);

    WidgetStore widgets_{"ObjectIconView"};
    plat::Node* pieces_ = nullptr;
};

}  // namespace varo

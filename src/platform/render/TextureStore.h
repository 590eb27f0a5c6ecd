#pragma once
// The pixels of the engine's textures: each image decoded once (SDL2_image,
// or taken from the texture's own pixels) into a texture of one SDL
// renderer, its grey twin on demand, and filtered copies of a part of it
// (the filters computed on the CPU), for as long as the engine keeps its
// texture, or, for a store that gives back idle pictures, until no frame
// has drawn it for a while; of a large sheet, optionally only the frames
// drawn of it. No copy of the pixels stays on the CPU once the driver has
// them. A file that cannot be decoded is logged once and then
// drawn as a placeholder.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Filter.h"
#include "platform/engine/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plat::render {

struct GpuImage {
    SDL_Texture* texture = nullptr;  // null: draw a placeholder
    // The picture's own size: texture coordinates are fractions of it.
    int width = 0, height = 0;
    // The pixels handed to the driver, fewer when the picture is shown smaller.
    int storedWidth = 0, storedHeight = 0;
    // A part of a sheet: the sheet's pixels it holds (their top left, and
    // their size; 0: the picture's own width and height).
    float originX = 0, originY = 0, spanX = 0, spanY = 0;
    float spanWidth() const { return spanX > 0 ? spanX : float(width); }
    float spanHeight() const { return spanY > 0 ? spanY : float(height); }
};

class TextureStore {
public:
    explicit TextureStore(SDL_Renderer* renderer);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // The image of an engine texture (which must have a path or pixels).
    // Past the frame's load budget a picture not loaded yet is left for a
    // later frame: an empty image, and deferred() says so. `shown`: the
    // target pixels one of its pixels covers where it is drawn (a store
    // sized to the screen uploads no more than that, nor less than the
    // screen's own scale; one drawn larger later is uploaded again, the
    // smaller one shown meanwhile).
    const GpuImage& image(const TexturePtr& texture, bool gray = false, float shown = 1);
    // A frame's time for decoding and handing pictures to the driver (0: no
    // bound, the default); beginFrame() starts the frame's count.
    void setLoadBudget(double seconds) { budget_ = seconds; }
    void beginFrame();
    // The time this frame has spent so far decoding and handing pictures
    // to the driver.
    double spent() const { return spent_; }
    bool deferred(const TexturePtr& texture, bool gray = false) const;
    // Loads pictures ahead of their first drawing (at the screen's scale)
    // while the frame's budget lasts and those loaded ahead and not drawn
    // yet fit in the room; those left wait for a later call.
    void loadAhead(std::vector<std::weak_ptr<Texture>>& pending);
    // The most bytes of pictures loaded ahead and not drawn yet (0, the
    // default: no bound). Loading steps bring in whole groups, of which a
    // screen may show a few sheets.
    void setAheadRoom(size_t bytes) { aheadRoom_ = bytes; }
    // Pictures no frame has drawn for `frames` frames are given back at the
    // next prune() (0, the default: kept while the engine keeps the texture).
    void setIdleFrames(uint64_t frames) { idleFrames_ = frames; }
    // Files are decoded (and shrunk) on a worker thread rather than in the
    // frame (off, the default: in the frame, as a single picture needs). A
    // picture asked for before its decode is done is drawn from a later
    // frame on; beginFrame() hands the driver what is done, within the
    // frame's budget. `beforeDecode` runs on the worker before each file.
    void setDecodeAside(bool on, std::function<void()> beforeDecode = {});
    // Whether decodes asked for are not done yet, and a wait until they are
    // (the next beginFrame() uploads them).
    bool decodesPending() const;
    void waitForDecodes();
    // A decoded picture larger than `bytes` is handed to the driver in
    // bands of about that many bytes of rows, as many a frame as its budget
    // allows, into a texture made once; it is drawn only once whole, the
    // smaller one it replaces (if any) meanwhile.
    void setUploadBand(size_t bytes) { band_ = bytes; }
    // Pictures are uploaded at the size they are drawn, never larger than
    // their own (off, the default: always their own).
    void setSizedToScreen(bool on) { sizedToScreen_ = on; }
    // A sheet whose whole upload would pass `bytes` goes to the driver as the
    // frames drawn of it, each on its own, while those cover less than a
    // quarter of it, and whole from then on (0, the default: always whole).
    // Sheets of frames so large are not loaded ahead: a screen shows a few
    // frames of most.
    void setPartsFrom(size_t bytes) { partsFrom_ = bytes; }
    // The image a frame `rect` (the sheet's pixels, origin top left) is drawn
    // from: the frame alone (see setPartsFrom) or the whole sheet's image.
    const GpuImage& part(const TexturePtr& texture, Rect rect, bool gray, float shown);
    // The target pixels a unit of the screen covers: pictures sized to the
    // screen are uploaded at no less (a sheet of small icons is not uploaded
    // again for each larger frame of it).
    void setScreenScale(float scale) { screenScale_ = scale; }
    // The part `rect` of a texture (its pixels, origin top left; empty: all
    // of it) through a chain of filters, as an image of the part's size.
    const GpuImage& filtered(const TexturePtr& texture, Rect rect, const FilterChain& chain);
    // An image file that no engine texture stands for (bitmap-font pages).
    const GpuImage& file(const std::string& path);
    // Frees the images of textures the engine has let go, and those idle
    // past setIdleFrames().
    void prune();
    size_t size() const { return byTexture_.size() + byPath_.size() + filtered_.size(); }
    void clear();

    // Files decoded from now on are kept for every later store of the
    // run, up to `bytes` of pixels in all (none: those kept go), for a run
    // that makes many short-lived renderers over the same art (a test of
    // every screen). The files must not change meanwhile.
    static void keepDecodedFiles(size_t bytes);
    // The bytes of decoded pixels kept so (none unless asked for).
    static size_t keptBytes();
    // The pixels of a texture (decoded from its file, or its own); false
    // when there are none.
    static bool decode(const Texture& texture, Image& out);
    // A texture of the renderer holding the image; null on failure.
    static GpuImage upload(SDL_Renderer* renderer, const Image& image);

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        const Image* pixels = nullptr;  // the pixels the images were made of
        GpuImage image[2];              // plain, grey
        bool loaded[2] = {false, false};
        float scale[2] = {1, 1};     // of the picture's own size, as uploaded
        uint64_t used = 0;           // the last frame that asked for it
        bool ahead = false;          // loaded ahead, not drawn yet
        size_t aheadBytes = 0;       // counted in the room while ahead
        uint64_t asked[2] = {0, 0};  // the decode on the worker, if any
        float askedScale[2] = {0, 0};
        double partArea = 0;     // the sheet's pixels its parts asked for cover
        bool whole = false;      // its parts covered too much: drawn whole
        uint64_t partLater = 0;  // the last frame a part of it was not ready
    };
    using PartKey = std::tuple<const Texture*, int, int, int, int, bool>;
    struct PartEntry {
        std::weak_ptr<Texture> owner;
        GpuImage image;
        bool loaded = false;
        float scale = 0, askedScale = 0;
        uint64_t used = 0, asked = 0;
    };
    using FilterKey = std::tuple<const Texture*, int, int, int, int, std::string>;
    struct FilteredEntry {
        std::weak_ptr<Texture> owner;
        const Image* pixels = nullptr;
        GpuImage image;
        bool loaded = false;
        uint64_t used = 0;
    };
    GpuImage load(const Texture& texture, const FilterChain& chain, Rect rect, float scale = 1);
    // The scale a picture shown at `shown` is uploaded at.
    float uploadScale(float shown) const;
    static void release(GpuImage& image);
    bool overBudget() const;
    SDL_Renderer* renderer_;
    double budget_ = 0, spent_ = 0;
    uint64_t frame_ = 0, idleFrames_ = 0;
    bool sizedToScreen_ = false;
    size_t partsFrom_ = 0;
    // Whether a sheet goes by its frames (see setPartsFrom) at `scale`.
    bool byParts(const Texture& texture, float scale) const;
    float screenScale_ = 1;
    size_t aheadRoom_ = 0, aheadBytes_ = 0;
    size_t band_ = size_t(512) << 10;
    void leaveAhead(Entry& e);
    // The entry of a texture, started afresh for a new texture or new pixels.
    Entry& entryOf(const TexturePtr& texture);
    // Asks the worker for a picture at `scale` unless one at least as large
    // is on its way; `soon`: a frame draws it.
    void ask(Entry& e, const Texture& texture, bool gray, float scale, bool soon);
    class Decoder;
    struct Decoded;
    // Hands the driver a part's decode.
    void uploadPart(Decoded& d);
    // Hands the driver the decodes that are done while the budget lasts.
    void uploadDecoded();
    // Hands the driver the next bands of a decode; true once it is whole.
    bool uploadBands(Decoded& d);
    std::unique_ptr<Decoder> decoder_;
    std::vector<Decoded> ready_;  // done, waiting for the budget
    std::map<const Texture*, Entry> byTexture_;
    std::map<FilterKey, FilteredEntry> filtered_;
    std::map<PartKey, PartEntry> parts_;
    std::map<std::string, GpuImage> byPath_;
};

}  // namespace plat::render

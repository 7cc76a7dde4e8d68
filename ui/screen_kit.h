// The building blocks the screen builders share: pinned elements, pictures, outlined labels and
// buttons with icons, all made under an inactive root so their fields are set before they wake.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/text.h"
#include "ui/art/ui_art.h"
#include "ui/art/ui_palette.h"

namespace engine {
class Font;
class Image;
class Object;
class Scene;
}  // namespace engine
class BaseButton;

namespace screens {

using engine::Vec2;
using ui_art::SpritePtr;

/// Anchor-and-pivot points of a parent rect.
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};

/// How a label looks; the defaults are the game's white text in a dark outline.
struct LabelStyle {
    engine::Color color = ui_art::kWhite;
    engine::Color outline = ui_art::kInk;
    /// Canvas units; 0 for none.
    float outlineWidth = 6;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
};

class Kit {
public:
    /// `font` may be null (labels then draw nothing).
    Kit(engine::Scene& scene, const ui_art::UiArt& art, std::shared_ptr<engine::Font> font)
        : scene_(scene), art_(art), font_(std::move(font)) {}

    const ui_art::UiArt& art() const { return art_; }
    engine::Scene& scene() const { return scene_; }

    /// An element pinned by anchor and pivot `at` of `parent`, offset by `pos`, `size` canvas units.
    engine::Object* Element(const std::string& name, engine::Object* parent, Vec2 at, Vec2 pos, Vec2 size) const;
    /// An element stretched over `parent`.
    engine::Object* Fill(const std::string& name, engine::Object* parent) const;
    /// A picture the pointer passes through; `size` zero takes the sprite's pixel size.
    engine::Image* Picture(const std::string& name, engine::Object* parent, const SpritePtr& sprite, Vec2 at,
                           Vec2 pos, Vec2 size = {}) const;
    /// A nine-sliced picture of `size`: corners of `border` sprite pixels keep their size.
    engine::Image* Sliced(const std::string& name, engine::Object* parent, const SpritePtr& sprite, float border,
                          Vec2 at, Vec2 pos, Vec2 size) const;
    /// A full-screen picture the pointer passes through, tinted `color`.
    engine::Image* Backdrop(const std::string& name, engine::Object* parent, const SpritePtr& sprite,
                            engine::Color color) const;
    /// A one-line label, shrunk to fit its box, that the pointer passes through.
    engine::Text* Label(const std::string& name, engine::Object* parent, const std::string& text, int fontSize,
                        Vec2 at, Vec2 pos, Vec2 size, const LabelStyle& style = {}) const;
    /// A button on `face` at its pixel size. Its object is named `name`: the script's `tap` finds it so.
    BaseButton* Button(const std::string& name, engine::Object* parent, const SpritePtr& face, Vec2 at, Vec2 pos) const;
    /// A button with `icon` of `iconSize` on its face, raised onto the face above its lip.
    BaseButton* IconButton(const std::string& name, engine::Object* parent, const SpritePtr& face, ui_art::Icon icon,
                           float iconSize, Vec2 at, Vec2 pos) const;
    /// The small rewarded-ad marker on a paid button's top-right corner.
    void AdBadge(BaseButton& button) const;

    /// How far a face's centre sits above its sprite's centre (the lip under it), canvas units.
    static constexpr float kFaceLift = 5;

private:
    engine::Scene& scene_;
    const ui_art::UiArt& art_;
    std::shared_ptr<engine::Font> font_;
};

/// The size of `sprite` in pixels (canvas units).
Vec2 SizeOf(const SpritePtr& sprite);

}  // namespace screens

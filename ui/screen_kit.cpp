/*
 * Creates the objects the screen builders are made of. Element and Fill each make an object with a
 * RectTransform, pinned or stretched, and the other helpers add an image, text or button on top of
 * one of them. Pictures and labels let the pointer through, so a builder that wants one to catch
 * taps sets `raycastTarget` afterwards, as PopupFrame does for its dim.
 */
#include "ui/screen_kit.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/base_button.h"

namespace screens {

Vec2 SizeOf(const SpritePtr& sprite) {
    // Without a sprite the element still gets a usable size of 100 by 100.
    return sprite ? Vec2{float(sprite->rect.w), float(sprite->rect.h)} : Vec2{100, 100};
}

engine::Object* Kit::Element(const std::string& name, engine::Object* parent, Vec2 at, Vec2 pos, Vec2 size) const {
    engine::Object* o = scene_.CreateObject(name, parent);
    // `at` serves as both anchor and pivot: kTopRight with {-40, -50} puts the element's top-right
    // corner 40 left of and 50 below the parent's.
    o->AddComponent<engine::RectTransform>()->Pin(at, pos, size);
    return o;
}

engine::Object* Kit::Fill(const std::string& name, engine::Object* parent) const {
    engine::Object* o = scene_.CreateObject(name, parent);
    o->AddComponent<engine::RectTransform>()->Stretch();
    return o;
}

engine::Image* Kit::Picture(const std::string& name, engine::Object* parent, const SpritePtr& sprite, Vec2 at,
                            Vec2 pos, Vec2 size) const {
    // Only the width is tested, so a size with x = 0 takes the sprite's size in both directions
    // and its y is ignored.
    engine::Object* o = Element(name, parent, at, pos, size.x > 0 ? size : SizeOf(sprite));
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->raycastTarget = false;
    return image;
}

engine::Image* Kit::Sliced(const std::string& name, engine::Object* parent, const SpritePtr& sprite, float border,
                           Vec2 at, Vec2 pos, Vec2 size) const {
    engine::Image* image = Picture(name, parent, sprite, at, pos, size);
    image->imageType = engine::ImageType::Sliced;
    image->sliceBorder = border;
    return image;
}

engine::Image* Kit::Backdrop(const std::string& name, engine::Object* parent, const SpritePtr& sprite,
                             engine::Color color) const {
    engine::Object* o = Fill(name, parent);
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

engine::Text* Kit::Label(const std::string& name, engine::Object* parent, const std::string& text, int fontSize,
                         Vec2 at, Vec2 pos, Vec2 size, const LabelStyle& style) const {
    engine::Object* o = Element(name, parent, at, pos, size);
    auto* label = o->AddComponent<engine::Text>();
    label->text = text;
    label->font = font_;
    // Clears the name as well, so the label doesn't ask for a font by name.
    if (!font_) label->fontName.clear();  // the missing font was reported once by the builder
    label->fontSize = fontSize;
    label->color = style.color;
    label->outlineColor = style.outline;
    label->outlineWidth = style.outlineWidth;
    label->alignment = style.alignment;
    // One line, shrunk to fit its box: a wrapped label's texture is as wide as the box plus the
    // outline, so with an outline it would never count as fitting.
    label->wrap = false;
    label->bestFit = true;
    // Integer division: a 76 label may shrink to 38, a 45 one to 22.
    label->minFontSize = fontSize / 2;
    label->raycastTarget = false;
    return label;
}

BaseButton* Kit::Button(const std::string& name, engine::Object* parent, const SpritePtr& face, Vec2 at,
                        Vec2 pos) const {
    engine::Object* o = Element(name, parent, at, pos, SizeOf(face));
    // Added directly and not through Picture, which would let the pointer pass through the face.
    o->AddComponent<engine::Image>()->SetSprite(face);
    return o->AddComponent<BaseButton>();
}

BaseButton* Kit::IconButton(const std::string& name, engine::Object* parent, const SpritePtr& face, ui_art::Icon icon,
                            float iconSize, Vec2 at, Vec2 pos) const {
    BaseButton* b = Button(name, parent, face, at, pos);
    // BuildMainView finds this child by the name "Icon" to get the music and sound images, so the
    // name must stay in step with it.
    Picture("Icon", &b->object(), art_.icon(icon), kCenter, {0, kFaceLift}, {iconSize, iconSize});
    return b;
}

void Kit::AdBadge(BaseButton& button) const {
    const Vec2 size = SizeOf(art_.adBadge);
    // The badge's own top-right corner is moved out past the button's: a 100 by 100 badge sticks
    // out 28 to the right and 30 above.
    Picture("AdBadge", &button.object(), art_.adBadge, kTopRight, {size.x * 0.28f, size.y * 0.3f});
}

}  // namespace screens

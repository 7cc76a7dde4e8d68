// The menus' mascot: the game's character hanging by both hands from a bar, put together in
// the UI from the character's own sprites so it always matches the one in the levels.
#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/resource_library.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "ui/screen_builders.h"
#include "ui/swing.h"

namespace screens {
namespace {

/// Canvas units per world unit of the character.
constexpr float kUnit = 210;

/// The character prefab's rest layout, world units, origin between the hands.
struct Part {
    const char* name;
    const char* sprite;
    Vec2 at;
    float mirror = 1;
};
constexpr Part kBody[] = {
    {"LegLeftUpper", "Character/Leg", {-0.11f, -1.7f}},  {"LegLeftLower", "Character/Leg", {-0.11f, -2.16f}},
    {"LegRightUpper", "Character/Leg", {0.11f, -1.7f}},  {"LegRightLower", "Character/Leg", {0.11f, -2.16f}},
    {"FootLeft", "Character/FootLeft", {-0.11f, -2.62f}}, {"FootRight", "Character/Foot", {0.11f, -2.62f}},
    {"Body", "Character/Body", {0, -1.3f}},
    {"HandLeft", "Character/Hand_Normal", {-1, 0}},       {"HandRight", "Character/Hand_Normal", {1, 0}, -1},
};
/// Drawn over the body, around the head's centre.
constexpr Vec2 kHeadAt{0, -0.55f};
constexpr Part kHead[] = {{"Head", "Character/Head", {0, 0}}, {"Face", "Character/Face_Happy", {0, 0}}};
constexpr Vec2 kShoulder{0, -0.92f};
constexpr Vec2 kArmEnds[] = {{-1, -0.13f}, {1, -0.13f}};
/// Sleeve and ink outline widths, world units, as the arms' lines draw them at rest.
constexpr float kSleeveWidth = 0.08f, kOutlineWidth = 0.125f;

/// The colour of a character material, or `fallback` without the character art.
engine::Color MaterialColor(const char* name, engine::Color fallback) {
    auto m = engine::ResourceLibrary<engine::Material>::Find(name);
    return m ? m->color : fallback;
}

/// A sprite at its world size, its pivot on `at`; nothing when the character art is missing.
void Place(const Kit& kit, engine::Object* parent, const Part& part) {
    auto sprite = engine::ResourceLibrary<engine::Sprite>::Find(part.sprite);
    if (!sprite) return;
    const Vec2 size = sprite->size() * kUnit;
    const Vec2 centre = part.at * kUnit + Vec2{(0.5f - sprite->pivot.x) * size.x, (0.5f - sprite->pivot.y) * size.y};
    engine::Image* image = kit.Picture(part.name, parent, sprite, kCenter, centre, size);
    if (part.mirror < 0) image->object().transform().SetLocalScale({-1, 1, 1});
}

/// One straight stroke from `from` to `to` (world units), `width` wide.
void Stroke(const Kit& kit, engine::Object* parent, const std::string& name, Vec2 from, Vec2 to, float width,
            engine::Color color) {
    const Vec2 a = from * kUnit, b = to * kUnit, d = b - a;
    engine::Image* stroke =
        kit.Picture(name, parent, kit.art().white, kCenter, (a + b) * 0.5f, {d.Length() + width * kUnit, width * kUnit});
    stroke->color = color;
    stroke->object().transform().SetLocalRotation(std::atan2(d.y, d.x) * engine::kRadToDeg);
}

/// An inked sleeve from the hand to the shoulder, coloured like the arms in the levels.
void Arm(const Kit& kit, engine::Object* parent, const std::string& name, Vec2 hand) {
    Stroke(kit, parent, name + "Outline", hand, kShoulder, kOutlineWidth,
           MaterialColor("Character/ArmOutline", ui_art::kInk));
    Stroke(kit, parent, name, hand, kShoulder, kSleeveWidth, MaterialColor("Character/ArmRest", ui_art::kInk));
}

}  // namespace

void BuildMascot(const Kit& kit, engine::Object* parent, Vec2 hangPoint) {
    // A zero-sized holder on the point between the hands; the parts sit around it.
    engine::Object* mascot = kit.Element("Mascot", parent, kCenter, hangPoint, {});
    kit.Picture("GrabBar", mascot, kit.art().grabBar, kCenter, {0, 0.08f * kUnit});
    Arm(kit, mascot, "ArmLeft", kArmEnds[0]);
    Arm(kit, mascot, "ArmRight", kArmEnds[1]);
    for (const Part& p : kBody) Place(kit, mascot, p);
    // Only the head moves, a cheerful wag that leaves every joint in place.
    engine::Object* head = kit.Element("HeadGroup", mascot, kCenter, kHeadAt * kUnit, {});
    for (const Part& p : kHead) Place(kit, head, p);
    auto* wag = head->AddComponent<Swing>();
    wag->amplitude = 7;
    wag->period = 0.9f;
}

}  // namespace screens

/*
 * Draws the character and the grab nodes in code and files them by name in the texture, sprite and
 * material libraries. BakeCharacterArt starts it all, and Register wraps each painter in a recipe,
 * so no pixels exist until a picture is first drawn. Painters build a Raster from back to front,
 * later shapes covering earlier ones, in pixels whose y grows downward, while sprite pivots are
 * fractions measured up from the bottom. Because painters run late, they capture plain values or
 * nothing, not references to locals. The arm materials need no painting and are created at once.
 */
#include "character/character_art.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/render/material.h"
#include "engine/render/picture_recipe.h"
#include "engine/render/raster.h"
#include "engine/render/resource_library.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace {

using engine::Color;
using engine::Paint;
using engine::Raster;
using engine::Vec2;

// Outline colour of the painted parts and of the arm outline material alike, so a change here
// keeps the two matching.
constexpr Color kInk = Color::Hex(0x2B2D42);
constexpr Color kDenim = Color::Hex(0x3F5FB8);
constexpr Color kDenimLight = Color::Hex(0x5C7FD9);
constexpr Color kSleeve = Color::Hex(0x35B5AD);
constexpr Color kSkinLight = Color::Hex(0xFFFFFF);
constexpr Color kSkin = Color::Hex(0xFFE4CC);
constexpr Color kBlush = Color::Hex(0xFF8FA3, 0.55f);
constexpr Color kShirt = Color::Hex(0x3DC1B9);
constexpr Color kShirtDark = Color::Hex(0x1F8A84);
constexpr Color kShoe = Color::Hex(0xFF5A5F);
constexpr Color kSweat = Color::Hex(0x74C7FF);
constexpr Color kTongue = Color::Hex(0xE84A5F);
constexpr Color kGold = Color::Hex(0xFFC83D);
constexpr Color kGoldDark = Color::Hex(0xC98A12);
constexpr Color kGreen = Color::Hex(0x5BD96A);
constexpr Color kGreenDark = Color::Hex(0x2E9E45);
constexpr Color kSteel = Color::Hex(0xD5DCE3);
constexpr Color kSteelDark = Color::Hex(0x8391A0);
constexpr Color kSteelInk = Color::Hex(0x4A5560);
constexpr Color kWhite = Color::Hex(0xFFFFFF);
constexpr Color kShadow = Color::Hex(0x1A1B2E, 0.28f);

Paint Solid(Color c) { return Paint::Solid(c); }

/// Registers the sprite `name` of a `w` × `h` picture that `paint` makes when it is first drawn.
void Register(const std::string& name, int w, int h, std::function<Raster()> paint, Vec2 pivot = {0.5f, 0.5f},
              float pixelsPerUnit = kCharacterPixelsPerUnit) {
    // The size is stated up front because the pixels do not exist yet; it must agree with the
    // raster the painter returns, as it does for each picture registered here.
    auto texture = engine::Texture::FromRecipe(engine::MakeRecipe(name, w, h, std::move(paint)));
    engine::ResourceLibrary<engine::Texture>::Register(name, texture);
    engine::ResourceLibrary<engine::Sprite>::Register(name,
                                                      engine::Sprite::Create(texture, pivot, pixelsPerUnit, {}, name));
}

/// Paints `shape` with a soft drop shadow under it.
Raster WithShadow(const Raster& shape, Vec2 offset, float blur) {
    Raster out(shape.width(), shape.height());
    // The shadow goes down first so that the shape covers it. The result keeps the shape's size,
    // so the margin must hold offset and blur: the head's radius of 58 around 75 leaves 17 px for
    // outline and shadow.
    out.DrawShadow(shape, offset, blur, kShadow);
    out.DrawImage(shape, 0, 0);
    return out;
}

// --- head and faces ------------------------------------------------------------------------------

constexpr int kHeadSize = 150;
// Middle of the 150 px canvas, so the centred pivot of the head sprite falls on the middle of the
// circle.
constexpr Vec2 kHeadCentre{75, 75};
constexpr float kHeadRadius = 58;
/// The head is drawn big for charm: 150 px make 0.94 world units.
constexpr float kHeadPixelsPerUnit = 160;

Raster PaintHead() {
    Raster shape(kHeadSize, kHeadSize);
    // The gradient starts up and to the left of the head's centre, which puts the light on that
    // side, where the shine is also drawn.
    shape.FillCircle(kHeadCentre, kHeadRadius,
                     Paint::Radial({62, 56}, 78, kSkinLight, kSkin));
    shape.StrokeCircle(kHeadCentre, kHeadRadius, 6, Solid(kInk));
    // A little shine on the crown.
    shape.DrawLine({52, 36}, {62, 31}, 6, Solid(kWhite.WithAlpha(0.9f)));
    return WithShadow(shape, {0, 4}, 4);
}

/// Eye positions shared by every face.
constexpr Vec2 kEyeL{54, 70}, kEyeR{96, 70};

// The cheeks at x 38 and 112 mirror each other about 75, the head's centre line; the other
// symmetric features keep to the same axis.
void Blush(Raster& r) {
    r.FillEllipse({38, 92}, {11, 6}, Solid(kBlush));
    r.FillEllipse({112, 92}, {11, 6}, Solid(kBlush));
}

// `look` moves eye and glint together, and a negative y looks up. The glint's offset is the same
// for both eyes, not mirrored, so the light seems to come from one side.
void DotEyes(Raster& r, Vec2 look, float rx = 7.5f, float ry = 10.5f) {
    for (Vec2 e : {kEyeL, kEyeR}) {
        r.FillEllipse(e + look, {rx, ry}, Solid(kInk));
        r.FillCircle(e + look + Vec2{2.5f, -4}, 2.8f, Solid(kWhite));
    }
}

void ClosedEyes(Raster& r, bool happy) {
    for (Vec2 e : {kEyeL, kEyeR}) {
        // Shifts only the middle point of the arc: -5 lifts it above the corners for a happy arch,
        // 4 drops it below them for a resting lid.
        const float dy = happy ? -5.0f : 4.0f;
        const std::array<Vec2, 3> arc{e + Vec2{-9, 2}, e + Vec2{0, 2 + dy}, e + Vec2{9, 2}};
        r.DrawPolyline(arc, 4.5f, Solid(kInk));
    }
}

void Smile(Raster& r, float width, float depth) {
    // Five points approximate a curve whose corners stay at y 98 and whose middle hangs `depth`
    // lower. Width 12 and depth 8 give (63, 98), (68.4, 104), (75, 106) and the mirror of the
    // first two.
    const std::array<Vec2, 5> arc{Vec2{75 - width, 98}, Vec2{75 - width * 0.55f, 98 + depth * 0.75f},
                                  Vec2{75, 98 + depth}, Vec2{75 + width * 0.55f, 98 + depth * 0.75f},
                                  Vec2{75 + width, 98}};
    r.DrawPolyline(arc, 4.5f, Solid(kInk));
}

// The inner ends rise 1.6 times as far as the outer ones, so a larger lift also steepens the
// brows: 0 puts outer and inner at y 50 and 44, 6 puts them at 44 and 34.4.
void WorriedBrows(Raster& r, float lift) {
    r.DrawLine({42, 50 - lift}, {62, 44 - lift * 1.6f}, 4.5f, Solid(kInk));
    r.DrawLine({88, 44 - lift * 1.6f}, {108, 50 - lift}, 4.5f, Solid(kInk));
}

void SweatDrop(Raster& r, Vec2 at, float size) {
    // `at` is the centre of the round part, and the tip stands 1.9 sizes above it. The triangle's
    // lower corners lie about 0.82 sizes from the centre, inside the circle painted next, so the
    // join does not show.
    const std::array<Vec2, 3> tip{at + Vec2{0, -size * 1.9f}, at + Vec2{-size * 0.8f, -size * 0.2f},
                                  at + Vec2{size * 0.8f, -size * 0.2f}};
    r.FillPolygon(tip, Solid(kSweat));
    r.FillCircle(at, size, Solid(kSweat));
    r.FillCircle(at + Vec2{-size * 0.35f, -size * 0.2f}, size * 0.3f, Solid(kWhite.WithAlpha(0.8f)));
}

void WideEyes(Raster& r, float radius, Vec2 pupilShift) {
    for (Vec2 e : {kEyeL, kEyeR}) {
        r.FillCircle(e, radius, Solid(kWhite));
        r.StrokeCircle(e, radius, 3.5f, Solid(kInk));
        // The pupil is painted last and scales with the eye; `pupilShift` moves it alone, leaving
        // the white and its outline in place.
        r.FillCircle(e + pupilShift, radius * 0.33f, Solid(kInk));
    }
}

void OpenMouth(Raster& r, Vec2 radii) {
    r.FillEllipse({75, 102}, radii, Solid(kInk));
    // The tongue reaches 0.45 + 0.38 = 0.83 of the mouth's half height below its centre, so a dark
    // rim stays beneath it at any size.
    r.FillEllipse({75, 102 + radii.y * 0.45f}, {radii.x * 0.62f, radii.y * 0.38f}, Solid(kTongue));
}

void CrossEyes(Raster& r, float size) {
    for (Vec2 e : {kEyeL, kEyeR}) {
        r.DrawLine(e + Vec2{-size, -size}, e + Vec2{size, size}, 5, Solid(kInk));
        r.DrawLine(e + Vec2{-size, size}, e + Vec2{size, -size}, 5, Solid(kInk));
    }
}

void Squint(Raster& r) {
    // The two chevrons point at each other: each has its tip 6 px toward the nose and its open
    // ends 8 px away from it.
    const std::array<Vec2, 3> left{kEyeL + Vec2{-8, -6}, kEyeL + Vec2{6, 0}, kEyeL + Vec2{-8, 6}};
    const std::array<Vec2, 3> right{kEyeR + Vec2{8, -6}, kEyeR + Vec2{-6, 0}, kEyeR + Vec2{8, 6}};
    r.DrawPolyline(left, 4.5f, Solid(kInk));
    r.DrawPolyline(right, 4.5f, Solid(kInk));
}

void Teeth(Raster& r) {
    r.FillRoundRect(58, 94, 34, 14, 6, Solid(kWhite));
    r.StrokeRoundRect(58, 94, 34, 14, 6, 3.5f, Solid(kInk));
    r.DrawLine({75, 95}, {75, 107}, 2.5f, Solid(kInk));
}

// Uses the head's canvas size, pivot and scale, so a face laid over the head at the same position
// lines up with it. `paint` is a plain function pointer, which means the lambdas passed in cannot
// capture anything.
void Face(const std::string& name, void (*paint)(Raster&)) {
    Register("Character/Face_" + name, kHeadSize, kHeadSize, [paint] {
        Raster r(kHeadSize, kHeadSize);
        paint(r);
        return r;
    }, {0.5f, 0.5f}, kHeadPixelsPerUnit);
}

// Only registers the faces; the lambdas run when each is first drawn. The A and B variants of a
// mood hold the same features slightly moved or resized, such as the worried drop 8 px lower in B,
// so edit them as a pair.
void PaintFaces() {
    Face("Idle", [](Raster& r) { Blush(r); DotEyes(r, {0, 0}); Smile(r, 12, 8); });
    Face("Blink", [](Raster& r) { Blush(r); ClosedEyes(r, false); Smile(r, 12, 8); });
    Face("Happy", [](Raster& r) { Blush(r); ClosedEyes(r, true); Smile(r, 15, 11); });
    Face("LookUp", [](Raster& r) { Blush(r); DotEyes(r, {0, -5}); Smile(r, 9, 5); });
    Face("Effort", [](Raster& r) { Blush(r); Squint(r); Teeth(r); });
    Face("Worried_A", [](Raster& r) {
        WorriedBrows(r, 0);
        DotEyes(r, {0, 0}, 8.5f, 12);
        const std::array<Vec2, 5> wave{Vec2{60, 104}, Vec2{67, 99}, Vec2{75, 104}, Vec2{83, 99}, Vec2{90, 104}};
        r.DrawPolyline(wave, 4.5f, Solid(kInk));
        SweatDrop(r, {122, 48}, 7);
    });
    Face("Worried_B", [](Raster& r) {
        WorriedBrows(r, 1.5f);
        DotEyes(r, {0, 1}, 8.5f, 12);
        const std::array<Vec2, 5> wave{Vec2{60, 103}, Vec2{67, 100}, Vec2{75, 104}, Vec2{83, 100}, Vec2{90, 103}};
        r.DrawPolyline(wave, 4.5f, Solid(kInk));
        SweatDrop(r, {122, 56}, 7);
    });
    Face("Scared_A", [](Raster& r) {
        WorriedBrows(r, 6);
        WideEyes(r, 13, {0, 1});
        OpenMouth(r, {12, 15});
        SweatDrop(r, {124, 46}, 7.5f);
        SweatDrop(r, {26, 54}, 6);
    });
    Face("Scared_B", [](Raster& r) {
        WorriedBrows(r, 7.5f);
        WideEyes(r, 13.5f, {1, 2});
        OpenMouth(r, {13.5f, 17});
        SweatDrop(r, {124, 52}, 7.5f);
        SweatDrop(r, {26, 60}, 6);
    });
    Face("Shock", [](Raster& r) { WideEyes(r, 12, {0, 0}); OpenMouth(r, {9, 10}); });
    Face("Hit_A", [](Raster& r) {
        CrossEyes(r, 8);
        OpenMouth(r, {10, 8});
        // Painted over the mouth so that the tongue hangs out: the mouth ends at y 102 + 8 = 110,
        // while this ellipse reaches 110 + 7 = 117.
        r.FillEllipse({82, 110}, {6, 7}, Solid(kTongue));
    });
    Face("Hit_B", [](Raster& r) {
        CrossEyes(r, 9.5f);
        OpenMouth(r, {11, 9});
        r.FillEllipse({83, 112}, {6, 8}, Solid(kTongue));
    });
}

// --- body and limbs ------------------------------------------------------------------------------

Raster PaintTorso() {
    // Torso: a rounded shirt, 0.42 × 0.9 units, centred on its object.
    Raster shape(92, 190);
    shape.FillRoundRect(8, 6, 76, 178, 34, Paint::Linear({0, 6}, kShirt, {0, 184}, kShirtDark));
    shape.StrokeRoundRect(8, 6, 76, 178, 34, 5, Solid(kInk));
    // Collar and a chest stripe.
    const std::array<Vec2, 3> collar{Vec2{32, 10}, Vec2{46, 26}, Vec2{60, 10}};
    shape.DrawPolyline(collar, 5, Solid(kInk));
    shape.FillRect(10, 96, 72, 14, Solid(kWhite.WithAlpha(0.85f)));
    return WithShadow(shape, {0, 4}, 4);
}

/// Legs: trousers, hip or knee at the top (the joint sits on the object's origin).
Raster PaintLeg() {
    Raster leg(46, 128);
    // The wide dark line is the outline: the 21 px trouser line over its 30 px leaves 4.5 px
    // showing on either side.
    leg.DrawLine({23, 18}, {23, 110}, 30, Solid(kInk));
    leg.DrawLine({23, 18}, {23, 110}, 21, Paint::Linear({10, 0}, kDenimLight, {36, 0}, kDenim));
    leg.DrawLine({17, 26}, {17, 102}, 4, Solid(kWhite.WithAlpha(0.35f)));
    return leg;
}

/// Feet: sneakers pointing away from the body, ankle on the object's origin.
constexpr float kFootWidth = 96;
Raster PaintFoot(bool left) {
    constexpr float w = kFootWidth;
    auto x = [left](float px) { return left ? w - px : px; };
    // A mirrored rectangle needs its width too, since its old right edge becomes the new left one:
    // box(10, 78) gives 96 - 10 - 78 = 8 for the left foot.
    auto box = [&](float px, float width) { return left ? w - px - width : px; };
    Raster foot(96, 60);
    foot.FillRoundRect(box(10, 78), 16, 78, 34, 16, Solid(kShoe));
    foot.FillRoundRect(box(10, 80), 40, 80, 12, 6, Solid(kWhite));
    // Spans both fills, y 16 to 52, so upper and sole share one outline; drawn after them to cover
    // their edges.
    foot.StrokeRoundRect(box(10, 80), 16, 80, 36, 16, 4.5f, Solid(kInk));
    foot.DrawLine({x(40), 22}, {x(50), 32}, 3.5f, Solid(kWhite));
    foot.DrawLine({x(50), 22}, {x(60), 32}, 3.5f, Solid(kWhite));
    return foot;
}

void PaintBody() {
    Register("Character/Body", 92, 190, PaintTorso);
    // The leg line begins 18 px below the top of a 128 px picture, which is a pivot of about 0.86
    // from the bottom; moving that line in PaintLeg means changing this too.
    Register("Character/Leg", 46, 128, PaintLeg, {0.5f, 1.0f - 18.0f / 128.0f});
    for (bool left : {false, true}) {
        // The ankle is 24 px from the heel side, so the pivot is 0.25 for the right-facing picture
        // and 0.75 for its mirror. It has to flip along with PaintFoot, or the left foot would
        // hang from its toe end.
        const float pivotX = left ? 1.0f - 24.0f / kFootWidth : 24.0f / kFootWidth;
        Register(left ? "Character/FootLeft" : "Character/Foot", 96, 60, [left] { return PaintFoot(left); },
                 {pivotX, 1.0f - 20.0f / 60.0f});
    }
}

// --- hands ---------------------------------------------------------------------------------------

/// A round mitten with its fingers along local +y (toward the grab node), wrist at the bottom.
Raster Mitten(Color fill, Color rim, Color outline) {
    Raster shape(84, 84);
    shape.FillEllipse({42, 40}, {24, 27}, Paint::Radial({36, 30}, 34, fill, rim));
    shape.FillEllipse({19, 50}, {9, 12}, Paint::Radial({16, 46}, 14, fill, rim));
    shape.StrokeEllipse({42, 40}, {24, 27}, 5, Solid(outline));
    shape.StrokeEllipse({19, 50}, {9, 12}, 4.5f, Solid(outline));
    // Refills the palm just inside its outline, hiding the stretch of thumb outline that crosses
    // it, so thumb and palm read as one shape. The finger lines must follow, or this fill would
    // cover them.
    shape.FillEllipse({42, 40}, {21, 24}, Paint::Radial({36, 30}, 34, fill, rim));
    shape.DrawLine({34, 18}, {34, 30}, 3.5f, Solid(outline.WithAlpha(0.6f)));
    shape.DrawLine({46, 16}, {46, 29}, 3.5f, Solid(outline.WithAlpha(0.6f)));
    shape.FillRoundRect(30, 64, 24, 12, 5, Solid(outline));
    return shape;
}

void PaintHands() {
    Register("Character/Hand_Normal", 84, 84,
             [] { return WithShadow(Mitten(kWhite, Color::Hex(0xE6E9F0), kInk), {0, 3}, 3); });
    Register("Character/Hand_Active", 84, 84, [] {
        Raster glow(84, 84);
        glow.FillCircle({42, 42}, 34, Solid(Color::Hex(0xFFE066, 0.9f)));
        // Blurred before the mitten is drawn, so only the halo softens and the hand stays sharp.
        glow.Blur(6);
        glow.DrawImage(Mitten(Color::Hex(0xFFFBE6), Color::Hex(0xFFE9A8), kInk), 0, 0);
        return glow;
    });
    Register("Character/Hand_Hit", 84, 84, [] {
        Raster hit = Mitten(Color::Hex(0xFF8A80), Color::Hex(0xE0483E), Color::Hex(0x6B1A16));
        // A little impact star.
        const std::array<Vec2, 8> star{Vec2{66, 8}, Vec2{70, 17}, Vec2{80, 16}, Vec2{73, 23},
                                       Vec2{78, 32}, Vec2{68, 27}, Vec2{60, 33}, Vec2{62, 22}};
        // Added before the shadow is made, so the star casts one together with the hand.
        hit.FillPolygon(star, Solid(Color::Hex(0xFFE14D)));
        return WithShadow(hit, {0, 3}, 3);
    });
}

void RegisterArmMaterials() {
    using engine::Material;
    using engine::ResourceLibrary;
    ResourceLibrary<Material>::Register("Character/ArmRest", Material::Create("Character/ArmRest", kSleeve));
    ResourceLibrary<Material>::Register("Character/ArmOutline", Material::Create("Character/ArmOutline", kInk));
    ResourceLibrary<Material>::Register("Character/ArmWarning",
                                        Material::Create("Character/ArmWarning", Color::Hex(0xFF8A1F)));
}

// --- grab nodes ----------------------------------------------------------------------------------

constexpr Vec2 kNodeCentre{60, 60};

/// The bolt every node shows, held or not.
Raster NodeBase() {
    constexpr Vec2 c = kNodeCentre;
    Raster base(120, 120);
    base.FillCircle(c, 22, Paint::Radial({54, 52}, 28, kSteel, kSteelDark));
    base.StrokeCircle(c, 22, 4.5f, Solid(kSteelInk));
    base.FillCircle(c, 7, Solid(kSteelInk));
    base.FillCircle(c + Vec2{-2, -2}, 2.5f, Solid(kWhite.WithAlpha(0.7f)));
    return WithShadow(base, {0, 3}, 3);
}

Raster NodeFinishBase() {
    constexpr Vec2 c = kNodeCentre;
    Raster finishBase(120, 120);
    // Same centre and radius as the disc in NodeBase, so a finish node matches an ordinary one in
    // size.
    finishBase.FillCircle(c, 22, Paint::Radial({54, 52}, 28, Color::Hex(0xC8F7CF), kGreenDark));
    finishBase.StrokeCircle(c, 22, 4.5f, Solid(Color::Hex(0x1D5E2B)));
    std::array<Vec2, 10> star{};
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up, alternate between radius 13 and 5.5
        // to make five tips. The sine is negated because y grows downward: the first point is (60,
        // 47).
        const float a = engine::kPi * (0.5f + i * 0.2f);
        const float rad = (i % 2 == 0) ? 13.0f : 5.5f;
        star[size_t(i)] = c + Vec2{std::cos(a) * rad, -std::sin(a) * rad};
    }
    finishBase.FillPolygon(star, Solid(kWhite));
    return WithShadow(finishBase, {0, 3}, 3);
}

/// The ring shown while a node is free to grab.
Raster NodeRing(Color fill, Color light, Color dark) {
    constexpr Vec2 c = kNodeCentre;
    Raster ring(120, 120);
    // At radius 36 the ring clears the bolt's 22, and both pictures share canvas size and centre,
    // so they can be laid over each other without an offset.
    ring.StrokeCircle(c, 36, 8, Solid(fill));
    ring.StrokeCircle(c, 36, 2.5f, Solid(light));
    ring.StrokeCircle(c, 40.5f, 2, Solid(dark));
    return ring;
}

/// The highlight of the drop target: a soft glowing halo.
Raster NodeFocus() {
    Raster focus(160, 160);
    focus.StrokeCircle({80, 80}, 50, 16, Solid(Color::Hex(0xFFF3A0, 0.85f)));
    // Softens the wide band only; the thin bright ring is stroked afterwards to stay crisp. The
    // 160 px canvas leaves 30 px outside the ring's radius for the glow to fade in.
    focus.Blur(7);
    focus.StrokeCircle({80, 80}, 50, 4, Solid(kWhite.WithAlpha(0.95f)));
    return focus;
}

/// A four-pointed spark for the landing burst.
Raster NodeSpark() {
    Raster spark(48, 48);
    spark.FillCircle({24, 24}, 9, Solid(kWhite.WithAlpha(0.6f)));
    // Turns the disc into a glow before the sharp star goes on top.
    spark.Blur(4);
    const std::array<Vec2, 8> points{Vec2{24, 2}, Vec2{28, 20}, Vec2{46, 24}, Vec2{28, 28},
                                     Vec2{24, 46}, Vec2{20, 28}, Vec2{2, 24}, Vec2{20, 20}};
    spark.FillPolygon(points, Solid(kWhite));
    return spark;
}

void PaintNodes() {
    Register("Node/Base", 120, 120, NodeBase);
    Register("Node/FinishBase", 120, 120, NodeFinishBase);
    // A recipe's painter takes no arguments, so the lambda supplies the colours that tell this
    // ring from the finish one.
    Register("Node/Free", 120, 120, [] { return NodeRing(kGold, Color::Hex(0xFFF1B8), kGoldDark); });
    Register("Node/FinishFree", 120, 120, [] { return NodeRing(kGreen, Color::Hex(0xD8FFDD), kGreenDark); });
    Register("Node/Focus", 160, 160, NodeFocus);
    Register("Node/Spark", 48, 48, NodeSpark);
}

}  // namespace

void BakeCharacterArt() {
    static bool baked = false;
    // The flag alone would block a new registration after the libraries were emptied, so the head
    // is looked up as well. One sprite can answer for the rest because they are all registered in
    // this same call.
    if (baked && engine::ResourceLibrary<engine::Sprite>::Find("Character/Head")) return;
    baked = true;
    Register("Character/Head", kHeadSize, kHeadSize, PaintHead, {0.5f, 0.5f}, kHeadPixelsPerUnit);
    PaintFaces();
    PaintBody();
    PaintHands();
    RegisterArmMaterials();
    PaintNodes();
}

// The loading screen's layout (sky, clouds, the game's title, the hanging mascot, the progress bar)
// and the restart fade.
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/object.h"
#include "engine/render/resource_library.h"
#include "engine/ui/image.h"
#include "ui/fade_scene.h"
#include "ui/loading_screen.h"
#include "ui/screen_builders.h"

namespace screens {
namespace {

// One cloud: its offset from the centre anchor and a factor on the cloud picture's own size, so
// 0.9 draws it at nine tenths of SizeOf(art.cloud).
struct CloudPlace {
    Vec2 pos;
    float scale;
};
constexpr CloudPlace kClouds[] = {{{-330, 760}, 0.9f}, {{360, 560}, 1.1f}, {{-380, -260}, 0.7f}, {{400, -470}, 0.8f}};

}  // namespace

void SkyBackdrop(const Kit& kit, engine::Object* parent) {
    const ui_art::UiArt& art = kit.art();
    kit.Backdrop("Sky", parent, art.sky, ui_art::kWhite);
    const Vec2 cloud = SizeOf(art.cloud);
    // The loop index becomes part of the object's name, Cloud0 to Cloud3, so reordering kClouds
    // renames the clouds.
    for (size_t i = 0; i < std::size(kClouds); ++i) {
        kit.Picture("Cloud" + std::to_string(i), parent, art.cloud, kCenter, kClouds[i].pos, cloud * kClouds[i].scale);
    }
}

// The title's font, outline, box and the tagline's offset follow `scale` directly, but the
// tagline's font and box width stop shrinking at 0.75. At scale 0.5 the title is 95 units in a 500
// by 120 box, while the tagline sits 75 below it at size 48 in a box 675 wide.
void GameTitle(const Kit& kit, engine::Object* parent, const std::string& tagline, Vec2 pos, float scale) {
    LabelStyle title;
    title.outlineWidth = 14 * scale;
    kit.Label("TxtTitle", parent, "HANDHOLD", static_cast<int>(190 * scale), kCenter, pos, Vec2{1000, 240} * scale, title);
    LabelStyle tag;
    tag.color = ui_art::kGoldLight;
    tag.outlineWidth = 6;
    kit.Label("TxtTagline", parent, tagline, static_cast<int>(64 * std::max(scale, 0.75f)), kCenter,
              pos + Vec2{0, -150 * scale}, {900 * std::max(scale, 0.75f), 90}, tag);
}

LoadingScreen* BuildLoadingScreen(const Kit& kit, engine::Object* canvas, float duration) {
    const ui_art::UiArt& art = kit.art();
    engine::Object* root = kit.Fill("Loading", canvas);
    auto* loading = root->AddComponent<LoadingScreen>();
    loading->duration = duration;
    engine::Object* box = kit.Fill("Container", root);
    loading->container = box;
    SkyBackdrop(kit, box);

    GameTitle(kit, box, "Hang in there!", {0, 520}, 1);

    BuildMascot(kit, box, {0, 210});

    engine::Object* bar = kit.Element("Bar", box, kBottom, {0, 300}, SizeOf(art.barTrack));
    kit.Picture("Track", bar, art.barTrack, kCenter, {});
    engine::Image* fill = kit.Picture("Fill", bar, art.barFill, kCenter, {});
    fill->imageType = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillOrigin = engine::FillOrigin::Left;
    // The fill starts empty; with the horizontal method and left origin, raising fillAmount
    // uncovers it from the left. LoadingScreen reaches this image through `slider`, set on the
    // next line.
    fill->fillAmount = 0;
    loading->slider = fill;
    LabelStyle small;
    small.outlineWidth = 5;
    kit.Label("TxtLoading", bar, "Loading...", 52, kCenter, {0, 90}, {600, 80}, small);
    return loading;
}

FadeScene* BuildFadeScene(const Kit& kit, engine::Object* canvas) {
    engine::Object* root = kit.Fill("FadeScene", canvas);
    auto* fade = root->AddComponent<FadeScene>();
    fade->render = kit.Backdrop("Render", root, kit.art().white, ui_art::kFade);
    // Switched off last, once the component and its `render` image are in place, so the screen
    // stays clear until something activates the object again.
    root->SetActive(false);
    return fade;
}

}  // namespace screens

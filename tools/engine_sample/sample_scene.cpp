// The engine sample: a small scene of sprites, lines, particles and text, to see the engine on its
// own, windowed or headless (`handhold_sample --headless --script S` with `screenshot`).
#include <cmath>

#include "app/game_app.h"
#include "app/options.h"
#include "app/script/script_driver.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/render/render.h"

namespace {

using namespace engine;

/// Bobs and spins its object, so a window shows that frames advance.
class Wobble : public Component {
    // Only the rotation changes: the angle is 15 times the sine of twice the phase, so it rocks
    // between -15 and 15 and repeats about every 3.14 seconds of accumulated frame time.
    ENGINE_COMPONENT(Wobble)
    float phase = 0;
    void Update() override {
        phase += Time::deltaTime();
        transform().SetLocalRotation(std::sin(phase * 2.0f) * 15.0f);
    }
};

// Layers are painted back to front: shadow, gradient disc, white rim. The disc sits at y 60 rather
// than 64 to leave room below for the shadow, whose unblurred edge ends at 60 + 50 + 6 = 116 of
// the 128 rows.
std::shared_ptr<Sprite> BakeBall(Color inner, Color outer) {
    Raster r(128, 128);
    Raster shape(128, 128);
    shape.FillCircle({64, 60}, 50, Paint::Solid(Color(0, 0, 0, 1)));
    r.DrawShadow(shape, {0, 6}, 6, Color(0, 0, 0, 0.35f));
    // The gradient starts up and to the left of the disc's centre, which reads as a highlight. The
    // far rim is about 25.6 + 50 = 75.6 from that start, past the radius of 70, so it takes the
    // full outer colour.
    r.FillCircle({64, 60}, 50, Paint::Radial({48, 40}, 70, inner, outer));
    r.StrokeCircle({64, 60}, 50, 3, Paint::Solid(Color(1, 1, 1, 0.8f)));
    return Sprite::Create(Texture::FromRaster(r, "ball"));
}

std::shared_ptr<Sprite> BakeBackground() {
    Raster r(54, 96);
    r.FillRect(0, 0, 54, 96, Paint::Linear({0, 0}, Color::Hex(0x8fd3ff), {0, 96}, Color::Hex(0xfff1c9)));
    // 96 rows at 9.6 pixels per unit make the sky 10 units tall, twice the camera's
    // orthographicSize of 5; change one and the other must follow.
    return Sprite::Create(Texture::FromRaster(r, "sky"), {0.5f, 0.5f}, 9.6f);
}

std::shared_ptr<Sprite> BakePanel() {
    Raster r(300, 120);
    // The margin of 6 on each side (6 + 288 + 6 = 300, 6 + 108 + 6 = 120) keeps the outline, 5
    // wide, from being cut off at the raster's edge.
    r.FillRoundRect(6, 6, 288, 108, 28, Paint::Linear({0, 0}, Color::Hex(0xff9f43), {0, 120}, Color::Hex(0xee5253)));
    r.StrokeRoundRect(6, 6, 288, 108, 28, 5, Paint::Solid(Color(1, 1, 1, 0.9f)));
    return Sprite::Create(Texture::FromRaster(r, "panel"));
}

// Returns the renderer so that a caller can go on through object() to add more components, as Ball
// A does for its Wobble.
SpriteRenderer* AddSprite(Scene& scene, const char* name, std::shared_ptr<Sprite> sprite, Vec3 at, int order) {
    Object* o = scene.CreateObject(name);
    o->transform().SetPosition(at);
    auto* s = o->AddComponent<SpriteRenderer>();
    s->SetSprite(std::move(sprite));
    s->orderInLayer = order;
    return s;
}

// Draw order rests on orderInLayer, from the sky at -10 up to the title at 6, as everything has z
// 0. The scene needs no hooks, so an empty set is returned.
app::SceneHooks BuildSample(Runtime& rt) {
    Scene& scene = rt.scene();
    Object* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->orthographicSize = 5;

    AddSprite(scene, "Sky", BakeBackground(), {0, 0, 0}, -10);
    AddSprite(scene, "Ball A", BakeBall(Color::Hex(0xfeca57), Color::Hex(0xff6b6b)), {-1.2f, 1.0f, 0}, 1)
        ->object().AddComponent<Wobble>();
    AddSprite(scene, "Ball B", BakeBall(Color::Hex(0x48dbfb), Color::Hex(0x2e86de)), {-0.5f, 0.6f, 0}, 2);
    AddSprite(scene, "Panel", BakePanel(), {0, -3.2f, 0}, 3);

    Object* rope = scene.CreateObject("Rope");
    auto* line = rope->AddComponent<LineRenderer>();
    const Vec3 points[] = {{-2, 3.5f, 0}, {-0.8f, 2.5f, 0}, {0.4f, 3.3f, 0}, {1.8f, 2.2f, 0}};
    line->SetPositions(points);
    line->startWidth = 0.18f;
    line->endWidth = 0.08f;
    line->startColor = Color::Hex(0x5f27cd);
    line->endColor = Color::Hex(0xff9ff3);
    line->orderInLayer = 4;

    Object* sparks = scene.CreateObject("Sparks");
    sparks->transform().SetPosition({1.3f, 0.5f, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->rateOverTime = 40;
    ps->spreadAngle = 70;
    ps->startSpeed = 2.5f;
    ps->gravity = {0, -3};
    ps->startColor = Color::Hex(0xfff200);
    // Alpha 0 at the end lets each spark fade out instead of vanishing at full strength.
    ps->endColor = Color(1, 0.3f, 0.1f, 0);
    ps->startSize = 0.25f;
    ps->endSize = 0.05f;
    ps->maxParticles = 200;
    ps->orderInLayer = 5;

    // The title is optional: with no font file, a font that fails to load or no rendered texture,
    // the rest of the scene still stands.
    if (auto path = Resources::Resolve("Fonts/DejaVuSans-Bold", ResourceKind::Font)) {
        if (auto font = Font::Load(path->string())) {
            auto tex = RenderTextToTexture(*font, "Engine sample", 44, Color(1, 1, 1, 1), 0, {3, Color::Hex(0x222f3e)});
            if (tex) AddSprite(scene, "Title", Sprite::Create(tex), {0, -3.2f, 0}, 6);
        }
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    // Bad arguments end the program here, with the reason and the usage on stderr, before RunApp
    // is reached.
    if (!parsed.options) {
        std::fprintf(stderr, "handhold_sample: %s\n%s\n", parsed.error.c_str(), app::Usage());
        return app::kExitBadInput;
    }
    return app::RunApp(*parsed.options, BuildSample);
}

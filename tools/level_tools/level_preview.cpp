// `preview`: a picture of a level as the game draws it, with the nodes' indices and the solver's route
// painted over the captured frame.
#include <memory>

#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/raster_io.h"
#include "engine/render/renderer.h"
#include "game/game_controller.h"
#include "game/level.h"
#include "game/level_dump.h"
#include "tools/level_tools/level_commands.h"
#include "tools/level_tools/level_files.h"
#include "tools/level_tools/level_route.h"
#include "tools/level_tools/preview_elements.h"
#include "tools/level_tools/route_problem.h"
#include "tools/level_tools/tool_session.h"

namespace {

constexpr int kLabelSize = 15;
constexpr float kRouteWidth = 4;

const engine::Color kLeftColor = engine::Color::Hex(0x2F7BFF);
const engine::Color kRightColor = engine::Color::Hex(0xFF7A1F);
const engine::Color kInk = engine::Color::Hex(0x14142A);
const engine::Color kWinColor = engine::Color::Hex(0x3CCB6E);
const engine::Color kTrapColor = engine::Color::Hex(0xFF3B4E);

// The overlays are painted in the frame's pixels, so world places are converted here first. World
// y grows upward and pixel y downward.
engine::Vec2 ScreenOf(const engine::Camera& camera, engine::Vec2 world) {
    return camera.WorldToScreenPoint({world.x, world.y, 0});
}

/// Draws `text` with an ink rim, its top-left corner at `at` (pixels).
void Label(engine::Raster& frame, engine::Font* font, const std::string& text, engine::Vec2 at, engine::Color color) {
    // Without a font the labels are left out, while lines, dots and boxes are still drawn.
    if (!font) return;
    const engine::Raster glyphs = engine::RenderTextToRaster(*font, text, kLabelSize, color, 0, {2, kInk});
    frame.DrawImage(glyphs, static_cast<int>(at.x), static_cast<int>(at.y));
}

void DrawIndices(engine::Raster& frame, const engine::Camera& camera, engine::Font* font, const RouteProblem& problem) {
    for (size_t i = 0; i < problem.nodes.size(); ++i) {
        const engine::Vec2 at = ScreenOf(camera, problem.nodes[i].position);
        // The number is the node's position in problem.nodes, the same index that a route move's
        // `from` and `to` use. The offset puts the label to the right of the node and above it.
        Label(frame, font, std::to_string(i) + " " + problem.nodes[i].name, at + engine::Vec2{12, -28},
              engine::Color(1, 1, 1, 1));
    }
}

/// One line per move in its hand's colour, a dot where it lands and its step number halfway.
void DrawRoute(engine::Raster& frame, const engine::Camera& camera, engine::Font* font, const RouteProblem& problem,
               const RouteResult& route) {
    for (size_t i = 0; i < route.moves.size(); ++i) {
        const RouteMove& move = route.moves[i];
        const engine::Color color = move.hand == RouteHand::Left ? kLeftColor : kRightColor;
        const engine::Vec2 from = ScreenOf(camera, problem.nodes[move.from].position);
        const engine::Vec2 to = ScreenOf(camera, problem.nodes[move.to].position);
        // The ink line goes first and is 3 pixels wider, which leaves a dark rim of 1.5 pixels on
        // each side of the coloured one.
        frame.DrawLine(from, to, kRouteWidth + 3, engine::Paint::Solid(kInk));
        frame.DrawLine(from, to, kRouteWidth, engine::Paint::Solid(color));
        frame.FillCircle(to, kRouteWidth + 2, engine::Paint::Solid(color));
        Label(frame, font, std::to_string(i + 1), engine::Vec2::Lerp(from, to, 0.5f) + engine::Vec2{-5, -22}, color);
    }
}

/// Where each trap reaches, in translucent red: its trigger as a capsule, and for a blade the whole
/// band it sweeps over its cycle, with the trap's name.
void DrawHazards(engine::Raster& frame, const engine::Camera& camera, engine::Font* font, const RouteProblem& problem) {
    // Pixels per world unit, measured by projecting two points one unit apart; the hazard radius
    // is in world units and the line width in pixels.
    const float unit = engine::Vec2::Distance(ScreenOf(camera, {0, 0}), ScreenOf(camera, {1, 0}));
    for (const RouteHazard& h : problem.hazards) {
        // The band runs from the first sample to the one farthest from it. Samples at x 0, 1, 2, 1
        // give lo at 0 and hi at 2; a trap with a single sample has hi equal to lo and keeps just
        // its own capsule. There must be at least one sample.
        engine::Vec2 lo = h.samples.front(), hi = lo;
        for (engine::Vec2 p : h.samples) {
            if (engine::Vec2::Distance(p, h.samples.front()) > engine::Vec2::Distance(hi, h.samples.front())) hi = p;
        }
        const engine::Vec2 a = ScreenOf(camera, lo - h.halfAxis), b = ScreenOf(camera, hi + h.halfAxis);
        const float width = 2 * h.radius * unit;
        // The stronger colour is drawn 4 pixels wider and first, so 2 pixels of it show as an edge
        // around the fainter body.
        frame.DrawLine(a, b, width + 4, engine::Paint::Solid(kTrapColor.WithAlpha(0.8f)));
        frame.DrawLine(a, b, width, engine::Paint::Solid(kTrapColor.WithAlpha(0.35f)));
        Label(frame, font, h.name, engine::Vec2::Lerp(a, b, 0.5f) + engine::Vec2{-10, -10 - width / 2}, kTrapColor);
    }
}

/// The win boxes of the level being played, as outlines: where the fall must end.
void DrawWinBoxes(engine::Raster& frame, const engine::Camera& camera, engine::Font* font) {
    nlohmann::json dump;
    // A non-empty return is an error text, and then no box is drawn. The dump is of the level in
    // play, not one passed in, so this must run while that level is still loaded.
    if (!DumpCurrentLevel(dump).empty()) return;
    for (const nlohmann::json& box : dump["winBoxes"]) {
        const float x = box["x"], y = box["y"], w = box["w"], h = box["h"];
        // x and y are the box's centre. With centre (0, -4), width 2 and height 1, the corners are
        // (-1, -3.5) and (1, -4.5); the higher world y becomes the top edge on screen.
        const engine::Vec2 topLeft = ScreenOf(camera, {x - w / 2, y + h / 2});
        const engine::Vec2 bottomRight = ScreenOf(camera, {x + w / 2, y - h / 2});
        const engine::Vec2 size = bottomRight - topLeft;
        frame.StrokeRoundRect(topLeft.x, topLeft.y, size.x, size.y, 3, 3, engine::Paint::Solid(kWinColor));
        Label(frame, font, "win", topLeft + engine::Vec2{4, 2}, kWinColor);
    }
}

}  // namespace

// Null when the font cannot be resolved; Label accepts that.
std::shared_ptr<engine::Font> LabelFont() {
    const auto path = engine::Resources::Resolve("Fonts/DejaVuSans-Bold", engine::ResourceKind::Font);
    return path ? engine::Font::Load(path->string()) : nullptr;
}

int RunPreview(int number, const std::string& file, const PreviewOptions& options, std::ostream& out) {
    ToolSessionDef def;
    def.render = true;
    ToolSession session(def);
    engine::Renderer* renderer = session.renderer();
    if (!renderer->ok()) {
        out << "no renderer: the picture cannot be drawn\n";
        return 1;
    }
    std::vector<std::string> errors;
    // Snapshot comes before GetCurrentLevel because it is the call given the level number; the
    // controller is then asked for the level that was loaded.
    engine::Raster frame = session.Snapshot(number, errors);
    Level* level = session.controller().GetCurrentLevel();
    // Tested before the frame, so that a level that fails to load is reported with the loader's
    // own lines rather than as a drawing failure.
    if (!level) {
        for (const std::string& line : errors) out << line << '\n';
        out << LevelFileLabel(number) << ": no picture: the level does not load\n";
        return 1;
    }
    const engine::Camera* camera = engine::Camera::main();
    if (frame.empty() || !camera) {
        out << LevelFileLabel(number) << ": no picture: the frame could not be drawn\n";
        return 1;
    }
    if (options.indices || options.route) {
        const RouteProblem problem = ProblemFromLevel(*level);
        const std::shared_ptr<engine::Font> font = LabelFont();
        // A route needs two different starting nodes, and a negative index means a hand has none.
        // When this does not hold, the route, trap and win box overlays are all skipped without a
        // message, and the picture is still saved.
        if (options.route && problem.leftStart >= 0 && problem.rightStart >= 0 && problem.leftStart != problem.rightStart) {
            const RouteElements elements = ElementsFromLevel(*level, problem);
            const RouteResult route = ShortestRouteOf(session.controller(), *level);
            // Having no route is only reported: the traps, elements and win boxes are still drawn,
            // and the status can still be 0.
            if (!route.found) out << LevelFileLabel(number) << ": no route to draw\n";
            // Later calls paint over earlier ones, so the translucent trap bands go under the
            // elements and the route's lines stay readable on top.
            DrawHazards(frame, *camera, font.get(), problem);
            DrawElements(frame, *camera, problem, elements, [&](const std::string& text, engine::Vec2 at, engine::Color color) {
                Label(frame, font.get(), text, at, color);
            });
            DrawRoute(frame, *camera, font.get(), problem, route);
            DrawWinBoxes(frame, *camera, font.get());
        }
        // Drawn last so that no route line or trap band covers a node's label.
        if (options.indices) DrawIndices(frame, *camera, font.get(), problem);
    }
    std::string error;
    if (!engine::SaveRasterPng(frame, file, &error)) {
        out << "cannot write " << file << ": " << error << '\n';
        return 1;
    }
    out << "wrote " << file << '\n';
    return 0;
}

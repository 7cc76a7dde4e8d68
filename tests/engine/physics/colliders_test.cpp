// Collider shapes: point queries, reshaping edges, attachment to bodies and bad data.
#include "tests/engine/physics/physics_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/case_name.h"

#include <functional>

namespace engine::test {
namespace {

// One row of the table. `make` attaches the collider to an object placed at `at` with uniform
// `scale`; `query` and `expected` are world positions. A row whose two positions are equal
// describes a point inside the shape.
struct ClosestCase {
    const char* name;
    std::function<Collider2D*(Object*)> make;
    Vec2 at;       ///< the collider object's position
    float scale;
    Vec2 query;
    Vec2 expected;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so a row appears
// by its name.
void PrintTo(const ClosestCase& c, std::ostream* os) { testsupport::PrintName(c, os); }

// PhysicsTest already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second copy of that base.
class ClosestPoints : public PhysicsTest, public ::testing::WithParamInterface<ClosestCase> {};

// The edge radius grows the box outward: a half width of 1 with a radius of 0.25 reaches 1.25.
Collider2D* BoxOf(Object* o, Vec2 size, float edge = 0) {
    auto* b = o->AddComponent<BoxCollider2D>();
    b->SetSize(size);
    b->SetEdgeRadius(edge);
    return b;
}

Collider2D* CircleOf(Object* o, float radius) {
    auto* c = o->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    return c;
}

Collider2D* EdgeOf(Object* o, std::initializer_list<Vec2> points, float radius = 0) {
    auto* e = o->AddComponent<EdgeCollider2D>();
    e->SetPoints(std::vector<Vec2>(points));
    e->SetEdgeRadius(radius);
    return e;
}

TEST_P(ClosestPoints, OnTheSurfaceOrThePointItself) {
    const ClosestCase& c = GetParam();
    Object* o = Make("Shape", c.at);
    // Scaled before the collider is made, so the shape is built at its final size.
    o->transform().SetLocalScale({c.scale, c.scale, 1});
    Collider2D* col = c.make(o);
    const Vec2 p = col->ClosestPoint(c.query);
    EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
    // The closest point equals the query only when the query lies in the shape, so the row also
    // tells what OverlapPoint must return. Both sides are values from the table, so exact
    // comparison is sound.
    EXPECT_EQ(col->OverlapPoint(c.query), c.query == c.expected);
}

// In BoxScaled the half width of 1 doubles to 2 and, from a centre at x = 1, the side lies at x =
// 3. In EdgeThick the radius lifts the surface 0.5 above the line. In EdgePolyline the nearest
// point is on the second, vertical segment at x = 4.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosestPoints,
    ::testing::Values(
        ClosestCase{"BoxSide", [](Object* o) { return BoxOf(o, {2, 1}); }, {0, 0}, 1, {3, 0}, {1, 0}},
        ClosestCase{"BoxCorner", [](Object* o) { return BoxOf(o, {2, 1}); }, {0, 0}, 1, {2, 2}, {1, 0.5f}},
        ClosestCase{"BoxInside", [](Object* o) { return BoxOf(o, {2, 1}); }, {0, 0}, 1, {0.5f, 0.2f}, {0.5f, 0.2f}},
        ClosestCase{"BoxScaled", [](Object* o) { return BoxOf(o, {2, 1}); }, {1, 1}, 2, {5, 1}, {3, 1}},
        ClosestCase{"BoxRounded", [](Object* o) { return BoxOf(o, {2, 1}, 0.25f); }, {0, 0}, 1, {3, 0}, {1.25f, 0}},
        ClosestCase{"Circle", [](Object* o) { return CircleOf(o, 1); }, {2, 2}, 1, {5, 2}, {3, 2}},
        ClosestCase{"CircleInside", [](Object* o) { return CircleOf(o, 1); }, {2, 2}, 1, {2.5f, 2}, {2.5f, 2}},
        ClosestCase{"Edge", [](Object* o) { return EdgeOf(o, {{0, 0}, {4, 0}}); }, {0, 0}, 1, {2, 3}, {2, 0}},
        ClosestCase{"EdgeEnd", [](Object* o) { return EdgeOf(o, {{0, 0}, {4, 0}}); }, {0, 0}, 1, {6, 0}, {4, 0}},
        ClosestCase{"EdgeThick", [](Object* o) { return EdgeOf(o, {{0, 0}, {4, 0}}, 0.5f); }, {0, 0}, 1, {2, 3}, {2, 0.5f}},
        ClosestCase{"EdgePolyline", [](Object* o) { return EdgeOf(o, {{0, 0}, {4, 0}, {4, 4}}); }, {0, 0}, 1, {5, 2}, {4, 2}}),
    testsupport::CaseName{});

TEST_F(PhysicsTest, ClosestPointFollowsAMovingBody) {
    Object* o = Make("Hand", {0, 0});
    auto* rb = Body(o, RigidbodyType2D::Kinematic);
    auto* c = Circle(o, 0.5f);
    rb->MovePosition({2, 0});
    Step();
    // The step carries the centre to x = 2, so the side facing the origin is at 2 - 0.5 = 1.5.
    EXPECT_NEAR(c->ClosestPoint({0, 0}).x, 1.5f, 1e-4f);
}

TEST_F(PhysicsTest, EdgeSetPointsMovesTheEdge) {
    Object* arm = Make("Arm", {0, 0});
    auto* edge = arm->AddComponent<EdgeCollider2D>();
    const std::vector<Vec2> low{{-5, -3}, {5, -3}};
    edge->SetPoints(std::vector<Vec2>{{-5, 0}, {5, 0}});
    Object* crate = Make("Crate", {0, 1});
    Body(crate, RigidbodyType2D::Dynamic);
    Box(crate, {1, 1});
    Step(60);
    // The edge is at y = 0 and the crate's half height is 0.5. The rest of the test makes sense
    // only if the crate has landed, hence the assertion.
    ASSERT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
    // Still two points, so the existing edge moves; the three-point call at the end takes the
    // other path.
    edge->SetPoints(low);
    // No step has run since the edge moved, so the crate is still at its old height and the ray
    // down its centre meets it first.
    RaycastHit2D hit = Physics2D::Raycast({0, 5}, {0, -1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, crate->GetComponent<Collider2D>());
    Step(90);
    // The edge at -3 plus the half height of 0.5.
    EXPECT_NEAR(crate->transform().position().y, -2.5f, 0.05f) << "fell onto the lowered edge";
    // At x = 3 the ray clears the crate, which reaches only 0.5 to the side, and goes on to the
    // edge.
    hit = Physics2D::Raycast({3, 5}, {0, -1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, edge);
    EXPECT_NEAR(hit.point.y, -3, 0.02f);
    // A different number of points rebuilds.
    edge->SetPoints(std::vector<Vec2>{{-5, -1}, {0, -1}, {5, -1}});
    EXPECT_NEAR(Physics2D::Raycast({3, 5}, {0, -1}, 20).point.y, -1, 0.02f);
}

TEST_F(PhysicsTest, ARedrawnEdgeWakesASleepingCrateOnlyWhereItMayTouchIt) {
    // An arm redrawn every frame beside a crate at rest must not keep it awake.
    Object* ground = Make("Ground", {0, 0});
    ground->AddComponent<EdgeCollider2D>()->SetPoints(std::vector<Vec2>{{-5, 0}, {5, 0}});
    auto* edge = Make("Arm", {0, 0})->AddComponent<EdgeCollider2D>();
    // Redraws the arm as an upright segment at x, beside the crate whose right side is at x = 0.5.
    // The point count stays at two.
    auto vertical = [&](float x) { edge->SetPoints(std::vector<Vec2>{{x, 0.2f}, {x, 0.8f}}); };
    vertical(0.6f);
    Object* crate = Make("Crate", {0, 0.5f});
    auto* rb = Body(crate, RigidbodyType2D::Dynamic);
    Box(crate, {1, 1});
    // Long enough for the crate to come to rest and fall asleep, which the loop below depends on.
    Step(180);
    ASSERT_FALSE(rb->IsAwake()) << "settled";
    // The nearest of these positions, 0.62, still leaves a gap of 0.12 to the crate.
    for (float x : {0.65f, 0.62f, 0.66f}) {
        vertical(x);
        Step();
    }
    EXPECT_FALSE(rb->IsAwake()) << "the edge never came near enough to touch";
    // Now 0.2 inside the crate's right side, so the redraw has to wake it.
    vertical(0.3f);
    Step();
    EXPECT_TRUE(rb->IsAwake()) << "the edge cut into the crate";
}

TEST_F(PhysicsTest, CollidersFindTheirBodyWhateverTheOrderOfCreation) {
    Object* root = Make("Character", {0, 0});
    Object* part = Make("Leg", {0, -1}, root);
    auto* leg = Box(part, {0.2f, 1});
    // With no body on the object or its parent, the collider stands on its own.
    EXPECT_EQ(leg->attachedRigidbody(), nullptr);
    // Adding a body to the parent also claims colliders that already exist on its children.
    auto* rb = Body(root, RigidbodyType2D::Dynamic);
    EXPECT_EQ(leg->attachedRigidbody(), rb) << "moved onto the body made later";
    // Removes the body at once, so the checks below need no frame. From here on rb must not be
    // dereferenced.
    runtime.scene().DestroyImmediate(rb);
    EXPECT_EQ(leg->attachedRigidbody(), nullptr);
    EXPECT_TRUE(leg->isBuilt()) << "static on its own again";
    EXPECT_TRUE(leg->OverlapPoint({0, -1}));
}

TEST_F(PhysicsTest, BadShapeDataLogsAWarningAndBuildsNothing) {
    // Created before the colliders, so that it is listening when their warnings are logged.
    testsupport::ScopedLogCapture log;
    Object* level = Make("Level", {0, 0});
    Object* o = Make("Trap", {0, 0}, level);
    // A width of 0 fails although the height is valid.
    auto* box = Box(o, {0, 1});
    auto* poly = o->AddComponent<PolygonCollider2D>();
    // All three points lie on the line y = x, so the polygon has no area.
    poly->SetPoints(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}});
    const std::vector<std::string> warnings = log.Warnings();
    EXPECT_FALSE(box->isBuilt());
    EXPECT_FALSE(poly->isBuilt());
    // A lower bound rather than an exact count: only the first and last warnings are compared, and
    // others may come between them.
    ASSERT_GE(warnings.size(), 2u);
    EXPECT_EQ(warnings.front(), "BoxCollider2D on Level/Trap: field \"size\" must be greater than 0 on both axes");
    EXPECT_EQ(warnings.back(), "PolygonCollider2D on Level/Trap: field \"points\" encloses no area");
    // A step must also get through with unbuilt colliders in the scene.
    Step();
}

TEST_F(PhysicsTest, ConcavePolygonCollidesOnlyWhereItIs) {
    Object* o = Make("L", {0, 0});
    auto* poly = o->AddComponent<PolygonCollider2D>();
    // An L with one arm along the bottom and one up the left side, both 1 wide. The point (2, 2)
    // lies within the bounding box but outside both arms, so a shape simplified to its bounds
    // would wrongly contain it.
    poly->SetPoints(std::vector<Vec2>{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 2.5f}));
    EXPECT_TRUE(poly->OverlapPoint({2.5f, 0.5f}));
    EXPECT_FALSE(poly->OverlapPoint({2, 2})) << "inside the notch";
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), poly);
}

TEST_F(PhysicsTest, QueriesHonourTheLayerMask) {
    Object* a = Make("A", {0, 0});
    auto* ca = Circle(a, 1);
    ca->SetLayer(2);
    Object* b = Make("B", {0, -3});
    auto* cb = Box(b, {2, 1});
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f), ca);
    // The mask has one bit per layer; ~(1 << 2) admits every layer except the circle's.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, ~(1 << 2)), nullptr);
    const RaycastHit2D hit = Physics2D::Raycast({0, 5}, {0, -1}, 20, ~(1 << 2));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, cb);
    // The ray passes through the masked circle and hits the top of the box at -3 + 0.5 = -2.5,
    // which is 7.5 below its start at 5.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    // Points upward from above both shapes; a miss converts to false.
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, 1}, 20));
}

}  // namespace
}  // namespace engine::test

/*
 * Destroys, copies and reparents objects in a live scene and checks that nothing is left pointing
 * at the wrong object. Recorder components append their callbacks to a journal as "name.Callback",
 * and comparing that journal shows which callbacks ran and in what order. Handles are read after
 * each step to see whether they went empty or still lead to the right object. The last tests cover
 * world poses and the parent changes a transform tree refuses.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/routine/routine_scheduler.h"
#include "test_components.h"

namespace engine {
namespace {

using testing::Linker;
using testing::Recorder;
using Journal = std::vector<std::string>;
constexpr double kFrame = 1.0 / 60.0;

// Never returns, so only the scheduler can end it. The count goes up once for each resume, which
// makes a routine that outlives its object visible.
Routine Forever(int* resumes) {
    for (;;) {
        co_await NextFrame();
        ++*resumes;
    }
}

TEST(Destroy, EndOfFrameDestroysSubtreeRoutinesAndHandles) {
    // Declared before the runtime so that it is destroyed after it: components still alive at the
    // end may write to the journal while the runtime is torn down.
    Journal j;
    Runtime rt;
    Object* root = rt.scene().CreateObject("root");
    Object* child = rt.scene().CreateObject("child", root);
    auto* rec = child->AddComponent<Recorder>(&j, "c");
    int resumes = 0;
    // The routine belongs to the child while the root is what gets destroyed, so it stops only if
    // destruction reaches the whole subtree.
    const RoutineId id = rt.routines().Start(*child, Forever(&resumes));
    Handle<Object> hRoot = root, hChild = child;
    Handle<Recorder> hRec = rec;
    rt.Frame(kFrame);
    EXPECT_EQ(resumes, 1);

    rt.scene().Destroy(root);
    EXPECT_TRUE(hChild) << "deferred destruction waits for the end of the frame";
    rt.Frame(kFrame);
    EXPECT_FALSE(hRoot);
    EXPECT_FALSE(hChild);
    EXPECT_FALSE(hRec);
    EXPECT_EQ(hRec.Get(), nullptr);
    EXPECT_FALSE(rt.routines().IsRunning(id));
    // Read after the destroying frame, because the routine may still be resumed in that frame
    // before its end.
    const int atDestroy = resumes;
    rt.Frame(kFrame);
    rt.Frame(kFrame);
    EXPECT_EQ(resumes, atDestroy) << "routines of a destroyed object are not resumed";
    EXPECT_EQ(rt.routines().activeCount(), 0u);
    EXPECT_NE(std::find(j.begin(), j.end(), "c.OnDestroy"), j.end());
    EXPECT_EQ(rt.scene().roots().size(), 0u);
}

TEST(Destroy, ImmediateRunsDisableThenDestroyAndFreesAtOnce) {
    Journal j;
    Runtime rt;
    Object* o = rt.scene().CreateObject("o");
    o->AddComponent<Recorder>(&j, "a");
    // Drops the lines from AddComponent so that only the teardown is compared.
    j.clear();
    Handle<Object> h = o;
    rt.scene().DestroyImmediate(o);
    EXPECT_EQ(j, (Journal{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(h);
    EXPECT_EQ(rt.scene().liveComponentCount(), 0u);
}

/// Takes its partner down with it at once, as a torn-down owner may.
class TakesPartnerAlong : public Component {
    ENGINE_COMPONENT(TakesPartnerAlong)
    Handle<Object> partner;
    // Runs while the scene is already destroying this object, so the list of roots changes under
    // whoever is walking it.
    void OnDestroy() override { object().scene()->DestroyImmediate(partner.Get()); }
};

TEST(Destroy, UnloadAllKeepsKeptRootsAndSurvivesRootsDestroyingEachOther) {
    Journal j;
    Runtime rt;
    Object* kept = rt.scene().CreateObject("kept");
    // Keeping a child keeps the root above it, and it is that root which is expected to survive.
    rt.scene().KeepAcrossLoads(rt.scene().CreateObject("keptChild", kept));
    Object* first = rt.scene().CreateObject("first");
    Object* second = rt.scene().CreateObject("second");
    second->AddComponent<Recorder>(&j, "second");
    first->AddComponent<TakesPartnerAlong>()->partner = second;
    // Destroying first takes second along in the middle of the unload; second must then be passed
    // over, so its OnDestroy is counted once.
    rt.scene().UnloadAll();
    ASSERT_EQ(rt.scene().roots().size(), 1u);
    EXPECT_EQ(rt.scene().roots()[0].get(), kept);
    EXPECT_EQ(std::count(j.begin(), j.end(), "second.OnDestroy"), 1);
}

/// Removes itself at once from Awake, as a duplicate of a one-of-a-kind component may.
class GoesAtOnce : public Component {
    ENGINE_COMPONENT(GoesAtOnce)
    void Awake() override { object().scene()->DestroyImmediate(this); }
};

TEST(Destroy, ComponentDestroyingItselfInAwakeLeavesNoDanglingPointerAndSkipsNoSibling) {
    Journal j;
    Runtime rt;
    Object* live = rt.scene().CreateObject("live");
    EXPECT_EQ(live->AddComponent<GoesAtOnce>(), nullptr) << "it is gone by the time AddComponent returns";
    EXPECT_EQ(live->components().size(), 0u);

    Object* waking = rt.scene().CreateObject("waking");
    // While the object is inactive, Awake is held back. Activating it wakes both components in one
    // walk, and the first removes itself during that walk; the journal shows that the sibling
    // after it is still woken.
    waking->SetActive(false);
    waking->AddComponent<GoesAtOnce>();
    waking->AddComponent<Recorder>(&j, "sibling");
    waking->SetActive(true);
    EXPECT_EQ(j, (Journal{"sibling.Awake", "sibling.OnEnable"}));

    auto tpl = Object::CreateDetached("tpl");
    tpl->AddComponent<GoesAtOnce>();
    tpl->AddComponent<Recorder>(&j, "copy");
    // Removes the lines written by the waking object above; the template itself adds none.
    j.clear();
    rt.scene().Instantiate(*tpl);
    EXPECT_EQ(j, (Journal{"copy.Awake", "copy.OnEnable"}));
    // Runs a frame so that a pointer to a removed component left behind in the runtime would be
    // used here.
    rt.Frame(kFrame);
}

TEST(Destroy, SlotReuseDoesNotReviveOldHandles) {
    Runtime rt;
    Handle<Object> old = rt.scene().CreateObject("a");
    rt.scene().DestroyImmediate(old.Get());
    Object* fresh = rt.scene().CreateObject("b");
    // Both handles share an index, so the index alone cannot tell them apart; the old one must
    // still read as empty.
    EXPECT_EQ(old.id().index, fresh->handleId().index) << "the freed slot is reused";
    EXPECT_FALSE(old);
}

TEST(Instantiate, ReferencesInsideTheTemplatePointInsideEachCopy) {
    Journal j;
    Runtime rt;
    Object* outside = rt.scene().CreateObject("outside");
    auto tpl = Object::CreateDetached("Tpl");
    Object* leaf = tpl->CreateChild("Leaf");
    leaf->AddComponent<Recorder>(&j, "leaf");
    auto* link = tpl->AddComponent<Linker>();
    link->target = leaf;
    link->recorder = leaf->GetComponent<Recorder>();
    // One reference to a child, one out of the tree and one to the template's own root, since each
    // has to be handled in a copy.
    link->list = {leaf->handle(), outside->handle(), tpl->handle()};
    link->value = 7;
    EXPECT_TRUE(j.empty()) << "templates get no callbacks";

    // The second round shows that making the first copy did not redirect the template's
    // references.
    for (int copyNo = 0; copyNo < 2; ++copyNo) {
        Object* copy = rt.scene().Instantiate(*tpl, Vec3{3, 4, 0});
        auto* copyLink = copy->GetComponent<Linker>();
        Object* copyLeaf = copy->FindChild("Leaf");
        ASSERT_NE(copyLeaf, nullptr);
        EXPECT_NE(copyLeaf, leaf);
        EXPECT_EQ(copyLink->target.Get(), copyLeaf);
        EXPECT_EQ(copyLink->recorder.Get(), copyLeaf->GetComponent<Recorder>());
        ASSERT_EQ(copyLink->list.size(), 3u);
        EXPECT_EQ(copyLink->list[0].Get(), copyLeaf);
        EXPECT_EQ(copyLink->list[1].Get(), outside) << "references out of the tree stay";
        EXPECT_EQ(copyLink->list[2].Get(), copy);
        EXPECT_EQ(copyLink->value, 7);
        EXPECT_EQ(copy->transform().position(), (Vec3{3, 4, 0}));
        // The leaf has no offset of its own, so it lands where the root was placed.
        EXPECT_EQ(copyLeaf->transform().position(), (Vec3{3, 4, 0}));
    }
    EXPECT_EQ(link->target.Get(), leaf) << "the template is untouched";
    EXPECT_EQ(j, (Journal{"leaf.Awake", "leaf.OnEnable", "leaf.Awake", "leaf.OnEnable"}));
}

TEST(Transform, WorldPoseComposesThroughParents) {
    Runtime rt;
    Object* a = rt.scene().CreateObject("a");
    Object* b = rt.scene().CreateObject("b", a);
    a->transform().SetLocalPosition({1, 0, 0});
    a->transform().SetLocalRotation(90);
    a->transform().SetLocalScale({2, 2, 1});
    b->transform().SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then the parent's position: (1,0,0) doubles to (2,0,0),
    // turns by 90 degrees to (0,2,0) and moves by (1,0,0) to (1,2,0).
    const Vec3 p = b->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    // Sets a world position, so the local one is worked back through the parent's rotation and
    // scale.
    b->transform().SetPosition({5, 5, 0});
    EXPECT_NEAR(b->transform().position().x, 5, 1e-5);
    EXPECT_NEAR(b->transform().position().y, 5, 1e-5);
    b->SetParent(nullptr);
    EXPECT_NEAR(b->transform().localPosition().x, 5, 1e-5) << "reparenting keeps the world pose";
    EXPECT_NEAR(b->transform().lossyScale().x, 2, 1e-5);
}

TEST(Transform, SetParentRefusesMovesWithoutARootListOrAcrossScenes) {
    Runtime rt;
    auto tpl = Object::CreateDetached("tpl");
    Object* part = tpl->CreateChild("part");
    Object* inScene = rt.scene().CreateObject("inScene");
    // A detached tree has no list of roots that could take the part, so it stays where it is.
    part->SetParent(nullptr);
    // The next three calls would each join the detached tree and the scene, in either direction;
    // all are refused and leave both trees as they were.
    tpl->SetParent(inScene);
    inScene->SetParent(part);
    part->SetParent(inScene);
    EXPECT_EQ(part->parent(), tpl.get());
    EXPECT_EQ(tpl->parent(), nullptr);
    EXPECT_EQ(inScene->parent(), nullptr);
    ASSERT_EQ(tpl->childCount(), 1u);
    EXPECT_EQ(inScene->childCount(), 0u);
    EXPECT_EQ(rt.scene().roots().size(), 1u);
}

}  // namespace
}  // namespace engine

/*
 * Turns the keys of a skeleton animation into changes on live objects. Bind must come first: it
 * looks up the objects and stores their setup values, in the order of the data's bones, so that a
 * timeline's bone number can index bones_ directly. Apply then combines sampled keys with those
 * stored values, not with the current ones, so repeated calls do not add up. ResetToSetup undoes
 * what the keys changed. While nothing is bound, bones_ is empty and both calls do nothing.
 */
#include "engine/anim/skeleton_pose.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

void SkeletonPose::Bind(Object& root, const SkeletonData& data, std::string_view owner) {
    Unbind();
    const auto error = [&](const std::string& what) {
        Log::Error(std::string(owner) + ": " + data.file + ": " + what);
    };
    // Sized up front so that a missing bone still occupies its slot; skipping it would shift the
    // later bones away from the numbers the timelines use.
    bones_.resize(data.bones.size());
    for (size_t i = 0; i < data.bones.size(); ++i) {
        const BoneData& d = data.bones[i];
        Object* o = d.path == "." ? &root : root.FindChild(d.path);
        if (!o) {
            error("bone \"" + d.path + "\" is not an object under " + root.name());
            continue;
        }
        Bone& b = bones_[i];
        b.object = o;
        b.channels = d.channels;
        const Transform& t = o->transform();
        b.setupPosition = t.localPosition();
        b.setupRotation = t.localRotation();
        b.setupScale = t.localScale();
        b.picture.Bind(*o);
        // These mismatches are only reported. The bone stays bound, and its other channels still
        // animate.
        if ((d.channels & kBoneColor) && !b.picture.hasColor()) {
            error("bone \"" + d.path + "\" has colour keys but nothing to tint");
        }
        if ((d.channels & kBoneSprite) && !b.picture.hasSprite()) {
            error("bone \"" + d.path + "\" has sprite keys but no sprite renderer");
        }
        b.setupColor = b.picture.GetColor();
        b.setupSprite = b.picture.GetSprite();
        for (const auto& child : o->children()) {
            b.children.emplace_back(child.get());
            b.setupShown.push_back(child->activeSelf() ? 1 : 0);
        }
        for (const std::string& name : d.attachments) {
            // The first child with the name wins. A missing one still pushes -1 to hold its place:
            // attachments "A", "B" over a lone child "B" give {-1, 0}.
            int found = -1;
            for (size_t c = 0; c < o->childCount(); ++c) {
                if (o->child(c)->name() == name) {
                    found = static_cast<int>(c);
                    break;
                }
            }
            if (found < 0) error("attachment \"" + name + "\" is not a child of bone \"" + d.path + "\"");
            b.attachmentChild.push_back(found);
        }
    }
    sprites_.reserve(data.sprites.size());
    for (const std::string& name : data.sprites) {
        // A name that is not found leaves a null entry, which keeps later sprite indices valid.
        sprites_.push_back(SpriteBinding::FindSprite(name));
        if (!sprites_.back()) error("no sprite named \"" + name + "\"");
    }
}

void SkeletonPose::Unbind() {
    bones_.clear();
    sprites_.clear();
}

void SkeletonPose::ResetToSetup() {
    for (Bone& b : bones_) {
        Object* o = b.object.Get();
        if (!o) continue;
        Transform& t = o->transform();
        if (b.channels & kBoneTranslate) t.SetLocalPosition(b.setupPosition);
        if (b.channels & kBoneRotate) t.SetLocalRotation(b.setupRotation);
        if (b.channels & kBoneScale) t.SetLocalScale(b.setupScale);
        if (b.channels & kBoneColor) b.picture.SetColor(b.setupColor);
        if (b.channels & kBoneSprite) {
            b.picture.SetSprite(b.setupSprite);
            // Forgets the last applied index along with the picture. If sprite 2 was showing and
            // the next Apply samples 2 again, a kept index would compare equal and the setup
            // sprite would stay.
            b.shownSprite = kUnknown;
        }
        if (b.channels & kBoneAttachment) {
            for (size_t c = 0; c < b.children.size(); ++c) {
                if (Object* child = b.children[c].Get()) child->SetActive(b.setupShown[c] != 0);
            }
            b.shownAttachment = kUnknown;
        }
    }
}

// Shows one child of the bone and hides its siblings. With attachmentChild {0, 3}, attachment 1
// shows child 3 alone; a negative attachment or a missing child gives -1, which matches no child
// and hides them all. As kUnknown is -2, a first key of -1 still gets past the early return.
void SkeletonPose::ShowAttachment(Bone& b, int attachment) {
    if (b.shownAttachment == attachment) return;
    b.shownAttachment = attachment;
    const int shown = attachment >= 0 ? b.attachmentChild[attachment] : -1;
    for (size_t c = 0; c < b.children.size(); ++c) {
        if (Object* child = b.children[c].Get()) child->SetActive(static_cast<int>(c) == shown);
    }
}

void SkeletonPose::Apply(const SkeletonAnimationData& animation, float time) {
    for (const BoneTimeline& tl : animation.timelines) {
        if (tl.bone < 0 || static_cast<size_t>(tl.bone) >= bones_.size()) continue;
        Bone& b = bones_[tl.bone];
        Object* o = b.object.Get();
        if (!o) continue;
        Transform& t = o->transform();
        if (!tl.translate.empty()) {
            // Translate keys are offsets from the setup position: setup x 3 with key 0.5 gives 3.5
            // on every call. The setup z is kept, since keys carry only x and y.
            const Vec2 d = tl.translate.Sample(time);
            t.SetLocalPosition({b.setupPosition.x + d.x, b.setupPosition.y + d.y, b.setupPosition.z});
        }
        if (!tl.rotate.empty()) t.SetLocalRotation(b.setupRotation + tl.rotate.Sample(time));
        if (!tl.scale.empty()) {
            // Scale keys are factors, so setup 2 with key 1.5 gives 3.
            const Vec2 s = tl.scale.Sample(time);
            t.SetLocalScale({b.setupScale.x * s.x, b.setupScale.y * s.y, b.setupScale.z});
        }
        // Colour keys replace the setup colour instead of combining with it.
        if (!tl.color.empty()) b.picture.SetColor(tl.color.Sample(time));
        if (!tl.sprite.empty()) {
            const int s = tl.sprite.Sample(time);
            if (s != b.shownSprite) {
                b.shownSprite = s;
                // A negative index means no picture; others index sprites_, where a missing sprite
                // is null too.
                b.picture.SetSprite(s >= 0 ? sprites_[s] : nullptr);
            }
        }
        if (!tl.attachment.empty()) ShowAttachment(b, tl.attachment.Sample(time));
    }
}

}  // namespace engine

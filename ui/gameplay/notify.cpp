/*
 * Plays one toast at a time as a tween sequence on the container. Awake records the resting height
 * and the opacity group, so it has to run before the first Show. Show claims isShow, places the
 * container and starts the sequence, whose completion hides the container, runs the callback and
 * frees isShow again.
 */
#include "ui/gameplay/notify.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

void Notify::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "container", container);
    engine::Field(v, "txtNotify", txtNotify);
    engine::Field(v, "defaultDuration", defaultDuration);
    engine::Field(v, "deltaMove", deltaMove);
    engine::Field(v, "ease", ease);
}

void Notify::Awake() {
    if (engine::Object* c = container.Get()) {
        initYPosition = c->transform().localPosition().y;
        _canvasGroup = c->GetComponent<engine::CanvasGroup>();
    }
}

void Notify::Show(const std::string& mess, Action callback) { Show(mess, defaultDuration, std::move(callback)); }

void Notify::Show(const std::string& mess, float time, Action callback) {
    if (isShow) return;
    engine::Object* c = container.Get();
    if (!c) return;
    isShow = true;
    object().SetActive(true);
    c->SetActive(true);
    if (engine::Text* t = txtNotify.Get()) t->SetText(mess);

    engine::Vec3 p = c->transform().localPosition();
    // Start and end are both measured from the recorded height, not from where the last toast
    // stopped, so repeated toasts don't drift upwards. With deltaMove 200 it starts 100 below and
    // ends 200 above, a rise of 300.
    p.y = initYPosition - deltaMove * 0.5f;
    c->transform().SetLocalPosition(p);
    p.y = initYPosition + deltaMove;

    engine::Handle<Notify> self(this);
    auto& tweens = engine::Tweens();
    engine::SequenceHandle seq = tweens.Sequence();
    seq.Append(tweens.MoveLocal(*c, p, time).SetEase(ease));
    seq.Join(tweens.Value([] { return 1.0f; },
                          [self](float a) {
                              if (engine::CanvasGroup* g = self ? self->_canvasGroup.Get() : nullptr) g->alpha = a;
                          },
                          0.0f, time * 0.5f)
                 .SetDelay(time * 0.5f));
    seq.OnComplete([self, callback = std::move(callback)] {
        Notify* n = self.Get();
        if (!n) return;
        if (engine::Object* box = n->container.Get()) box->SetActive(false);
        if (callback) callback();
        // Cleared after the callback, so a Show made from inside the callback is still dropped.
        n->isShow = false;
        // The fade left alpha at 0, and the next toast has to be visible before its own fade
        // begins.
        if (engine::CanvasGroup* g = n->_canvasGroup.Get()) g->alpha = 1;
    });
}

void Notify::Hide() { object().SetActive(false); }

// A headless runtime with a 1080 × 1920 canvas, the pointer and the UI input, and helpers that build
// UI elements and press the pointer, shared by the UI tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "engine/render/screen.h"

namespace engine::testing {

class UITest : public ::testing::Test {
protected:
    UITest() {
        input = &runtime.AddSystem(std::make_unique<Input>());
        uiInput = &runtime.AddSystem(std::make_unique<UIInput>());
        SetScreen(1080, 1920);
        canvas = MakeCanvas("Canvas");
    }
    ~UITest() override { Screen::Reset(); }

    static void SetScreen(int w, int h) { Screen::SetSize(w, h); }

    Canvas* MakeCanvas(std::string name, int sortingOrder = 0) {
        Canvas* c = runtime.scene().CreateObject(std::move(name))->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }

    /// An element pinned by anchor and pivot `at` of `parent` (the main canvas when null), with a
    /// plain Image.
    Image* Box(std::string name, Object* parent, Vec2 at, Vec2 position, Vec2 size, Color color = {1, 1, 1, 1}) {
        Object* o = runtime.scene().CreateObject(std::move(name), parent ? parent : &canvas->object());
        o->AddComponent<RectTransform>()->Pin(at, position, size);
        Image* image = o->AddComponent<Image>();
        image->color = color;
        return image;
    }
    /// A Box with a Button counting its clicks in `clicks`.
    Button* MakeButton(std::string name, Object* parent, Vec2 position, Vec2 size, int* clicks = nullptr) {
        Image* image = Box(std::move(name), parent, {0.5f, 0.5f}, position, size);
        Button* b = image->object().AddComponent<Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    /// A plain group object stretched over `parent`.
    CanvasGroup* Group(std::string name, Object* parent = nullptr) {
        Object* o = runtime.scene().CreateObject(std::move(name), parent ? parent : &canvas->object());
        o->AddComponent<RectTransform>()->Stretch();
        return o->AddComponent<CanvasGroup>();
    }

    static Vec2 Centre(const Component& c) { return RectTransform::Of(c.object())->GetScreenRect().center(); }
    static UIRect ScreenRect(const Component& c) { return RectTransform::Of(c.object())->GetScreenRect(); }

    void Frame() { runtime.Frame(1.0 / 60.0); }
    void Down(Vec2 p) { Send(PointerEventType::Down, p); }
    void Move(Vec2 p) { Send(PointerEventType::Move, p); }
    void Up(Vec2 p) { Send(PointerEventType::Up, p); }
    /// Queues one pointer event and runs the frame that applies it.
    void Send(PointerEventType type, Vec2 p) {
        Input::QueueEvent({type, p});
        Frame();
    }

    Runtime runtime;
    Input* input = nullptr;
    UIInput* uiInput = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::testing

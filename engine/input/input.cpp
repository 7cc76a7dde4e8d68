#include "engine/input/input.h"

namespace engine {

Input::Input() {
    queue_.reserve(64);
    current_ = this;
}

Input::~Input() {
    if (current_ == this) current_ = nullptr;
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && current_ && current_->down_; }
bool Input::GetMouseButton(int button) { return button == 0 && current_ && current_->held_; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && current_ && current_->up_; }
Vec2 Input::mousePosition() { return current_ ? current_->position_ : Vec2{}; }
int Input::touchCount() { return current_ ? current_->touches_ : 0; }

void Input::QueueEvent(const PointerEvent& event) {
    if (current_) current_->queue_.push_back(event);
}

void Input::BeginFrame() {
    down_ = false;
    up_ = false;
    size_t applied = 0;
    for (; applied < queue_.size(); ++applied) {
        const PointerEvent& e = queue_[applied];
        const bool press = e.type == PointerEventType::Down && !held_;
        const bool release = e.type == PointerEventType::Up && held_;
        if ((press || release) && (down_ || up_)) break;  // one change a frame; the rest waits
        if (press) down_ = held_ = true;
        if (release) {
            up_ = true;
            held_ = false;
        }
        position_ = e.position;
        touches_ = e.touches;
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
}

}  // namespace engine

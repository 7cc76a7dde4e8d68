// Binds an SDK event to a member function of a component, through a weak handle: an event raised
// after the component is gone reaches nobody.
#pragma once

#include "engine/core/handle.h"

namespace QuillorySDK {

template <class C, class Method>
auto Bind(C* component, Method method) {
    engine::Handle<C> self(component);
    return [self, method](const auto&... args) {
        if (C* c = self.Get()) (c->*method)(args...);
    };
}

}  // namespace QuillorySDK

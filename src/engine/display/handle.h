#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

namespace duskhold {

/// A weak reference to a display object; the object's group owns it. The handle turns false the moment the object is
/// removed, but can still be followed until the current event is over, so a handler may remove what it works on.
/// Following it later throws: it never dangles.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(const std::shared_ptr<T>& object) : object_(object) {}

    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : object_(other.object_) {}

    /// The object, or null once it is removed.
    T* get() const {
        const auto object = object_.lock();
        return object && !object->removed() ? object.get() : nullptr;
    }

    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const {
        if (const auto object = object_.lock())
            return object.get();
        throw std::logic_error("a display object was used after its removal");
    }
    T& operator*() const { return *operator->(); }

    /// Removes the object, if it is still there.
    void remove() const {
        if (T* object = get())
            object->remove();
    }

    /// The same object as a more special type; empty when it is not one.
    template <class Derived>
    Handle<Derived> as() const {
        return std::dynamic_pointer_cast<Derived>(object_.lock());
    }

    template <class Other>
    bool operator==(const Handle<Other>& other) const {
        return !object_.owner_before(other.object_) && !other.object_.owner_before(object_);
    }

private:
    template <class>
    friend class Handle;

    std::weak_ptr<T> object_;
};

/// A handle that removes its object when it is destroyed or given another: for what a screen or module puts outside
/// its own group, and for anything that is replaced by a new version of itself.
template <class T>
class Owned : public Handle<T> {
public:
    Owned() = default;
    template <std::derived_from<T> Derived>
    Owned(const Handle<Derived>& handle) : Handle<T>(handle) {}
    Owned(Owned&& other) noexcept : Handle<T>(std::exchange<Handle<T>>(other, {})) {}
    ~Owned() { this->remove(); }

    Owned& operator=(Owned other) noexcept {
        std::swap<Handle<T>>(*this, other);
        return *this;
    }
};

} // namespace duskhold

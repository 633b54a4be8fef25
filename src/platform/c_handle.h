#pragma once

#include <memory>

namespace duskhold::platform {

template <auto release>
struct CallOnRelease {
    void operator()(auto* handle) const { release(handle); }
};

/// Owns something that a C library made, and hands it back to the library's `release` function.
template <class T, auto release>
using CHandle = std::unique_ptr<T, CallOnRelease<release>>;

} // namespace duskhold::platform

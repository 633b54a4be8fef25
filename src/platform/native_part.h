#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace duskhold::platform {

/// The one platform whose app comes with a native part.
inline constexpr std::string_view windowsPhone = "WinPhone";

struct NativeEvent {
    std::string name;
    std::map<std::string, std::string> fields;
};

/// The half of the app that is written for one platform, and does there what the game cannot do itself. The two halves
/// talk in named events.
class NativePart {
public:
    virtual ~NativePart() = default;

    /// Returns the native part's immediate answer, if the event has one.
    virtual std::string dispatch(const NativeEvent& event) = 0;

    /// Calls the listener, on the event thread, for the next event of that name from the native part.
    virtual void listenOnce(const std::string& name, std::function<void(const NativeEvent&)> listener) = 0;
};

} // namespace duskhold::platform

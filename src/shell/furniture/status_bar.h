#pragma once

#include "engine/display/group.h"

#include <array>

namespace duskhold {

class Text;
struct SessionRecord;

/// The survivor's health, psyche, supplies and day along the top edge of the screen.
class StatusBar : public Group {
public:
    static constexpr double height = 65;

    StatusBar(Engine& engine, const SessionRecord& session);

    /// The bar shows the session as it was when this was last called.
    void refresh(const SessionRecord& session);

private:
    std::array<Handle<Text>, 4> texts_;
};

} // namespace duskhold

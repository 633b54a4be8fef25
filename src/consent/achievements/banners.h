#pragma once

#include "engine/display/group.h"

#include <deque>

namespace duskhold {

/// Notices that slide in at the top of the screen, one after another, and take no touches.
class Banners {
public:
    struct Notice {
        std::string iconFile;
        std::string heading;
        std::string title;
    };

    explicit Banners(Engine& engine) : engine_(engine) {}

    void show(Notice notice);

private:
    void showNext();

    Engine& engine_;
    std::deque<Notice> waiting_;
    Owned<Group> banner_;
};

} // namespace duskhold

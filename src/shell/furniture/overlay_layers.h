#pragma once

namespace duskhold {

/// The layers of the engine's overlay, back to front. Notices, alerts and banners come and go in the lowest; the radio
/// stays above whatever comes after it, and the developer console above everything.
namespace overlayLayer {
constexpr int notices = 0;
constexpr int radio = 1;
constexpr int console = 2;
} // namespace overlayLayer

} // namespace duskhold

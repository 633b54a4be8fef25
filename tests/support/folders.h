#pragma once

#include <filesystem>

namespace duskhold {

/// The checkout the tests were built from.
std::filesystem::path sourceFolder();

/// The pictures, sounds and data that ship with the game.
std::filesystem::path shippedAssets();

/// A new, empty folder that is removed, with all it holds, when the test ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace duskhold

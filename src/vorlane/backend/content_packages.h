#pragma once

#include "base/log.h"
#include "engine/time/scope.h"
#include "vorlane/backend/backend_settings.h"
#include "vorlane/backend/device.h"
#include "vorlane/backend/zidudare_info.h"

namespace duskhold::platform {
class Http;
}

namespace duskhold::vorlane {

/// Fetches the backend's content packages: zips that hold a folder, named by the package's id, with an "index.xml" and
/// its pictures. They land beside the saves, so nothing is unpacked before its key has been proved, and nothing is
/// ever written or removed outside the package's own folder.
class ContentPackages {
public:
    using Success = std::function<void(const std::string& result)>;
    using Failure = std::function<void(std::string_view message, const std::string& id)>;

    /// The folder is chosen here, for the whole run.
    ContentPackages(const BackendSettings& settings, const ZidudareInfo& info, const Device& device,
                    platform::Http& http, Clock& clock, Log log);

    const std::filesystem::path& getFileDirectory() const { return fileDirectory_; }

    /// Downloads, proves and unpacks a package; success gets its id. A failure leaves neither zip nor folder.
    void getNewsOrCarouselContents(const std::string& id, const std::string& dataKey, Success success, Failure failure);

    /// Only downloads the package; success gets its data key, and the zip stays.
    void fetchDataKey(const std::string& id, Success success, Failure failure);

    /// Unpacks and validates a downloaded package, or "defaultcarousel" from the game's own resources.
    void uncompressLocalContent(const std::string& id, Success success, Failure failure);

    /// The index reads as XML, and every picture it names is in the package's folder.
    bool validateNewsOrCarouselContents(const std::string& id) const;

    void deleteZipFileOnly(const std::string& id) const;
    void deleteZipAndContents(const std::string& id) const;

private:
    using Unpacked = std::function<void(bool succeeded)>;

    std::filesystem::path zipOf(const std::string& id) const;
    Failure cleaningUp(Failure failure) const;
    void unzip(const std::string& id, Unpacked done);
    void unzipNatively(const std::string& id, Unpacked done);

    const BackendSettings& settings_;
    const Device& device_;
    platform::Http& http_;
    Log log_;
    std::filesystem::path fileDirectory_;
    std::filesystem::path defaultCarouselFileLocation_;
    Scope timers_;
};

} // namespace duskhold::vorlane

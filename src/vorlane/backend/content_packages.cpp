/*
 * Downloads zipped packages, compares their key with the expected one, unpacks them and checks the
 * result. fetchDataKey stores the zip and computes its key in the background;
 * getNewsOrCarouselContents compares that key and hands over to uncompressLocalContent, which
 * unzips by one of two routes and validates the folder. Each step reports through callbacks, and
 * failures after the id check pass through cleaningUp, which removes the files first. Ids are
 * checked before they become part of an address or a path.
 */
#include "vorlane/backend/content_packages.h"

#include "base/number.h"
#include "base/path.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/zip.h"
#include "vorlane/backend/server_config.h"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace duskhold::vorlane {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view defaultCarousel = "defaultcarousel";
constexpr std::size_t maxDownloadBytes = 16 * 1024 * 1024;
constexpr auto downloadTimeout = 120s;
constexpr Millis zipRemovalDelay = 100ms;

constexpr std::string_view txtBadPath = "I cannot open the zip file - path failed.";
constexpr std::string_view txtNoFile = "I cannot open the zip file - file OPEN failed.";
constexpr std::string_view txtBadKey = "invalid data key provided.";
constexpr std::string_view txtUnzipFailed = "Unzip failed.";
constexpr std::string_view txtBadContent = "the file was unzippped but the content was invalid.";

} // namespace

// The market and the legacy flag are read here and info is not kept, so a later change to either
// moves no folder.
ContentPackages::ContentPackages(const BackendSettings& settings, const ZidudareInfo& info, const Device& device,
                                 platform::Http& http, Clock& clock, Log log)
    : settings_(settings), device_(device), http_(http), log_(std::move(log)),
      fileDirectory_(info.MARKET == Market::Apple ? device.caches : device.documents),
      defaultCarouselFileLocation_(device.resources / (info.RUN_LEGACY_COMPATIBLE ? "carousel" : "vorlaneflexibles") /
                                   "defaultcarousel.zip"),
      timers_(clock) {}

void ContentPackages::getNewsOrCarouselContents(const std::string& id, const std::string& dataKey, Success success,
                                                Failure failure) {
    // The start time is captured as this function object is made, before the download begins, so
    // the logged time covers the whole fetch.
    const auto proveAndUnpack = [=, this, start = timers_.now()](const std::string& keyOfFile) {
        if (!isValidDataFileKey(keyOfFile, dataKey))
            return cleaningUp(failure)(txtBadKey, id);
        log_(fmt::format("ZIDUDARE: It took approx {} seconds to download {}", numberText((timers_.now() - start) / 1s),
                         id));
        uncompressLocalContent(id, success, failure);
    };
    // The failure is passed on unwrapped because fetchDataKey adds the clean-up itself, as
    // uncompressLocalContent does. Only the key mismatch above has to wrap it.
    fetchDataKey(id, proveAndUnpack, failure);
}

void ContentPackages::fetchDataKey(const std::string& id, Success success, Failure failure) {
    // The id goes into both the address and the file name. Nothing has been written yet, so the
    // failure is called without a clean-up.
    if (!isPackageId(id))
        return failure(txtBadPath, id);
    log_(fmt::format("ZIDUDARE: Downloading {} from server...", id));

    const auto finish = timers_.guard(
        [=, this, fail = cleaningUp(failure)](bool stored, const std::string& key, const std::string& keyFailure) {
            if (!keyFailure.empty())
                log_(keyFailure);
            // The outcome depends on whether the zip was stored. A problem with the key is only
            // logged, and the key goes to success as it is.
            stored ? success(key) : fail(txtNoFile, id);
        });
    const auto storeAndDigest = [=, this](platform::HttpResponse reply) {
        // Writing and digesting a large file would hold up the event thread. The path and the
        // recipe are copied into the job, so the worker reads no member of this object.
        http_.background().run([=, zip = zipOf(id), recipe = settings_.dataKey](std::stop_token) {
            std::error_code error;
            fs::create_directories(zip.parent_path(), error);
            // writeFile answers with an error, so its negation means stored. The order of the
            // tests keeps an error reply from being written to disk as a zip.
            const bool stored = !error && !reply.isError && !platform::writeFile(zip, reply.response);
            // The log belongs to the event thread: a failure is told there.
            std::string keyFailure;
            const std::string key =
                generateDataKey(reply.response, recipe, [&](std::string_view line) { keyFailure = line; });
            // The worker does not call finish but returns a function that does, which carries the
            // results back to the event thread.
            return [=] { finish(stored, key, keyFailure); };
        });
    };
    // The size limit is 16 * 1024 * 1024 = 16,777,216 bytes.
    http_.send({.address = fmt::format("{}zippackages/{}.zip", settings_.ZIDUDARE_LOCATION, id),
                .timeout = downloadTimeout,
                .maxReplyBytes = maxDownloadBytes},
               timers_.guard(storeAndDigest));
}

void ContentPackages::uncompressLocalContent(const std::string& id, Success success, Failure failure) {
    if (!isPackageId(id))
        return failure(txtBadPath, id);

    // Both unzip routes end here. Success is told only after the index and its pictures have been
    // checked.
    const auto validate = timers_.guard([=, this, fail = cleaningUp(failure)](bool unzipped) {
        if (!unzipped)
            return fail(txtUnzipFailed, id);
        if (!validateNewsOrCarouselContents(id))
            return fail(txtBadContent, id);
        success(id);
        // Only the zip goes, and only after success has been called. For the default carousel this
        // means a copy in the file directory, never the one in the resources.
        timers_.after(zipRemovalDelay, [=, this] { deleteZipFileOnly(id); });
    });
    if (device_.isCurrentlyRunningOnWindowsPhoneDEVICE())
        unzipNatively(id, validate);
    else
        unzip(id, validate);
}

void ContentPackages::unzip(const std::string& id, Unpacked done) {
    // The default carousel is read straight from the game's resources, any other package from its
    // downloaded zip. The request is held by value, as the job outlives this call.
    const platform::UnzipRequest request{id == defaultCarousel ? defaultCarouselFileLocation_ : zipOf(id), id,
                                         fileDirectory_};
    http_.background().run(
        [=](std::stop_token stop) { return [=, succeeded = platform::unzip(request, stop)] { done(succeeded); }; });
}

void ContentPackages::unzipNatively(const std::string& id, Unpacked done) {
    std::error_code reportedByTheNativePart;
    // The native part is given a bare file name, so the bundled zip must first be copied into the
    // file directory. A failed copy is not handled here, and the outcome is taken from the
    // completion event.
    if (id == defaultCarousel)
        fs::copy_file(defaultCarouselFileLocation_, zipOf(id), fs::copy_options::overwrite_existing,
                      reportedByTheNativePart);

    // The id in the event name keeps the answers for different packages apart. The listener is
    // registered before the dispatch, so that even an immediate answer is heard.
    const std::string completion = "unZipProgressEvent" + id;
    device_.nativePart->listenOnce(completion,
                                   [=](platform::NativeEvent event) { done(event.fields["progress"] != "error"); });
    device_.nativePart->dispatch(
        {"Native_UnZipfile", {{"zipFile", zipOf(id).filename()}, {"onCompletedEvent", completion}}});
}

bool ContentPackages::validateNewsOrCarouselContents(const std::string& id) const {
    const fs::path folder = fileDirectory_ / id;
    pugi::xml_document index;
    if (!isPackageId(id) || !index.load_file((folder / "index.xml").c_str()))
        return false;
    std::error_code ignored;
    // Looks at the "img" children of each entry directly under the root. An index with no pictures
    // passes, but a picture with no text fails, since its path is then the folder and not a file.
    // The path is checked before the disk is asked about it.
    for (const pugi::xml_node entry : index.document_element())
        for (const pugi::xml_node picture : entry.children("img"))
            if (const char* path = picture.child_value();
                !staysInsideFolder(path) || !fs::is_regular_file(folder / path, ignored))
                return false;
    return true;
}

void ContentPackages::deleteZipFileOnly(const std::string& id) const {
    if (isPackageId(id))
        std::ignore = platform::removeFile(zipOf(id));
}

void ContentPackages::deleteZipAndContents(const std::string& id) const {
    // The id names the folder to be removed with everything in it, so it must be checked before it
    // is joined to the path.
    if (!isPackageId(id))
        return;
    deleteZipFileOnly(id);
    std::error_code ignored;
    if (device_.isCurrentlyRunningOnWindowsPhoneDEVICE())
        device_.nativePart->dispatch({"Native_DeleteFolder", {{"folder", id}}});
    else
        fs::remove_all(fileDirectory_ / id, ignored);
}

fs::path ContentPackages::zipOf(const std::string& id) const {
    // Id "abc" gives "server_abc.zip", while the default carousel gives "defaultcarousel.zip".
    return fileDirectory_ / fmt::format("{}{}.zip", id == defaultCarousel ? "" : "server_", id);
}

ContentPackages::Failure ContentPackages::cleaningUp(Failure failure) const {
    return [=, this](std::string_view message, const std::string& id) {
        // Deleting comes before reporting, so a handler that starts the same download again does
        // not lose its new files.
        deleteZipAndContents(id);
        failure(message, id);
    };
}

} // namespace duskhold::vorlane

// The input is a content package that has passed its key: either a zip or, since no fuzzer gets a checksum right, a
// list of files to make one of. Form feeds part the files, and the first line of each is its name.

#include "base/text.h"
#include "fuzz/fuzz.h"
#include "platform/files.h"
#include "platform/http.h"
#include "support/folders.h"
#include "support/zip_maker.h"
#include "vorlane/backend/content_packages.h"

#include <thread>

namespace duskhold {
namespace {

using Names = std::vector<std::string>;

std::string zipOf(const std::string& input) {
    if (input.starts_with("PK"))
        return input;
    std::vector<ZipEntry> entries;
    for (const std::string& file : split(input, "\f"))
        if (const std::size_t end = file.find('\n'); end != file.npos)
            entries.push_back({file.substr(0, end), file.substr(end + 1)});
    return zipped(entries);
}

} // namespace

void fuzz(const std::string& input) {
    const TemporaryFolder outside;
    const vorlane::Device device{.documents = outside / "documents"};
    std::filesystem::create_directory(device.documents);
    require(!platform::writeFile(device.documents / "server_news.zip", zipOf(input)), "the zip can be written");

    const vorlane::BackendSettings settings;
    Clock clock;
    platform::Http http([] {});
    vorlane::ContentPackages packages(settings, {}, device, http, clock, [](std::string_view) {});
    std::optional<Names> expected;
    packages.uncompressLocalContent(
        "news",
        [&](const auto&) {
            expected = Names{"news", "server_news.zip"};
        },
        [&](auto, const auto&) { expected = Names{}; });
    for (; !expected; std::this_thread::yield())
        http.poll();

    require(platform::listFolder(device.documents) == expected, "a package leaves its own folder or nothing");
    require(platform::listFolder(outside.path()) == Names{"documents"}, "nothing is written outside");
}

} // namespace duskhold

#include "shell/storage/loadsave.h"

#include "platform/files.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace duskhold {

namespace {

constexpr std::string_view txtSaveFailed = "saveTable: !ERROR!: Could not open save file for writing.";
constexpr std::string_view txtDeleteFailed = "deleteTable: !ERROR!: Could not remove save file.";

constexpr std::string_view txtNotAFile = "it is not an ordinary file";
constexpr std::string_view txtTooLarge = "it is far larger than any save";

/// The first copy keeps the name that copies have always had; later ones are numbered from 2.
constexpr std::string_view damagedSuffix = ".damaged";
constexpr int mostCopies = 9999;

std::string copyName(std::string_view fileName, int copy) {
    return copy == 1 ? fmt::format("{}{}", fileName, damagedSuffix)
                     : fmt::format("{}{}-{}", fileName, damagedSuffix, copy);
}

std::optional<int> copyNumber(std::string_view fileName, std::string_view name) {
    const std::string first = copyName(fileName, 1);
    if (!name.starts_with(first))
        return std::nullopt;
    const std::string_view rest = name.substr(first.size());
    if (rest.empty())
        return 1;
    int copy = 0;
    const auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), copy);
    if (rest.front() != '-' || error != std::errc{} || end != rest.data() + rest.size() || copy < 2)
        return std::nullopt;
    return copy;
}

/// Records are copied and written by recursion, so one nested without end would overflow the stack at every start.
constexpr int maxDepth = 64;

/// Shows the error, if there is one.
bool succeeded(std::error_code error, std::string_view what, std::string_view fileName,
               const LoadSave::ErrorDialog& printAndPop) {
    if (error)
        printAndPop(fmt::format("{}\n\nTried to open file at: {}.\n\nError returned from phone: {}", what, fileName,
                                error.message()));
    return !error;
}

} // namespace

LoadSave::LoadSave(std::filesystem::path documents, ErrorDialog printAndPop, Log debugPrint)
    : documents_(std::move(documents)), printAndPop_(std::move(printAndPop)), debugPrint_(std::move(debugPrint)) {
    std::error_code reportedByTheFirstSave;
    std::filesystem::create_directories(documents_, reportedByTheFirstSave);
}

bool LoadSave::saveTable(const nlohmann::json& record, std::string_view fileName) const {
    // A stray byte in a name must not cost the player the whole save.
    const std::string text = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return succeeded(platform::writeFile(documents_ / fileName, text), txtSaveFailed, fileName, printAndPop_);
}

std::optional<nlohmann::json> LoadSave::loadTable(std::string_view fileName) const {
    StoredRecord stored = read(fileName);
    if (stored.state != StoredRecord::State::Found)
        return std::nullopt;
    return std::make_optional(std::move(stored.record));
}

StoredRecord LoadSave::read(std::string_view fileName) const {
    using enum StoredRecord::State;
    using Problem = platform::Document::Problem;
    const platform::Document document = platform::readDocument(documents_ / fileName, maximumSaveBytes);
    switch (document.problem) {
    case Problem::None: break;
    case Problem::Missing: debugPrint_("loadTable: File did not exist for loading"); return {};
    case Problem::NotAFile: return {.state = Unreadable, .reason = std::string(txtNotAFile)};
    case Problem::TooLarge: return {.state = Unreadable, .reason = std::string(txtTooLarge)};
    case Problem::Unreadable: return {.state = Unreadable, .reason = document.error.message()};
    }

    int deepest = 0;
    const auto measure = [&deepest](int depth, auto&&...) {
        deepest = std::max(deepest, depth);
        return true;
    };
    auto record = nlohmann::json::parse(document.bytes, measure, /*allow_exceptions=*/false);
    if (deepest > maxDepth || record.is_discarded() || record.is_null())
        return {.state = Damaged};
    return {.state = Found, .record = std::move(record)};
}

bool LoadSave::deleteTable(std::string_view fileName) const {
    return succeeded(platform::removeFile(documents_ / fileName), txtDeleteFailed, fileName, printAndPop_);
}

LoadSave::MovedAside LoadSave::moveAside(std::string_view fileName) const {
    for (int copy = 1; copy <= mostCopies; ++copy) {
        std::string name = copyName(fileName, copy);
        const std::error_code error = platform::renameToNewName(documents_ / fileName, documents_ / name);
        if (error != std::errc::file_exists)
            return {error ? "" : std::move(name), error};
    }
    return {"", std::make_error_code(std::errc::file_exists)};
}

std::vector<std::string> LoadSave::damagedCopies(std::string_view fileName) const {
    std::vector<std::pair<int, std::string>> found;
    for (std::string& name : platform::listFolder(documents_))
        if (const auto copy = copyNumber(fileName, name))
            found.emplace_back(*copy, std::move(name));
    std::ranges::sort(found);
    std::vector<std::string> names;
    for (auto& [copy, name] : found)
        names.push_back(std::move(name));
    return names;
}

} // namespace duskhold

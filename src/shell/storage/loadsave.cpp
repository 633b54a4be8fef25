#include "shell/storage/loadsave.h"

#include "platform/files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace duskhold {

namespace {

constexpr std::string_view txtSaveFailed = "saveTable: !ERROR!: Could not open save file for writing.";
constexpr std::string_view txtDeleteFailed = "deleteTable: !ERROR!: Could not remove save file.";
constexpr std::string_view txtMoveFailed = "moveAside: !ERROR!: Could not set a damaged save file aside.";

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
    const auto text = platform::readFile(documents_ / fileName);
    if (!text) {
        debugPrint_("loadTable: File did not exist for loading");
        return std::nullopt;
    }
    int deepest = 0;
    const auto measure = [&deepest](int depth, auto&&...) {
        deepest = std::max(deepest, depth);
        return true;
    };
    auto record = nlohmann::json::parse(*text, measure, /*allow_exceptions=*/false);
    if (deepest > maxDepth || record.is_discarded() || record.is_null())
        return std::nullopt;
    return std::make_optional(std::move(record));
}

bool LoadSave::deleteTable(std::string_view fileName) const {
    return succeeded(platform::removeFile(documents_ / fileName), txtDeleteFailed, fileName, printAndPop_);
}

bool LoadSave::exists(std::string_view fileName) const {
    return platform::fileExists(documents_ / fileName);
}

bool LoadSave::moveAside(std::string_view fileName) const {
    std::error_code error;
    if (exists(fileName))
        std::filesystem::rename(documents_ / fileName, documents_ / damagedName(fileName), error);
    return succeeded(error, txtMoveFailed, fileName, printAndPop_);
}

std::string LoadSave::damagedName(std::string_view fileName) {
    return std::string(fileName) + ".damaged";
}

} // namespace duskhold

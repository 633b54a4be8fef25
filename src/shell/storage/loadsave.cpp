/*
 * Keeps JSON records as files in one folder, and tells the player through a dialog when a write or
 * removal fails. Saving and reading go by the same size limit. Reading shows no dialog, but tells
 * a missing file from an unreadable or damaged one; a caller can then use moveAside, which frees
 * the name for the next save, and find the copy again with damagedCopies. Nothing is kept between
 * calls but the folder and the two callbacks.
 */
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
constexpr auto txtFailedAt = "It failed at {} in the folder {}.";
constexpr std::string_view txtInTheWay = " Something that is not the game's is in the way there.";
constexpr auto txtTooLargeToRead = " The save would take {} KB, and the game reads back no more than {} KB.";
constexpr std::string_view txtNotSaving =
    "Until this is mended, your progress is not being saved. The next save that works keeps all of it.";

constexpr std::string_view txtNotAFile = "it is not an ordinary file";
constexpr std::string_view txtTooLarge = "it is far larger than any save";

/// The first copy keeps the name that copies have always had; later ones are numbered from 2.
constexpr std::string_view damagedSuffix = ".damaged";
constexpr int mostCopies = 9999;

// For save.json, copy 1 is save.json.damaged and copy 2 is save.json.damaged-2. copyNumber reads
// these names back, so the two must change together.
std::string copyName(std::string_view fileName, int copy) {
    return copy == 1 ? fmt::format("{}{}", fileName, damagedSuffix)
                     : fmt::format("{}{}-{}", fileName, damagedSuffix, copy);
}

// The reverse of copyName: save.json.damaged-12 gives 12. A tail of -1, -2x or a bare dash gives
// nothing, because copyName would not write it.
std::optional<int> copyNumber(std::string_view fileName, std::string_view name) {
    const std::string first = copyName(fileName, 1);
    if (!name.starts_with(first))
        return std::nullopt;
    const std::string_view rest = name.substr(first.size());
    if (rest.empty())
        return 1;
    int copy = 0;
    // The first character is skipped before it is known to be a dash; rest is not empty here, so
    // the range is valid, and the next line checks the dash.
    const auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), copy);
    if (rest.front() != '-' || error != std::errc{} || end != rest.data() + rest.size() || copy < 2)
        return std::nullopt;
    return copy;
}

/// Records are copied and written by recursion, so one nested without end would overflow the stack at every start.
constexpr int maxDepth = 64;

/// Shows the error, if there is one: the words every such dialog has, then what failed and where, and what it costs.
bool succeeded(const std::optional<platform::FileFailure>& failure, std::string_view what, std::string_view fileName,
               const LoadSave::ErrorDialog& printAndPop, std::string_view consequence, std::string_view detail = {}) {
    // No failure means no dialog; otherwise the dialog is shown before false comes back, so
    // callers need not report it again.
    if (!failure)
        return true;
    const std::filesystem::path& path = failure->path;
    std::string where = fmt::format(txtFailedAt, path.filename().string(), path.parent_path().string());
    if (failure->error == std::errc::file_exists)
        where += txtInTheWay;
    printAndPop(fmt::format("{}\n\nTried to open file at: {}.\n\nError returned from phone: {}\n\n{}{}{}{}", what,
                            fileName, failure->error.message(), where, detail, consequence.empty() ? "" : "\n\n",
                            consequence));
    return false;
}

} // namespace

LoadSave::LoadSave(std::filesystem::path documents, ErrorDialog printAndPop, Log debugPrint)
    : documents_(std::move(documents)), printAndPop_(std::move(printAndPop)), debugPrint_(std::move(debugPrint)) {
    // The error_code overload does not throw; a folder that cannot be made shows up when a save
    // into it fails.
    std::error_code reportedByTheFirstSave;
    std::filesystem::create_directories(documents_, reportedByTheFirstSave);
}

bool LoadSave::saveTable(const nlohmann::json& record, std::string_view fileName) const {
    // A stray byte in a name must not cost the player the whole save.
    const std::string text = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::filesystem::path file = documents_ / fileName;
    // What is written must read back, or the next start would find the survivor unreadable.
    if (text.size() > maximumSaveBytes) {
        // The size is rounded up and the limit down, so that a text just over does not read as
        // equal: 2049 bytes against 2048 shows as 3 KB against 2 KB.
        constexpr std::size_t kilobyte = 1024;
        // Nothing has been written at this point, so the file from the last save is left as it
        // was.
        const platform::FileFailure tooLarge{std::make_error_code(std::errc::file_too_large), file};
        return succeeded(
            tooLarge, txtSaveFailed, fileName, printAndPop_, txtNotSaving,
            fmt::format(txtTooLargeToRead, (text.size() + kilobyte - 1) / kilobyte, maximumSaveBytes / kilobyte));
    }
    return succeeded(platform::replaceFile(file, text), txtSaveFailed, fileName, printAndPop_, txtNotSaving);
}

// Missing, unreadable and damaged all come back as nullopt; read tells them apart.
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
    // The parser calls this with the nesting depth of what it meets; returning true keeps the
    // value.
    const auto measure = [&deepest](int depth, auto&&...) {
        deepest = std::max(deepest, depth);
        return true;
    };
    auto record = nlohmann::json::parse(document.bytes, measure, /*allow_exceptions=*/false);
    // A depth of 64 passes and 65 is damaged. With exceptions off, a syntax error, an empty file
    // included, comes back as a discarded value; a bare null parses but holds no record.
    if (deepest > maxDepth || record.is_discarded() || record.is_null())
        return {.state = Damaged};
    return {.state = Found, .record = std::move(record)};
}

bool LoadSave::deleteTable(std::string_view fileName) const {
    // The empty consequence leaves out the dialog's closing paragraph.
    return succeeded(platform::eraseFile(documents_ / fileName), txtDeleteFailed, fileName, printAndPop_, {});
}

LoadSave::MovedAside LoadSave::moveAside(std::string_view fileName) const {
    for (int copy = 1; copy <= mostCopies; ++copy) {
        std::string name = copyName(fileName, copy);
        const std::error_code error = platform::renameToNewName(documents_ / fileName, documents_ / name);
        // A taken name moves on to the next number; success or any other error ends the search.
        // With .damaged and .damaged-2 present, the file becomes .damaged-3.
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
    // By number, since sorting by name would put -10 before -2.
    std::ranges::sort(found);
    std::vector<std::string> names;
    for (auto& [copy, name] : found)
        names.push_back(std::move(name));
    return names;
}

} // namespace duskhold

#pragma once

#include "base/log.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace duskhold {

/// Some 20 times the largest record: a new survivor takes 43 KB, and one whose every flag the data has set some 47 KB;
/// both grow with the data. A file past it is no record of ours, and is refused before it is read; a record past it is
/// refused before it is written, so that the game never writes what it would refuse to read.
inline constexpr std::uintmax_t maximumSaveBytes = 1024 * 1024;

/// What reading a stored record found.
struct StoredRecord {
    enum class State {
        Missing,    ///< Nothing was ever saved under the name.
        Unreadable, ///< Something is there, but it could not be read, or is no file a record could be in.
        Damaged,    ///< It was read, and is no JSON record.
        Found,
    };

    State state = State::Missing;
    nlohmann::json record; ///< Only when found.
    std::string reason;    ///< Why it could not be read, in words for the player.
};

/// The store for records that outlive a run: one whole JSON document a file, in the documents folder. Nothing is
/// cached, and a save either replaces its file or leaves it as it was. File names are plain names without a folder.
class LoadSave {
public:
    using ErrorDialog = std::function<void(const std::string& message)>;

    /// Makes the folder if it is missing.
    LoadSave(std::filesystem::path documents, ErrorDialog printAndPop, Log debugPrint);

    const std::filesystem::path& documents() const { return documents_; }

    /// False, after the error dialog, when the record could not be stored, or would take more than
    /// `maximumSaveBytes`; the file then holds what it held. The dialog names the path that failed and its folder.
    bool saveTable(const nlohmann::json& record, std::string_view fileName) const;

    /// Nothing when the file is missing, cannot be read, is not JSON, or is nested far deeper than any record.
    std::optional<nlohmann::json> loadTable(std::string_view fileName) const;

    /// The record, or why there is none. Reads only regular files of at most `maximumSaveBytes`.
    StoredRecord read(std::string_view fileName) const;

    /// True once the file is gone, also when there was none. False after the error dialog.
    bool deleteTable(std::string_view fileName) const;

    /// Renames a file that could not be understood to a damaged copy that no other holds, so that the next save
    /// destroys nothing and no earlier copy is overwritten. The copy's name, or the reason it could not be made.
    struct MovedAside {
        std::string copy;
        std::error_code error;
    };
    MovedAside moveAside(std::string_view fileName) const;

    /// The damaged copies that `moveAside` made of the file, oldest first.
    std::vector<std::string> damagedCopies(std::string_view fileName) const;

private:
    std::filesystem::path documents_;
    ErrorDialog printAndPop_;
    Log debugPrint_;
};

} // namespace duskhold

#pragma once

#include "base/log.h"

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace duskhold {

/// The store for records that outlive a run: one whole JSON document a file, in the documents folder. Nothing is
/// cached, and a save either replaces its file or leaves it as it was. File names are plain names without a folder.
class LoadSave {
public:
    using ErrorDialog = std::function<void(const std::string& message)>;

    /// Makes the folder if it is missing.
    LoadSave(std::filesystem::path documents, ErrorDialog printAndPop, Log debugPrint);

    const std::filesystem::path& documents() const { return documents_; }

    /// False, after the error dialog, when the record could not be stored.
    bool saveTable(const nlohmann::json& record, std::string_view fileName) const;

    /// Nothing when the file is missing, is not JSON, or is nested far deeper than any record.
    std::optional<nlohmann::json> loadTable(std::string_view fileName) const;

    /// True once the file is gone, also when there was none. False after the error dialog.
    bool deleteTable(std::string_view fileName) const;

    bool exists(std::string_view fileName) const;

    /// Renames a file that could not be understood to its damagedName, so that the next save does not destroy it.
    /// True also when there is no such file. False after the error dialog.
    bool moveAside(std::string_view fileName) const;

    static std::string damagedName(std::string_view fileName);

private:
    std::filesystem::path documents_;
    ErrorDialog printAndPop_;
    Log debugPrint_;
};

} // namespace duskhold

#include "rules/generator/session_builder.h"

#include "rules/generator/validator.h"
#include "rules/presenter.h"
#include "rules/rules.h"
#include "rules/session/session_defaults.h"
#include "rules/session/session_json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace duskhold {

namespace {

std::string sessionsText(const SessionLayout& layout) {
    const nlohmann::json sessions{{"instantiateSession", encodeSession(freshSession(layout))},
                                  {"generateDebugSession", encodeSession(testersSession(layout))}};
    return sessions.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

void createSessionList(const AssetReader& read, const TextWriter& write, Presenter& presenter) {
    const GameData data = loadGameData(read, FaultyRows::Keep);
    const SessionLayout layout = deriveSessionLayout(data);
    reportDataProblems(data, presenter);

    std::string report;
    for (const auto& [message, shown] : validateEvents(data)) {
        if (shown != Finding::Shown::InReport)
            presenter.printAndPop(message);
        if (shown != Finding::Shown::InDialog)
            report += "\n" + message;
    }

    std::string flagList;
    for (const std::string& flag : layout.flags)
        flagList += "\n" + flag;

    const auto save = [&](std::string_view fileName, std::string_view text) {
        presenter.print(fmt::format("SessionBuilder: Creating session list at: {}", fileName));
        presenter.print(write(fileName, text) ? "SessionBuilder: Successfully opened file!"
                                              : "SessionBuilder: Failure to open file!");
    };
    save("sessionVars.txt", sessionsText(layout));
    save("sessionVarsErrors.txt", report);
    save("sessionVarsDebug.txt", flagList);
}

} // namespace duskhold

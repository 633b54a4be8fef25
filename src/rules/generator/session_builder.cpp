/*
 * Runs one pass from the data files to three text files: it loads the data, derives the session
 * layout, gathers the validator's findings and writes the listing, the report and the flag names.
 * Reading, writing and logging go through the function members, which are called untested and so
 * must be set. Neither a finding nor a failed write ends the run.
 */
#include "rules/generator/session_builder.h"

#include "rules/generator/session_layout.h"
#include "rules/generator/session_listing.h"
#include "rules/generator/validator.h"

#include <algorithm>
#include <iterator>

namespace duskhold {

std::vector<std::string> SessionBuilder::createSessionList(Random& random) const {
    const std::string listingFile = folder / "sessionVars.txt";
    const std::string reportFile = folder / "sessionVarsErrors.txt";
    const std::string flagFile = folder / "sessionVarsDebug.txt";
    print("SessionBuilder: Creating session list at: " + listingFile);
    print("SessionBuilder: Creating session list error report at: " + reportFile);

    const GameData data = loadGameData(read, FaultyRows::Keep);
    reportDataProblems(data, printAndPop);
    const SessionLayout layout = deriveSessionLayout(data, print);

    // The loader's problems open the returned list but stay out of the report file, which holds
    // findings alone.
    std::vector<std::string> mistakes = data.problems;
    std::string report;
    std::vector<Finding> findings = validateEvents(data);
    std::ranges::move(validateNamedFlags(data), std::back_inserter(findings));
    // Each finding is returned; `shown` only picks the outlet, and InBoth passes both tests below.
    for (const auto& [message, shown] : findings) {
        mistakes.push_back(message);
        if (shown != Finding::Shown::InReport)
            printAndPop(message);
        if (shown != Finding::Shown::InDialog)
            report += "\n" + message;
    }

    std::string flagList;
    for (const std::string& flag : layout.flags)
        flagList += "\n" + flag;

    // A failed write is only logged: the next file is still tried and the returned list does not
    // change.
    const auto save = [this](const std::string& file, std::string_view text) {
        print(write(file, text) ? "SessionBuilder: Successfully opened file!"
                                : "SessionBuilder: Failure to open file!");
    };
    save(listingFile, sessionListing(layout, random));
    save(reportFile, report);
    save(flagFile, flagList);

    print("SessionBuilder: Created session list at: " + listingFile);
    print("SessionBuilder: Created session list errors at: " + reportFile);
    print("SessionBuilder: Created session list errors at: " + flagFile);
    return mistakes;
}

} // namespace duskhold

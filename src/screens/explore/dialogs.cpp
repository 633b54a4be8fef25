/*
 * Puts together the text, buttons, width and extras of the area screen's dialogs as plain option
 * values. Most go through page, which gives them left-aligned text and a single button, and some
 * then change the buttons or add icons. Nothing is shown or decided here: the caller passes in the
 * state, displays the result and acts on the button by its place in the list.
 */
#include "screens/explore/dialogs.h"

#include <fmt/core.h>

namespace duskhold {
namespace {

constexpr double narrow = 0.65;
constexpr double wide = 0.85;

constexpr const char* txtOkay = "Okay";
constexpr const char* txtStayHome = "Stay home";
constexpr const char* txtCriticalFirst =
    "You cannot explore here until you have completed the critical events in this area first.";
constexpr const char* txtRequirements =
    "You do not yet meet the requirements to explore here.\n\n"
    "Requirements could include completing other events, possessing specific gear, having sufficient supplies or "
    "skills, etc.\n\n"
    "Try returning here later. Note that your decisions may sometimes lock events permanently.";
constexpr const char* txtNothingLeft =
    "There is nothing left to explore here.  Return to the City Map by tapping the top-right return button to explore "
    "other locations you've discovered.\n\n"
    "Checking locations from the City Map costs no time, so feel free to browse before deciding where to explore. Days "
    "are only used up once you begin exploring events at a location.";

// The base for the other dialogs. Without a button of its own a page gets "Okay", so there is a
// way to close it.
ConfirmOptions page(std::string title, std::string text, double width, std::string button = txtOkay) {
    return {.title = std::move(title),
            .caption = std::move(text),
            .buttons = {std::move(button)},
            .width = width,
            .bodyAlign = Align::Left};
}

// With ids on, event 12 and option 3 add " (id12, opt3)" to the title; without an option they add
// " (id12)".
std::string titleOf(const Choice& choice, bool showIds) {
    if (!showIds)
        return choice.title();
    const std::string option = choice.option ? fmt::format(", opt{}", choice.option->EOID) : "";
    return fmt::format("{} (id{}{})", choice.title(), choice.event->EID, option);
}

} // namespace

ConfirmOptions completedDialog(const Event& event) {
    return page(event.ENam, "You have already completed this event.", narrow);
}

// Any state other than BehindCritical gets the general text about requirements, Hidden included.
ConfirmOptions lockedDialog(EventState reason) {
    return page("Event locked", reason == EventState::BehindCritical ? txtCriticalFirst : txtRequirements, narrow);
}

ConfirmOptions cannotWanderDialog() {
    return page("Cannot wander...", txtCriticalFirst, narrow);
}

ConfirmOptions poorHealthDialog() {
    return page("Poor health", "You're in no state to go exploring. Rest to recover first.", narrow, txtStayHome);
}

ConfirmOptions missDialog() {
    return page("Maybe next time...",
                "You search the area but fail to uncover anything.  Maybe if you spent more time?", wide);
}

ConfirmOptions optionsDialog(const Event& event, const std::vector<const EventOption*>& options, bool showIds) {
    // The choice holds the event alone, as no option has been picked yet, so the title has no
    // option id.
    ConfirmOptions dialog = page(titleOf({&event}, showIds), event.WDesc, wide);
    // The "Okay" from page is dropped only when options will replace it; otherwise the dialog
    // would have no button.
    if (!options.empty())
        dialog.buttons.clear();
    // Buttons keep the order of the options, so button i stands for options[i]. Callers that map a
    // press back to its option depend on this. The pointers must not be null.
    for (const EventOption* option : options)
        dialog.buttons.push_back(option->EONam);
    return dialog;
}

ConfirmOptions resultDialog(const Outcome& outcome, bool inPoorHealth, bool showIds) {
    // Poor health changes only the wording of the one button; sending the survivor home is up to
    // the caller.
    ConfirmOptions dialog =
        page(titleOf(outcome.choice, showIds), outcome.text(), wide, inPoorHealth ? txtStayHome : txtOkay);
    dialog.changes = outcome.icons;
    // Set only for a quest step, so other results keep the default of ConfirmOptions.
    if (outcome.madeQuestStep)
        dialog.page = JournalPage::Kind::Special;
    return dialog;
}

ConfirmOptions nothingLeftDialog() {
    return page("Nothing left to do", txtNothingLeft, wide, "Okay, I get it");
}

ConfirmOptions sunsetDialog(ChangeIcons dayIcon, bool canKeepExploring) {
    // Built without page, so the text keeps the default alignment instead of being set to the
    // left.
    ConfirmOptions dialog{.title = "The sun sets...",
                          .caption =
                              "The day of successful exploration comes to a close, and you make it home before dark.",
                          .buttons = {txtStayHome},
                          .width = narrow,
                          .changes = std::move(dayIcon)};
    // Added second, so "Stay home" is the first button whether or not the day can go on.
    if (canKeepExploring)
        dialog.buttons.push_back("Keep exploring");
    return dialog;
}

} // namespace duskhold

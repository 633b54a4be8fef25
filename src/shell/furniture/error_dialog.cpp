/*
 * Wraps an error message in an apology for the player and in a mail for support, and shows the
 * first in a dialog whose report button sends the second; the other button has no action.
 */
#include "shell/furniture/error_dialog.h"

#include "gui/gui.h"
#include "shell/links.h"
#include "shell/settings.h"

#include <fmt/core.h>

namespace duskhold {
namespace {

constexpr std::string_view txtCaption =
    "Oh no... an unexpected error has occurred:\n\n{}\n\n"
    "Please send us this error.  We promise to beat the developer until he programs better.  We'll also try and help "
    "you out.  Mostly beatings though.  Please note that if you email us this error that we will then know your email "
    "address.  We promise not to record, sell, or do anything nefarious with your email address.";

constexpr std::string_view txtReport = "An unexpected error has been reported by a kind user:\n\n\"{}\"\n\n"
                                       "Get busy and get this fixed!\n\nLove,\n{}\n\n"
                                       "PS: I'm running version {} on the {} market.\nPPS: Seriously, fix this.";

} // namespace

void showErrorDialog(Gui& gui, const Links& links, const Settings& settings, std::string_view message,
                     std::string_view signer) {
    // The mail is written now and kept by value, because message and signer are views that may be
    // gone when the button is pressed. links is kept by reference and must outlive the dialog.
    const auto send = [&links,
                       report = fmt::format(txtReport, message, signer, version, vorlane::nameOf(settings.MARKET))] {
        links.sendMailToQuillspark("Duskhold: Error report!", report);
    };
    gui.Confirm({.title = "Unexpected error",
                 .caption = fmt::format(txtCaption, message),
                 .buttons = {{"Report to Quillspark", send}, "No thanks"},
                 .width = 0.6});
}

} // namespace duskhold

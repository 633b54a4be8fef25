#pragma once

#include <string>
#include <string_view>

namespace duskhold {

class Gui;
class Links;
struct Settings;

/// Shows the player an error, and offers to mail it to support under the signer's name.
void showErrorDialog(Gui& gui, const Links& links, const Settings& settings, std::string_view message,
                     std::string_view signer);

} // namespace duskhold

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace duskhold {

class Engine;

struct AlertOptions {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::function<void(int button)> onClose; ///< With the button's number, from 1.
};

/// Shows a plain question over everything else, and returns at once. Nothing under it can be touched or typed into.
/// Enter answers an alert that has only one button.
void showAlert(Engine& engine, AlertOptions options);

} // namespace duskhold

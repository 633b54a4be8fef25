// Plays the game from a script on standard input, one command a line. docs/driver.md lists the commands.

#include "app/arguments.h"
#include "base/text.h"
#include "drive/commands.h"
#include "drive/driver.h"

#include <iostream>

int main(int argc, char** argv) try {
    using namespace duskhold;

    auto options = parseArguments(argc, argv);
    if (!options)
        return EXIT_SUCCESS;

    Driver driver(std::move(*options));
    for (std::string line; std::getline(std::cin, line);)
        if (!trim(line).empty())
            std::cout << runCommand(driver, line) << std::endl;
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    duskhold::logToStandardError(std::string("duskhold-drive: ") + error.what());
    return EXIT_FAILURE;
}

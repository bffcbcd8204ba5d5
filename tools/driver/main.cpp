#include <iostream>

#include "app/command_line.h"
#include "tools/driver/commands.h"
#include "tools/driver/driver.h"

int main(int argc, char** argv) {
    using namespace dollhouse;

    const CommandLine commandLine = ParseCommandLine(argc, argv, true);
    if (commandLine.exitCode) return *commandLine.exitCode;

    try {
        auto driver = std::make_unique<Driver>(commandLine.options);
        for (std::string line; driver && std::getline(std::cin, line);) {
            const std::string reply = Execute(*driver, line);
            // Everything is saved before the last reply, so a script may look at the files at once.
            if (Application::IsQuitRequested()) driver.reset();
            std::cout << reply << std::endl;
        }
    } catch (const std::exception& error) {
        std::cerr << "dollhouse-drive: " << error.what() << '\n';
        return 1;
    }
}

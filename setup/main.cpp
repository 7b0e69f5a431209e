// quorbit-setup: writes the installation settings the program only reads.
#include <iostream>
#include <string>
#include <vector>

#include "setup/settings_setup.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return quorbit::runSetup(arguments, std::cin, std::cout, std::cerr);
}

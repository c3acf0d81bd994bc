// Writes a synthetic installation (assets and sounds directories) into the directory given on the
// command line; "--spritesheets N" adds N further full spritesheets; "--pictures" draws the sprites as pictures of what
// they are (for playing) rather than flat cells.
#include "syntheticassets/TSyntheticInstallation.h"

#include <QString>

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    int additionalSpritesheets = 0;
    bool pictured = false;
    bool valid = argc >= 2;
    for (int i = 2; valid && i < argc; ++i) {
        if (std::string(argv[i]) == "--pictures")
            pictured = true;
        else if (std::string(argv[i]) == "--spritesheets" && i + 1 < argc)
            additionalSpritesheets = QString(argv[++i]).toInt(&valid);
        else
            valid = false;
    }
    if (!valid || additionalSpritesheets < 0) {
        std::cerr << "usage: " << argv[0] << " <installation directory> [--spritesheets <count>] [--pictures]\n";
        return 2;
    }
    try {
        for (const auto& path : quarn::syntheticassets::TSyntheticInstallation::writeTo(
                 QString::fromLocal8Bit(argv[1]), additionalSpritesheets, pictured))
            std::cout << path.toStdString() << '\n';
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

// Writes a synthetic installation (assets and sounds directories) into the directory given on the
// command line; "--spritesheets N" adds N further full spritesheets.
#include "syntheticassets/TSyntheticInstallation.h"

#include <QString>

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    int additionalSpritesheets = 0;
    bool valid = argc == 2;
    if (argc == 4 && std::string(argv[2]) == "--spritesheets")
        additionalSpritesheets = QString(argv[3]).toInt(&valid);
    if (!valid || additionalSpritesheets < 0) {
        std::cerr << "usage: " << argv[0] << " <installation directory> [--spritesheets <count>]\n";
        return 2;
    }
    try {
        for (const auto& path : quarn::syntheticassets::TSyntheticInstallation::writeTo(QString::fromLocal8Bit(argv[1]), additionalSpritesheets))
            std::cout << path.toStdString() << '\n';
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

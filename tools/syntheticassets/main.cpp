// Writes the synthetic asset set into the directory given on the command line.
#include "syntheticassets/TSyntheticAssetSet.h"

#include <exception>
#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output directory>\n";
        return 2;
    }
    try {
        for (const auto& path : quarn::syntheticassets::TSyntheticAssetSet::writeTo(argv[1]))
            std::cout << path << '\n';
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

/*
 * Packs the first argument's folder into the second's archive, printing one fault per line; exits
 * with 1 on faults and 2 on wrong usage.
 */
#include <QLoggingCategory>
#include <iostream>

#include "tools/Packer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: verbotile-pack FOLDER ARCHIVE\n";
        return 2;
    }
    QLoggingCategory::setFilterRules("qt.gui.imageio.*=false");  // its remarks name no file
    const std::vector<std::string> faults = PackFolder(argv[1], argv[2]);
    for (const std::string& fault : faults) std::cerr << fault << '\n';
    return faults.empty() ? 0 : 1;
}

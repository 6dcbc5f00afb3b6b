// Writes the hit-rectangle tables of both fretboard pictures from the same
// layout the pictures are drawn from: kelvaro_rectgen DATA_DIR. A table is
// named after its skin's picture ("electric_rects.txt"), like the picture.
#include "FretboardLayout.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kelvaro_rectgen DATA_DIR\n");
        return 2;
    }
    using kelvaro::art::FretboardLayout;
    int status = 0;
    for (const FretboardLayout* layout :
         {&FretboardLayout::classical(), &FretboardLayout::electric()}) {
        for (const std::string& problem : layout->problems()) {
            std::fprintf(stderr, "kelvaro_rectgen: %s\n", problem.c_str());
            status = 1;
        }
        const std::string path =
            std::string(argv[1]) + "/" + std::string(layout->skin().picture) + "_rects.txt";
        std::ofstream(path, std::ios::binary) << layout->tableText();
    }
    return status;
}

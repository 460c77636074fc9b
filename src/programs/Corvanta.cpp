#include "programs/CommandLine.h"

int main(int argc, char** argv) {
    using namespace Corvanta;
    return CommandLine("corvanta", "The railway route-building board game.")
        .Play(argc, argv, Edition::Desktop());
}

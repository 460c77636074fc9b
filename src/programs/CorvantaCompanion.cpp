#include "programs/CommandLine.h"

int main(int argc, char** argv) {
    using namespace Corvanta;
    return CommandLine("corvanta-companion",
                       "Corvanta for a phone: a hand of cards for a game on a big screen.")
        .Play(argc, argv, Edition::Companion());
}

#pragma once

namespace Corvanta {

// TODO: Offer cross-play once on the consoles that ask for it. Until then it never opens.
class CrossplayPopupController {
public:
    bool TryOpenCrossplayPopup() { return false; }
};

} // namespace Corvanta

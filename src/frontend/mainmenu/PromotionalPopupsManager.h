#pragma once

namespace Corvanta {

// TODO: Choose a promotion from the remote configuration's list. Until then none opens.
class PromotionalPopupsManager {
public:
    bool TryOpenPromotionalPopup() { return false; }
};

} // namespace Corvanta

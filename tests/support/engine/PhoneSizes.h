#pragma once

#include "engine/Math.h"

#include <vector>

namespace Corvanta {

/// The windows of the phones that people hold, upright and on their side, after the window that the phone
/// edition opened with: a screen of the phone edition is looked at in each of them.
inline std::vector<glm::ivec2> PhoneWindowSizes(glm::ivec2 opened) {
    return {opened, {390, 844}, {412, 915}, {360, 800}, {720, 1280}, {844, 390}, {915, 412}};
}

} // namespace Corvanta

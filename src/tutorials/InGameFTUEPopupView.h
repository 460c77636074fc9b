#pragma once

#include "hud/BoundView.h"

namespace Corvanta {

/// The game's tutorial and hint popup: "Panel", the chooser "FTUEContentChooser" with one page for each
/// content name, and the buttons "Button1" and "Button2". `InGameFTUE` fills it.
class InGameFTUEPopupView : public BoundView {};

} // namespace Corvanta

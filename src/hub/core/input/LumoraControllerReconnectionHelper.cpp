/*
 * Builds a popup request for a lost controller out of localisation terms and opens it on the
 * popup, which is fetched from the provider again at each call.
 */
#include "hub/core/input/LumoraControllerReconnectionHelper.h"

#include "hub/core/ui/LumoraPopupArgs.h"

namespace Corvanta::VLW::Hub {

void LumoraControllerReconnectionHelper::ShowReconnectControllerPopup() {
    ILumoraPopup* popup = m_Popups.LumoraPopup();
    if (!popup)
        return;
    LumoraPopupArgs args("LumoraReconnectControllerPopup");
    // Without an exit button, Continue is the one button given a term here.
    args.ShowExitButton = false;
    args.TitleTerm = "Lumora/ControllerDisconnectedPopup/Title";
    args.BodyTerm = "Lumora/ControllerDisconnectedPopup/Body";
    args.ConfirmButtonTerm = "Lumora/Button/Continue";
    popup->Open(args);
}

} // namespace Corvanta::VLW::Hub

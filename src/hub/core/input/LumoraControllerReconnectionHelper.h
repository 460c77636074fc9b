#pragma once

namespace Corvanta::VLW::Hub {

class IGenericLumoraPopupProvider;

/// Asks the player, through the hub's generic popup, to connect their controller again.
class ILumoraControllerReconnectionHelper {
public:
    virtual ~ILumoraControllerReconnectionHelper() = default;
    virtual void ShowReconnectControllerPopup() = 0;
};

class LumoraControllerReconnectionHelper : public ILumoraControllerReconnectionHelper {
public:
    explicit LumoraControllerReconnectionHelper(IGenericLumoraPopupProvider& popups) : m_Popups(popups) {}

    /// Nothing while the hub has no UI to show it in.
    void ShowReconnectControllerPopup() override;

private:
    IGenericLumoraPopupProvider& m_Popups;
};

} // namespace Corvanta::VLW::Hub

#pragma once

#include "hub/core/ui/LumoraUIBase.h"

namespace Corvanta::VLW::Hub {

/// The view of the reconnecting screen: nothing but a panel that says the hub is finding its way back.
class IReconnectingUI {
public:
    virtual ~IReconnectingUI() = default;
    virtual void ShowUI(bool isShow) = 0;
    virtual void Dispose() = 0;
};

/// Its template binds "Panel", which starts hidden.
class ReconnectingUI : public LumoraUIBase, public IReconnectingUI {
public:
    void ShowUI(bool isShow) override;
    void Dispose() override { LumoraUIBase::Dispose(); }

protected:
    void OnCreated() override { ShowUI(false); }
};

} // namespace Corvanta::VLW::Hub

#pragma once

#include "core/data/Enum.h"
#include "core/data/Lists.h"
#include "rules/content/store/Metadata.h"

#include <stdexcept>

namespace Corvanta {

/// One button hint on one front-end screen.
struct ControllerIconRawData : Metadata {
    std::string ViewState, QVTInputAction;
    std::string LocKey; ///< Empty for a hint without text.
};
BOOST_DESCRIBE_STRUCT(ControllerIconRawData, (Metadata), (ViewState, QVTInputAction, LocKey))

class ControllerIconData {
public:
    void ProcessControllerIconData(Rows<ControllerIconRawData> controllerIconRawData) {
        m_ControllerIconRawData = std::move(controllerIconRawData);
    }

    /// A template because the rules do not know the screens. Throws if any row names an unknown one.
    template <NamedEnum FrontEndViewStateType>
    Rows<ControllerIconRawData> GetControllerIconData(FrontEndViewStateType fevs) const {
        return Filter(m_ControllerIconRawData, [&](const auto& row) {
            const auto screen = TryParseEnum<FrontEndViewStateType>(row->ViewState);
            if (!screen)
                throw std::invalid_argument("A controller hint names the unknown screen " + row->ViewState);
            return *screen == fevs;
        });
    }

private:
    Rows<ControllerIconRawData> m_ControllerIconRawData;
};

} // namespace Corvanta

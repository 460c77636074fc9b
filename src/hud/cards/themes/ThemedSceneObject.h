#pragma once

#include "core/data/Enum.h"
#include "engine/scene/Component.h"

namespace Corvanta {

struct Theme;

BOOST_DEFINE_ENUM_CLASS(ThemedObjType, None, CardBackSprite, DoubleSidedCardMaterial)

/// An object that shows under one card theme only, and may carry that theme's card back.
class ThemedSceneObject : public Component {
public:
    void UpdateObjectState(const Theme* theme);

protected:
    void ReadFields(const Fields& fields) override;

private:
    std::string m_ThemeName;
    ThemedObjType m_ThemedObjType = ThemedObjType::None;
};

} // namespace Corvanta

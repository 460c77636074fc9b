#pragma once

#include "engine/scene/Component.h"

namespace Corvanta {

/// Shows a text exactly as given: nothing in it is markup.
///
/// Field: `label`, the text item, if that is not the object itself.
class Text : public Component {
public:
    std::string Value() const;
    void SetValue(std::string_view text);
    Colour TextColour() const;
    void SetTextColour(Colour colour);
    Vector2 PreferredSize() const;

protected:
    void ReadFields(const Fields& fields) override;

private:
    friend class LocalisedText;

    SceneObject Label() const { return m_Label ? m_Label : Object(); }
    void SetStyled(std::string_view styled, std::string plain);
    std::string LinkAt(Vector2 screenPosition) const;

    SceneObject m_Label;
    std::optional<std::string> m_WithoutMarkup;
};

} // namespace Corvanta

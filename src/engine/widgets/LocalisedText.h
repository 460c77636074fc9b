#pragma once

#include "core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "engine/text/Localisation.h"

namespace Corvanta {

/// Fills its object's `Text` from a term, which alone may hold links and icons.
///
/// Field: `term`. While it is empty the text is left alone.
class LocalisedText : public Component, public IPointerHandler {
public:
    const std::string& Term() const { return m_Term; }
    void SetTerm(std::string_view term);
    void SetParameter(std::string_view name, std::string_view value);

    Event<> OnLocalised;
    Event<std::string> OnLinkClicked;

protected:
    void ReadFields(const Fields& fields) override;

private:
    bool WantsPointer() const override { return m_HasLinks; }
    void OnPointerClick(const PointerEvent& event) override;
    void Localise();

    std::string m_Term;
    TermParameters m_Parameters;
    bool m_HasLinks = false, m_FollowsLanguage = false;
};

} // namespace Corvanta

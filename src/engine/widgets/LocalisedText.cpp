/*
 * Keeps a label in step with a term, its parameters and the current language, and reports clicks
 * on links in it. Each of these changes leads to `Localise`, which translates anew and writes to
 * the `Text` on the same object.
 */
#include "engine/widgets/LocalisedText.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"

namespace Corvanta {

CORVANTA_COMPONENT(LocalisedText)

void LocalisedText::ReadFields(const Fields& fields) {
    fields.Read("term", m_Term);
    Localise();
}

void LocalisedText::SetTerm(std::string_view term) {
    m_Term = term;
    Localise();
}

void LocalisedText::SetParameter(std::string_view name, std::string_view value) {
    m_Parameters[std::string(name)] = value;
    Localise();
}

void LocalisedText::Localise() {
    if (m_Term.empty())
        return;
    // Subscribes once, at the first term that is not empty.
    if (!std::exchange(m_FollowsLanguage, true))
        Localisation::OnLanguageChanged().Add(this, &LocalisedText::Localise);

    const std::string styled = Localisation::TranslateStyled(m_Term, m_Parameters);
    m_HasLinks = styled.find("<a ") != styled.npos;
    // An empty result is not translated a second time, so a missing term is recorded once per call
    // and not twice.
    Weak(Object().GetComponent<Text>())
        ->SetStyled(styled, styled.empty() ? "" : Localisation::Translate(m_Term, m_Parameters));
    OnLocalised();
}

void LocalisedText::OnPointerClick(const PointerEvent& event) {
    if (!m_HasLinks)
        return;
    if (const std::string link = Object().GetComponent<Text>()->LinkAt(event.Position); !link.empty())
        OnLinkClicked(link);
}

} // namespace Corvanta

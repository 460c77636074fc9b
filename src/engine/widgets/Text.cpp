/*
 * Shows text in a QML label, either literally through SetValue or with links and icons through
 * SetStyled. The styled form also keeps a plain copy, which Value returns in place of the markup
 * until SetValue drops it. The label's format and text are separate properties, so the order in
 * which they are set matters.
 */
#include "engine/widgets/Text.h"

#include "engine/qt/SceneNode.h"
#include "engine/qt/Window.h"
#include "engine/scene/Fields.h"

#include <QFont>

namespace Corvanta {
namespace {

// The values of QML's `Text.textFormat`.
constexpr int kPlainText = 0, kStyledText = 4;

} // namespace

CORVANTA_COMPONENT(Text)

void Text::ReadFields(const Fields& fields) {
    fields.Read("label", m_Label);
}

std::string Text::Value() const {
    return m_WithoutMarkup ? *m_WithoutMarkup : Label().PropertyAs<std::string>("text");
}

void Text::SetValue(std::string_view text) {
    m_WithoutMarkup.reset();
    // The format changes before the text arrives, so the new text is not parsed as markup even for
    // a moment.
    Label().SetProperty("textFormat", kPlainText);
    Label().SetProperty("text", std::string(text));
}

void Text::SetStyled(std::string_view styled, std::string plain) {
    if (styled == plain)
        return SetValue(plain);

    // Icons are as tall as the letters beside them.
    const int size = SceneNode::ItemOf(Label()).property("font").value<QFont>().pixelSize();
    const auto icon =
        QString("<img align=\"middle\" width=\"%1\" height=\"%1\" src=\"image://sprite/").arg(size);

    // What was plain text a moment ago must never be read as markup.
    Label().SetProperty("text", std::string());
    Label().SetProperty("textFormat", kStyledText);
    Label().SetProperty("text", ToQt(styled).replace("<img src=\"", icon).toStdString());
    m_WithoutMarkup = std::move(plain);
}

std::string Text::LinkAt(Vector2 screenPosition) const {
    QQuickItem& label = SceneNode::ItemOf(Label());
    const QPointF point = label.mapFromScene(Window::Current().FromScreen(screenPosition));
    QString link;
    // The link stays empty when the point is on none.
    QMetaObject::invokeMethod(&label, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, point.x()),
                              Q_ARG(qreal, point.y()));
    // An address in markup has its ampersands escaped, so they are turned back for whoever
    // receives the link.
    return link.replace("&amp;", "&").toStdString();
}

Colour Text::TextColour() const {
    return Label().PropertyAs<Colour>("color");
}

void Text::SetTextColour(Colour colour) {
    Label().SetProperty("color", colour);
}

Vector2 Text::PreferredSize() const {
    return {Label().PropertyAs<float>("implicitWidth"), Label().PropertyAs<float>("implicitHeight")};
}

} // namespace Corvanta

#pragma once

#include "engine/scene/Assets.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

namespace Corvanta {

/// The compiled QML behind a `Template`.
class TemplateSource {
public:
    /// Throws if the QML has errors.
    static Template Owning(std::string name, std::unique_ptr<QQmlComponent> component);

    /// A component declared inside another template. It is usable while that one's instance lives.
    static Template Inline(QQmlComponent& component);

    static const TemplateSource& Of(const Template& source);
    static bool IsShared(const Template& source) { return source.m_Source.use_count() > 1; }

    /// Makes the items only; their components are still to be attached.
    SceneObject CreateItems(QQuickItem& parent) const;

    std::string Name;

private:
    QPointer<QQmlComponent> m_Component;
};

} // namespace Corvanta

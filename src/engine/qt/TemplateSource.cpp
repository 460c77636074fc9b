/*
 * Turns compiled QML into scene objects. Several `Template` handles share one source, whose QML
 * component either belongs to it or is declared inside another instance. `Instantiate` makes the
 * items, attaches the components declared on them, injects those and only then admits them.
 */
#include "engine/qt/TemplateSource.h"

#include "core/Log.h"
#include "engine/qt/Conversions.h"
#include "engine/qt/Lifecycle.h"
#include "engine/scene/Scenes.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace Corvanta {
namespace {

[[noreturn]] void Fail(std::string_view name, const QString& problem) {
    const auto text =
        fmt::format("The template \"{0}\" is broken: {1}", name, problem.trimmed().toStdString());
    Log::Mistake(text);
    throw std::runtime_error(text);
}

} // namespace

Template TemplateSource::Owning(std::string name, std::unique_ptr<QQmlComponent> component) {
    if (!component->isReady())
        Fail(name, component->errorString());
    Template result;
    // The QML engine may go first, and then takes the component with it.
    component->setParent(component->engine());
    // If the engine has already deleted the component, the `QPointer` is null and deleting it does
    // nothing, so either order of destruction frees it once.
    result.m_Source.reset(new TemplateSource, [](TemplateSource* source) {
        delete source->m_Component.data();
        delete source;
    });
    result.m_Source->Name = std::move(name);
    result.m_Source->m_Component = component.release();
    return result;
}

Template TemplateSource::Inline(QQmlComponent& component) {
    Template result;
    // The plain deleter leaves the component to whoever declares it. `Name` stays empty, so
    // `CreateItems` gives the copy no object name.
    result.m_Source = std::make_shared<TemplateSource>();
    result.m_Source->m_Component = &component;
    return result;
}

const TemplateSource& TemplateSource::Of(const Template& source) {
    if (!source)
        throw std::logic_error("A template was used that is absent");
    return *source.m_Source;
}

SceneObject TemplateSource::CreateItems(QQuickItem& parent) const {
    if (!m_Component)
        throw std::logic_error("A template was used after the object that declares it was destroyed");
    // An inline component needs the context it was declared in, to see the ids around it. One
    // loaded from C++ has none and takes the root context.
    QQmlContext* context = m_Component->creationContext();
    std::unique_ptr<QObject> root(
        m_Component->beginCreate(context ? context : m_Component->engine()->rootContext()));
    if (!root)
        Fail(Name, m_Component->errorString());

    // The parent is set first, so that no binding ever sees the item without one.
    auto* item = qobject_cast<QQuickItem*>(root.get());
    if (item) {
        item->setParent(&parent);
        item->setParentItem(&parent);
    }
    m_Component->completeCreate();
    // Tested only now because a creation that was begun must be completed; `root` then deletes the
    // object as the exception leaves.
    if (!item)
        Fail(Name, "its root is no item");
    if (!Name.empty())
        item->setObjectName(ToQt(Name));
    // The parent owns the item from here on, and QML's garbage collector must not delete it.
    QQmlEngine::setObjectOwnership(root.release(), QQmlEngine::CppOwnership);
    return SceneNode::ObjectOf(item);
}

const std::string& Template::Name() const {
    return TemplateSource::Of(*this).Name;
}

SceneObject Template::Instantiate(SceneObject parent, Container* container) const {
    const SceneObject object =
        TemplateSource::Of(*this).CreateItems(SceneNode::ItemOf(parent ? parent : Scenes::DefaultParent()));
    SceneNode::Of(object).Services = container;

    Lifecycle& lifecycle = Lifecycle::Current();
    const auto components = lifecycle.AttachDeclared(SceneNode::ItemOf(object));
    try {
        // If the third of five fails, the whole object goes and none of the five has been
        // admitted.
        for (Component* component : components)
            lifecycle.Inject(*component);
    } catch (...) {
        object.Destroy();
        throw;
    }
    lifecycle.Admit(components);
    return object;
}

} // namespace Corvanta

/*
 * Turns what a template declares on a Script into field values for the engine. CollectFields reads
 * the properties that the template added, then the entries of the map, and passes single values to
 * FromVariant, which picks a conversion by type. Lists, maps and objects call back into it, so
 * nested values come out as nested lists and Fields, made with the same owner string. Items become
 * scene objects, and QML components become templates.
 */
#include "engine/qt/Script.h"

#include "engine/qt/Conversions.h"
#include "engine/qt/SceneNode.h"
#include "engine/qt/TemplateSource.h"

#include <QVector2D>
#include <QVector3D>

#include <QJSValue>
#include <QMetaProperty>
#include <QQmlListReference>

namespace Corvanta {
namespace {

/// Turns QML's values into ones that know nothing of Qt.
struct FieldReader {
    const std::string& Owner;

    static FieldValue Numbers(auto... numbers) { return {FieldValue::List{FieldValue{double(numbers)}...}}; }

    void AddProperties(Fields& fields, QObject* object, const QMetaObject& base) const {
        const QMetaObject* meta = object->metaObject();
        // Indices below the base's count belong to the base and its ancestors and are skipped. For
        // a Script these are objectName, type, enabled and fields, so the first property that a
        // template adds has index 4.
        for (int i = base.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const bool isObjectList = property.metaType().flags() & QMetaType::IsQmlList;
            fields.Add(property.name(), isObjectList ? FromObjects(QQmlListReference(object, property.name()))
                                                     : FromVariant(property.read(object)));
        }
    }

    void AddEntries(Fields& fields, const QVariantMap& map) const {
        for (auto entry = map.begin(); entry != map.end(); ++entry)
            fields.Add(entry.key().toStdString(), FromVariant(entry.value()));
    }

    FieldValue FromObjects(const QQmlListReference& objects) const {
        FieldValue::List list;
        for (qsizetype i = 0; i < objects.count(); ++i)
            list.push_back(FromObject(objects.at(i)));
        return {list};
    }

    FieldValue FromObject(QObject* object) const {
        if (!object)
            return {};
        // A Script stands for the item it is declared on, so its parent is taken. If that is no
        // item, or a plain object is none itself, the cast gives null and the steps below go on
        // with the object as it came.
        if (auto* item = qobject_cast<QQuickItem*>(qobject_cast<Script*>(object) ? object->parent() : object))
            return {SceneNode::ObjectOf(item)};
        if (auto* component = qobject_cast<QQmlComponent*>(object))
            return {TemplateSource::Inline(*component)};
        Fields fields(Owner);
        AddProperties(fields, object, QObject::staticMetaObject);
        return {fields};
    }

    FieldValue FromMap(const QVariantMap& map) const {
        Fields fields(Owner);
        AddEntries(fields, map);
        return {fields};
    }

    FieldValue FromList(const QVariantList& items) const {
        FieldValue::List list;
        for (const QVariant& item : items)
            list.push_back(FromVariant(item));
        return {list};
    }

    FieldValue FromVariant(const QVariant& value) const {
        switch (value.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr: return {};
        case QMetaType::Bool: return {value.toBool()};
        case QMetaType::QString: return {value.toString().toStdString()};
        case QMetaType::QColor: return {FromQt(value.value<QColor>())};
        case QMetaType::QPointF: return Numbers(value.toPointF().x(), value.toPointF().y());
        case QMetaType::QSizeF: return Numbers(value.toSizeF().width(), value.toSizeF().height());
        case QMetaType::QVector2D: return FromVariant(value.value<QVector2D>().toPointF());
        case QMetaType::QVector3D: {
            const auto vector = value.value<QVector3D>();
            return Numbers(vector.x(), vector.y(), vector.z());
        }
        case QMetaType::QVariantMap: return FromMap(value.toMap());
        }
        // A value from JavaScript is unwrapped and sent round again, so that an array ends up in
        // FromList.
        if (value.metaType() == QMetaType::fromType<QJSValue>())
            return FromVariant(value.value<QJSValue>().toVariant());
        if (value.metaType().flags() & QMetaType::PointerToQObject)
            return FromObject(value.value<QObject*>());
        if (value.canConvert<QVariantList>())
            return FromList(value.value<QVariantList>());
        // What is left counts as a number: an int 3 becomes 3.0, and a value without a conversion
        // to double gives 0.
        return {value.toDouble()};
    }
};

} // namespace

Fields Script::CollectFields(const std::string& owner) {
    const FieldReader reader{owner};
    Fields fields(owner);
    reader.AddProperties(fields, this, staticMetaObject);
    reader.AddEntries(fields, m_MoreFields);
    return fields;
}

} // namespace Corvanta

#pragma once

#include "core/data/Enum.h"
#include "engine/motion/Easing.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <variant>

namespace Corvanta {

struct FieldValue;

/// The values that a template gives one of its components:
///
///     Script {
///         type: "CanvasGroupFade"
///         property real fadeInSpeed: 0.2
///         property list<Item> canvasGroups: [header, body]
///     }
///
/// A field can be a bool, int, float, text, named enum, `Colour`, `Vector2`, `Vector3`, `Sprite`, `Curve`
/// (a list of points), `SceneObject`, `Template` (inline or by address), a `Weak` to a component of the item
/// named, nested `Fields`, a struct with a `ReadFields` of its own, or an optional or vector of any of these.
/// A field of the wrong type, or one that `ReadFields` leaves unread, is recorded as a mistake.
class Fields {
public:
    /// `owner` names the component in messages.
    explicit Fields(std::string owner = "");

    /// A null item counts as not given.
    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;

    /// Leaves `value` as it is if the template does not give the field.
    template <typename T>
    void Read(std::string_view name, T& value) const;

    /// The same, but a missing field is a mistake.
    template <typename T>
    void Require(std::string_view name, T& value) const {
        if (!Has(name))
            Report(name, "is missing");
        Read(name, value);
    }

    // The engine's side.
    void Add(std::string name, FieldValue value);
    void ReportUnread() const;

private:
    struct Table;

    const FieldValue* Take(std::string_view name) const;
    void Report(std::string_view name, std::string_view problem) const;

    std::shared_ptr<Table> m_Table;
};

struct FieldValue {
    using List = std::vector<FieldValue>;

    std::variant<std::monostate, bool, double, std::string, Colour, SceneObject, Template, Fields, List> Data;
};

/// Each `Convert` tells whether the field was of a fitting type.
namespace FieldConversion {

bool Convert(const FieldValue& field, bool& value);
bool Convert(const FieldValue& field, int& value);
bool Convert(const FieldValue& field, float& value);
bool Convert(const FieldValue& field, double& value);
bool Convert(const FieldValue& field, std::string& value);
bool Convert(const FieldValue& field, Colour& value);
bool Convert(const FieldValue& field, Vector2& value);
bool Convert(const FieldValue& field, Vector3& value);
bool Convert(const FieldValue& field, Sprite& value);
bool Convert(const FieldValue& field, Curve& value);
bool Convert(const FieldValue& field, SceneObject& value);
bool Convert(const FieldValue& field, Template& value);
bool Convert(const FieldValue& field, Fields& value);
bool Convert(const FieldValue& field, PropertyValue& value);

template <NamedEnum Enum>
bool Convert(const FieldValue& field, Enum& value) {
    std::string name;
    const auto named = Convert(field, name) ? TryParseEnum<Enum>(name) : std::nullopt;
    value = named.value_or(value);
    return named.has_value();
}

template <typename T>
bool Convert(const FieldValue& field, Weak<T>& value) {
    SceneObject object;
    if (Convert(field, object) && object)
        value = object.GetComponent<T>();
    return bool(value);
}

template <typename Record>
    requires requires(Record record, Fields fields) { record.ReadFields(fields); }
bool Convert(const FieldValue& field, Record& value) {
    const auto* fields = std::get_if<Fields>(&field.Data);
    if (fields)
        value.ReadFields(*fields);
    return fields != nullptr;
}

template <typename T>
bool Convert(const FieldValue& field, std::vector<T>& values) {
    const auto* list = std::get_if<FieldValue::List>(&field.Data);
    if (!list)
        return false;
    values.clear();
    for (const FieldValue& item : *list) {
        T value{};
        if (!Convert(item, value))
            return false;
        values.push_back(std::move(value));
    }
    return true;
}

template <typename T>
bool Convert(const FieldValue& field, std::optional<T>& value) {
    return Convert(field, value.emplace());
}

} // namespace FieldConversion

template <typename T>
void Fields::Read(std::string_view name, T& value) const {
    if (const FieldValue* field = Take(name); field && !FieldConversion::Convert(*field, value))
        Report(name, "is of the wrong type, or names something that does not exist");
}

} // namespace Corvanta

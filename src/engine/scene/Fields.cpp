/*
 * Holds the named values given to one component and turns them into game types on demand. Add
 * fills a table, Read in the header fetches an entry through Take, which marks it as read, and
 * hands it to the matching Convert, and ReportUnread then logs the entries that nobody took.
 * Copies of a Fields share one table, so a read through one copy counts for the others.
 * ReportUnread has to come after the reading, or it logs fields that are still to be used.
 */
#include "engine/scene/Fields.h"

#include "core/Log.h"
#include "core/data/Lists.h"
#include "engine/qt/Conversions.h"

namespace Corvanta {

struct Fields::Table {
    struct Entry {
        std::string Name;
        FieldValue Value;
        bool IsRead = false;
    };

    // Gives a pointer into Entries, or null if the name is absent. Add may move or erase entries,
    // so don't keep the pointer across it.
    Entry* Find(std::string_view name) {
        return FindIf(Entries, [&](const Entry& entry) { return entry.Name == name; });
    }

    std::string Owner;
    std::vector<Entry> Entries;
};

namespace {

// Looks for nested fields in a value that was itself read, at any depth of lists. Values of other
// kinds have nothing inside to report.
void ReportUnreadInside(const FieldValue& value) {
    if (const auto* fields = std::get_if<Fields>(&value.Data))
        fields->ReportUnread();
    if (const auto* list = std::get_if<FieldValue::List>(&value.Data))
        std::ranges::for_each(*list, ReportUnreadInside);
}

// Succeeds only if the field holds exactly the alternative Stored, so a bool is not taken for a
// number. On failure `value` stays as it was.
template <typename Stored, typename T>
bool CopyFrom(const FieldValue& field, T& value) {
    const auto* stored = std::get_if<Stored>(&field.Data);
    if (stored)
        value = T(*stored);
    return stored != nullptr;
}

template <int Size>
bool ConvertVector(const FieldValue& field, glm::vec<Size, float>& value) {
    std::vector<float> numbers;
    // The length must match exactly: [1, 2, 3] does not fit a Vector2, as 3 != 2. Nothing is
    // written to `value` before this check.
    if (!FieldConversion::Convert(field, numbers) || Count(numbers) != Size)
        return false;
    std::ranges::copy(numbers, &value.x);
    return true;
}

/// The empty address stands for no asset.
template <typename Asset>
bool ConvertAddress(const FieldValue& field, Asset& value, bool (*has)(std::string_view),
                    Asset (*load)(std::string_view)) {
    const auto* address = std::get_if<std::string>(&field.Data);
    // An unknown address fails here, before `load` is called, so Read reports it as a mistake.
    if (!address || !(address->empty() || has(*address)))
        return false;
    value = address->empty() ? Asset() : load(*address);
    return true;
}

template <typename T>
bool ConvertProperty(const FieldValue& field, PropertyValue& value) {
    T converted{};
    const bool fits = FieldConversion::Convert(field, converted);
    if (fits)
        value = converted;
    return fits;
}

} // namespace

Fields::Fields(std::string owner) : m_Table(std::make_shared<Table>(std::move(owner))) {}

bool Fields::Has(std::string_view name) const {
    return m_Table->Find(name) != nullptr;
}

std::vector<std::string> Fields::Names() const {
    return Transform(m_Table->Entries, &Table::Entry::Name);
}

void Fields::Add(std::string name, FieldValue value) {
    // A later value replaces an earlier one of the same name, and a null value just removes it.
    // The name is compared here before it is moved from below.
    std::erase_if(m_Table->Entries, [&](const auto& entry) { return entry.Name == name; });
    if (!std::holds_alternative<std::monostate>(value.Data))
        m_Table->Entries.push_back({std::move(name), std::move(value)});
}

void Fields::ReportUnread() const {
    for (const auto& entry : m_Table->Entries)
        if (entry.IsRead)
            ReportUnreadInside(entry.Value);
        else
            Report(entry.Name, "is read by nobody");
}

// Marks the entry even though a conversion may still fail, so a field of the wrong type is
// reported for that and not also as unread.
const FieldValue* Fields::Take(std::string_view name) const {
    auto* entry = m_Table->Find(name);
    if (!entry)
        return nullptr;
    entry->IsRead = true;
    return &entry->Value;
}

void Fields::Report(std::string_view name, std::string_view problem) const {
    Log::Mistake(fmt::format("The field \"{0}\" of {1} {2}", name, m_Table->Owner, problem));
}

namespace FieldConversion {

bool Convert(const FieldValue& field, bool& value) {
    return CopyFrom<bool>(field, value);
}

bool Convert(const FieldValue& field, int& value) {
    const auto* number = std::get_if<double>(&field.Data);
    // The range is checked before the cast, which is undefined for a double that no int can hold.
    // 3.0 passes, 2.5 fails because it truncates to 2, and NaN fails the first comparison.
    return number && std::abs(*number) <= INT_MAX && *number == std::trunc(*number) &&
           CopyFrom<double>(field, value);
}

bool Convert(const FieldValue& field, float& value) {
    return CopyFrom<double>(field, value);
}

bool Convert(const FieldValue& field, double& value) {
    return CopyFrom<double>(field, value);
}

bool Convert(const FieldValue& field, std::string& value) {
    return CopyFrom<std::string>(field, value);
}

bool Convert(const FieldValue& field, Colour& value) {
    const auto* name = std::get_if<std::string>(&field.Data);
    // Text that names no colour falls through to CopyFrom, which fails on text and accepts only a
    // stored Colour.
    if (!name || !QColor::isValidColorName(ToQt(*name)))
        return CopyFrom<Colour>(field, value);
    value = FromQt(QColor::fromString(ToQt(*name)));
    return true;
}

bool Convert(const FieldValue& field, Vector2& value) {
    return ConvertVector(field, value);
}

bool Convert(const FieldValue& field, Vector3& value) {
    return ConvertVector(field, value);
}

bool Convert(const FieldValue& field, Sprite& value) {
    return ConvertAddress(field, value, Assets::HasSprite, Assets::LoadSprite);
}

bool Convert(const FieldValue& field, Curve& value) {
    std::vector<Vector2> points;
    // A curve needs at least one point, so an empty list is refused.
    if (!Convert(field, points) || points.empty())
        return false;
    value = Curve(points);
    return true;
}

bool Convert(const FieldValue& field, SceneObject& value) {
    return CopyFrom<SceneObject>(field, value);
}

bool Convert(const FieldValue& field, Template& value) {
    // An inline template is tried first, and only text is then looked up as an address.
    return CopyFrom<Template>(field, value) ||
           ConvertAddress(field, value, Assets::HasTemplate, Assets::LoadTemplate);
}

bool Convert(const FieldValue& field, Fields& value) {
    return CopyFrom<Fields>(field, value);
}

bool Convert(const FieldValue& field, PropertyValue& value) {
    // The first fit wins, so the order matters. The number 3 becomes a float, never an int, and
    // the text "red" stays text because std::string comes before Colour.
    return ConvertProperty<bool>(field, value) || ConvertProperty<float>(field, value) ||
           ConvertProperty<std::string>(field, value) || ConvertProperty<Colour>(field, value) ||
           ConvertProperty<Vector2>(field, value);
}

} // namespace FieldConversion
} // namespace Corvanta

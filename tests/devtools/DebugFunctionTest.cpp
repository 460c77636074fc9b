/*
 * Checks how text typed for a debug function's parameter becomes a typed value, and how a value is
 * shown as text again. The first test lists what each type accepts and refuses; the second
 * requires shown text to match what could have been typed.
 */
#include "devtools/functions/DebugFunction.h"

#include <gtest/gtest.h>

namespace Corvanta::Debug {
namespace {

// An enum value is held as its position in this list, so "Last" is 1. Typing 2 is accepted and 3
// is refused, as there are just three names.
const ParameterType kOrder =
    ParameterType::Enum("Corvanta::TurnOrderOverride", {"First", "Last", "SecondLast"});

TEST(DebugFunction, TypedInTextsConvertOrAreRefused) {
    struct Case {
        std::string_view Text;
        ParameterType Type;
        std::optional<Value> Expected;
    };
    // Spaces around a number are dropped but kept in Text. Bool ignores case while enum names do
    // not. 99999999999 overflows 32 bits and is refused, not wrapped.
    const Case cases[] = {
        {"9", ParameterType::Int32(), Value{9}},
        {" -3 ", ParameterType::Int32(), Value{-3}},
        {"+4", ParameterType::Int32(), Value{4}},
        {"9x", ParameterType::Int32(), std::nullopt},
        {"", ParameterType::Int32(), std::nullopt},
        {"99999999999", ParameterType::Int32(), std::nullopt},
        {"TRUE", ParameterType::Bool(), Value{true}},
        {"false", ParameterType::Bool(), Value{false}},
        {"1", ParameterType::Bool(), std::nullopt},
        {"0.5", ParameterType::Single(), Value{0.5f}},
        {"0,5", ParameterType::Double(), std::nullopt},
        {"nan", ParameterType::Double(), std::nullopt},
        {"2.25", ParameterType::Decimal(), Value{2.25}},
        {" Kettrim ", ParameterType::Text(), Value{std::string(" Kettrim ")}},
        {"Last", kOrder, Value{1}},
        {"last", kOrder, std::nullopt},
        {"2", kOrder, Value{2}},
        {"3", kOrder, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertObjectToType(c.Text, c.Type), c.Expected) << c.Text << " as " << c.Type.FullName;
}

TEST(DebugFunction, ValuesShowAsTheyAreTypedIn) {
    EXPECT_EQ(ToText(Value{1}, kOrder), "Last");
    EXPECT_EQ(ToText(Value{7}, ParameterType::Int32()), "7");
    EXPECT_EQ(ToText(Value{true}, ParameterType::Bool()), "true");
    EXPECT_EQ(ToText(Value{0.5}, ParameterType::Double()), "0.5");
    // Tries every text with every type and skips the refused pairs, such as "7" for the three-name
    // enum.
    for (auto text : {"7", "0.5", "true", "SecondLast"})
        for (const auto& type :
             {ParameterType::Int32(), ParameterType::Double(), ParameterType::Bool(), kOrder})
            if (auto value = ConvertObjectToType(text, type))
                EXPECT_EQ(ToText(*value, type), text);
}

} // namespace
} // namespace Corvanta::Debug

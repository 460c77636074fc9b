#pragma once

#include "rules/Vocabulary.h"

#include <bitset>

namespace Corvanta {

/// The optional rules in force in one game.
class ExtraGameRules {
public:
    void SetRule(ExtraGameRuleType rule) { m_ActiveRules.set(static_cast<size_t>(rule)); }
    bool IsRuleEnabled(ExtraGameRuleType rule) const { return m_ActiveRules.test(static_cast<size_t>(rule)); }

    bool operator==(const ExtraGameRules&) const = default;

private:
    std::bitset<static_cast<size_t>(ExtraGameRuleType::COUNT) + 1> m_ActiveRules;
};

} // namespace Corvanta

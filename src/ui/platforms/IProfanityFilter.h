#pragma once

#include <functional>
#include <string>

namespace Corvanta {

enum class EFilterTextContext { Unknown, GameContent, Chat, Name };

/// The platform's filter for text that people have written.
class IProfanityFilter {
public:
    virtual ~IProfanityFilter() = default;
    virtual void ProfanityFilterAsync(std::string input, EFilterTextContext context,
                                      std::string sourcePlayerId,
                                      std::function<void(std::string)> resultCallback) = 0;
};

} // namespace Corvanta

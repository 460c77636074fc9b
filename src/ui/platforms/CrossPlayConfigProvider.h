#pragma once

#include "app/switches/RunningPlatform.h"
#include "core/async/Task.h"

namespace Corvanta::VLW::Platforms {

struct CrossPlayConfig {
    std::vector<RunningPlatform> EnabledPlatforms;
};
BOOST_DESCRIBE_STRUCT(CrossPlayConfig, (), (EnabledPlatforms))

/// Decides from a hosted file whether this platform may play with others. The file is fetched until
/// it has come once.
class CrossPlayConfigProvider : public TaskOwner {
public:
    explicit CrossPlayConfigProvider(bool crossPlayEnabledByDefault)
        : m_CrossPlayEnabledByDefault(crossPlayEnabledByDefault) {}

    /// A failed download answers the default. A file that cannot be read fails the task, with no answer.
    Task<> IsCrossPlayEnabled(std::string configUrl, std::function<void(bool)> onComplete);

private:
    bool m_CrossPlayEnabledByDefault;
    std::optional<CrossPlayConfig> m_CrossPlayConfig;
};

} // namespace Corvanta::VLW::Platforms

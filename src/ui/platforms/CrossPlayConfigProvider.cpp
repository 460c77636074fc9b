/*
 * Answers whether the running platform is in a downloaded list, which is kept for later calls once
 * it has been read.
 */
#include "ui/platforms/CrossPlayConfigProvider.h"

#include "app/libs/web/WebRequest.h"
#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "ui/platforms/Platform.h"

namespace Corvanta::VLW::Platforms {

Task<> CrossPlayConfigProvider::IsCrossPlayEnabled(std::string configUrl,
                                                   std::function<void(bool)> onComplete) {
    if (!m_CrossPlayConfig) {
        const HttpResponse response = co_await WebRequest::Client().Send({.Url = configUrl});
        if (response.IsSuccess())
            m_CrossPlayConfig = Json::Read<CrossPlayConfig>(response.Body);
    }
    // A list that was read but is empty answers false; the default serves only while there is no
    // list.
    Invoke(onComplete, m_CrossPlayConfig ? Contains(m_CrossPlayConfig->EnabledPlatforms, Platform::Running())
                                         : m_CrossPlayEnabledByDefault);
}

} // namespace Corvanta::VLW::Platforms

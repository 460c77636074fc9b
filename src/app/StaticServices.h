#pragma once

namespace Corvanta {

/// Forgets all that the services keep for the whole process: the platform, the store's handler, the HTTP
/// client, addresses and caches. Call it before what they borrow goes away; another run may then follow.
void ResetStaticServices();

} // namespace Corvanta

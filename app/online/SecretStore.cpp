#include "app/online/SecretStore.h"

#ifdef TSL_HAVE_LIBSECRET
#include "app/online/LibSecretStore.h"
#endif

#include <mutex>

namespace {
CSecretStore* g_installed = nullptr;
}

CSecretStore* GetSecretStore()
{
    if (g_installed)
        return g_installed;
#ifdef TSL_HAVE_LIBSECRET
    static std::once_flag once;
    static CLibSecretStore* desktop = nullptr;
    std::call_once(once, [] {
        if (CLibSecretStore::IsServiceAvailable()) {
            static CLibSecretStore store;
            desktop = &store;
        }
    });
    return desktop;
#else
    return nullptr;
#endif
}

void InstallSecretStore(CSecretStore* store)
{
    g_installed = store;
}

// The exports that the client calls, through the import library.
#include <map>
#include <string_view>

#include "windows/calls.h"

namespace qvx::client {

// A name is looked up in a fixed table instead of asking the loader, so an export missing from the
// table gives null here even if the DLL has it. The casts drop the types of the functions; the
// caller has to pass arguments of the right shape again.
void* exportAddress(const char* name) {
    // Built once, in the first call, and only read after that, so the client's threads can share
    // it. The keys view string literals, which last as long as the program.
    static const std::map<std::string_view, void*> imported{
        {"qvxenGetLibVersion", reinterpret_cast<void*>(&qvxenGetLibVersion)},
        {"qvxsExp_64f_A53", reinterpret_cast<void*>(&qvxsExp_64f_A53)},
        {"qvxsExpm1_64f_A53", reinterpret_cast<void*>(&qvxsExpm1_64f_A53)},
        {"qvxsLn_32f_A24", reinterpret_cast<void*>(&qvxsLn_32f_A24)},
        {"qvxsExp_32f_A11", reinterpret_cast<void*>(&qvxsExp_32f_A11)},
        {"qvxsRint_64f", reinterpret_cast<void*>(&qvxsRint_64f)},
        {"qvxsRound_32f", reinterpret_cast<void*>(&qvxsRound_32f)},
        {"qvxsAdd_32f_A24", reinterpret_cast<void*>(&qvxsAdd_32f_A24)},
        {"qvxsPow_64f_A53", reinterpret_cast<void*>(&qvxsPow_64f_A53)},
        {"qvxsPowx_32f_A24", reinterpret_cast<void*>(&qvxsPowx_32f_A24)},
        {"qvxsSinCos_64f_A53", reinterpret_cast<void*>(&qvxsSinCos_64f_A53)},
        {"qvxsModf_32f", reinterpret_cast<void*>(&qvxsModf_32f)},
        {"qvxsCIS_32fc_A24", reinterpret_cast<void*>(&qvxsCIS_32fc_A24)},
        {"qvxsAbs_64fc_A53", reinterpret_cast<void*>(&qvxsAbs_64fc_A53)},
        {"qvxsAsinh_64fc_A53", reinterpret_cast<void*>(&qvxsAsinh_64fc_A53)},
        {"qvxsMul_32fc_A24", reinterpret_cast<void*>(&qvxsMul_32fc_A24)},
        {"qvxsPowx_64fc_A53", reinterpret_cast<void*>(&qvxsPowx_64fc_A53)},
    };
    // The name is compared by its characters, not by its address.
    const auto found = imported.find(name);
    return found == imported.end() ? nullptr : found->second;
}

}  // namespace qvx::client

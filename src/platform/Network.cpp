/*
 * Reads the system's list of interfaces without sending any traffic, so a true answer does not
 * promise that a particular server can be reached.
 */
#include "platform/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace torvask {

bool SystemNetwork::IsReachable() const
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // getifaddrs leaves ifa_addr null for an interface without an address.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool connected = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        reachable |= connected && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return reachable;
}

} // namespace torvask

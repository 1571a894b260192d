// Whether the device can reach a network at all.
#pragma once

namespace torvask {

class Network {
public:
    virtual ~Network() = default;
    virtual bool IsReachable() const = 0;
};

/// Reachable when an interface other than the loopback is up and has an address.
class SystemNetwork : public Network {
public:
    bool IsReachable() const override;
};

class ManualNetwork : public Network {
public:
    bool IsReachable() const override { return reachable; }

    bool reachable = true;
};

} // namespace torvask

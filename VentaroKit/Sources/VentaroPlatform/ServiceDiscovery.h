#pragma once

// DNS service discovery on the local network: make a service of this device known under a name,
// watch which services of a type are around, and look up where one of them listens. Every
// operation runs until the handle it returns is destroyed, and reports on the main thread, never
// from inside the call that started it. A handler may destroy its own operation.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ventaro {

class ServiceDiscovery {
public:
    // A service as browsing finds it; resolve() tells where it listens.
    struct Endpoint {
        std::string name;
        std::string type;    // "_example._tcp"
        std::string domain;  // "local." and the like

        friend bool operator==(const Endpoint&, const Endpoint&) = default;
    };

    struct Address {
        std::string host;  // a numeric IPv4 or IPv6 address (with its scope where it needs one)
        std::uint16_t port = 0;

        friend bool operator==(const Address&, const Address&) = default;
    };

    struct RegistrationHandlers {
        // The name under which the service was announced; it differs from the requested one
        // when another service already had that name.
        std::function<void(const std::string& name)> registered;
        std::function<void(const std::string& error)> failed;
    };

    struct BrowseHandlers {
        // Every service of the type now seen, this device's own included, in the order found.
        std::function<void(const std::vector<Endpoint>&)> resultsChanged;
        // The browser reached the network and reported what it found so far.
        std::function<void()> ready;
        // The browser cannot look (the daemon is gone, no network); it may recover later.
        std::function<void(const std::string& error)> failed;
    };

    // Either an address or an error.
    using ResolveHandler = std::function<void(const Address* address, const std::string& error)>;

    // What a running operation is held by; destroying it stops the operation.
    class Operation {
    public:
        virtual ~Operation() = default;
    };

    virtual ~ServiceDiscovery() = default;

    // The address a service it announces should accept connections on, when it must keep to one
    // (a network inside this machine); empty for every address.
    virtual std::string listenHost() const { return {}; }

    [[nodiscard]] virtual std::unique_ptr<Operation> registerService(const std::string& name, const std::string& type,
                                                                     std::uint16_t port,
                                                                     RegistrationHandlers handlers) = 0;
    [[nodiscard]] virtual std::unique_ptr<Operation> browse(const std::string& type, BrowseHandlers handlers) = 0;
    [[nodiscard]] virtual std::unique_ptr<Operation> resolve(const Endpoint& endpoint, ResolveHandler handler) = 0;
};

}  // namespace ventaro

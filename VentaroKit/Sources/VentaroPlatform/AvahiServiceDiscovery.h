#pragma once

// Service discovery through the Avahi daemon (over the system bus), driven from the Qt event loop
// of the thread that creates it. Its resolver gives numeric addresses, so peers are reached
// without a host-name lookup of their own. A daemon that is missing or goes away is reported to
// every operation as its failure, in words a user understands; the next operation started after
// that connects again.

#include <memory>
#include <optional>
#include <string>

#include "VentaroPlatform/ServiceDiscovery.h"

namespace ventaro {

struct AvahiConnection;

class AvahiServiceDiscovery final : public ServiceDiscovery {
public:
    AvahiServiceDiscovery();
    ~AvahiServiceDiscovery() override;

    // Why the daemon cannot be used; absent while it can.
    std::optional<std::string> error() const;

    std::unique_ptr<Operation> registerService(const std::string& name, const std::string& type,
                                               std::uint16_t port, RegistrationHandlers handlers) override;
    std::unique_ptr<Operation> browse(const std::string& type, BrowseHandlers handlers) override;
    std::unique_ptr<Operation> resolve(const Endpoint& endpoint, ResolveHandler handler) override;

private:
    // The daemon connection for a new operation.
    const std::shared_ptr<AvahiConnection>& connection();

    std::shared_ptr<AvahiConnection> client_;  // shared with the operations, which must go before it
};

}  // namespace ventaro

#pragma once

// Service discovery within one process, for tests: every service registered through one object
// is seen by every browser of the same object, as on one local network. A name that is taken gets
// a number, "Name (2)", as a real responder renames on a collision. Services resolve to the
// loopback address. Reports are posted to the clock, never made from inside a call.

#include <memory>
#include <string>

#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/ServiceDiscovery.h"

namespace ventaro {

class InProcessServiceDiscovery final : public ServiceDiscovery {
public:
    static constexpr const char* domain = "local.";
    static constexpr const char* host = "127.0.0.1";

    explicit InProcessServiceDiscovery(Clock& clock);
    ~InProcessServiceDiscovery() override;

    std::unique_ptr<Operation> registerService(const std::string& name, const std::string& type,
                                               std::uint16_t port, RegistrationHandlers handlers) override;
    std::unique_ptr<Operation> browse(const std::string& type, BrowseHandlers handlers) override;
    std::unique_ptr<Operation> resolve(const Endpoint& endpoint, ResolveHandler handler) override;
    // Its services are reached on loopback only, so nothing outside this machine can connect.
    std::string listenHost() const override { return host; }

    // Every running browser reports that it cannot look, or that it is back.
    void failBrowsers(const std::string& error);
    void readyBrowsers();

private:
    struct Network;
    class Registration;
    class Browser;
    class Resolution;

    std::shared_ptr<Network> network_;
};

}  // namespace ventaro

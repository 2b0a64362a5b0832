/*
 * Simulates service discovery inside one process. Registrations and browsers enter themselves in a
 * shared network when constructed and leave it when destroyed; each registration coming or going
 * sends browsers of its type a fresh list. Handlers are called through the clock, and a report is
 * dropped once its operation is gone. The caller therefore has to keep the returned operation for
 * as long as it wants reports.
 */
#include "VentaroPlatform/InProcessServiceDiscovery.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace ventaro {

// Shared by the discovery object, its registrations and its browsers. The lists hold plain
// pointers that own nothing, so each entry must remove itself before it dies.
struct InProcessServiceDiscovery::Network {
    explicit Network(Clock& c) : clock(c) {}

    // Held by reference: the clock must outlive the network and every operation that posts to it.
    Clock& clock;
    std::vector<Registration*> registrations;  // in the order registered
    std::vector<Browser*> browsers;

    std::vector<Endpoint> endpoints(const std::string& type) const;
    bool taken(const std::string& name, const std::string& type) const;
    void announce(const std::string& type);
};

// Each operation's reports run only while the operation still exists.
class InProcessOperation : public ServiceDiscovery::Operation {
protected:
    // The weak pointer is checked when the work runs, not when it is posted. Work may therefore
    // capture this: if the operation was destroyed in between, it is skipped.
    void post(Clock& clock, std::function<void()> work) {
        clock.post([alive = std::weak_ptr<char>(alive_), work = std::move(work)] {
            if (!alive.expired()) work();
        });
    }

private:
    // Never read; only its lifetime matters. It must not be shared outside the operation, or
    // reports would run after the operation is gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

class InProcessServiceDiscovery::Registration final : public InProcessOperation {
public:
    Registration(std::shared_ptr<Network> network, std::string name, std::string type, std::uint16_t port,
                 RegistrationHandlers handlers)
        : network_(std::move(network)), type_(std::move(type)), port_(port) {
        name_ = name;
        // The first free number from 2 up is added to the wanted name: with "Desk" and "Desk (2)"
        // registered, a third "Desk" becomes "Desk (3)". The same name under another type does not
        // clash. This has to run before the registration is listed, or it would find its own name
        // taken.
        for (int number = 2; network_->taken(name_, type_); ++number) name_ = name + " (" + std::to_string(number) + ")";
        network_->registrations.push_back(this);
        // Reports the name finally used, which may differ from the one asked for.
        post(network_->clock, [this, registered = std::move(handlers.registered)] {
            if (registered) registered(name_);
        });
        // Comes after the registration is listed, so the list sent to browsers includes it.
        network_->announce(type_);
    }
    ~Registration() override {
        // Leaves the list before announcing, so browsers get the remaining services without this
        // one.
        std::erase(network_->registrations, this);
        network_->announce(type_);
    }

    const std::string& name() const { return name_; }
    const std::string& type() const { return type_; }
    std::uint16_t port() const { return port_; }

private:
    // Shared ownership keeps the network there for the destructor, even if the discovery object
    // went first.
    std::shared_ptr<Network> network_;
    std::string name_;
    std::string type_;
    std::uint16_t port_;
};

class InProcessServiceDiscovery::Browser final : public InProcessOperation {
public:
    Browser(std::shared_ptr<Network> network, std::string type, BrowseHandlers handlers)
        : network_(std::move(network)), type_(std::move(type)), handlers_(std::move(handlers)) {
        network_->browsers.push_back(this);
        // Ready is posted ahead of the first results. Those follow even when no service matches,
        // so a new browser hears of an empty network too.
        ready();
        resultsChanged(network_->endpoints(type_));
    }
    // Once out of the list, no later announcement can reach this browser; reports already posted
    // are dropped by the liveness check.
    ~Browser() override { std::erase(network_->browsers, this); }

    const std::string& type() const { return type_; }

    // The list is a snapshot from the time of posting; later changes arrive as reports of their
    // own.
    void resultsChanged(std::vector<Endpoint> endpoints) {
        post(network_->clock, [this, endpoints = std::move(endpoints)] {
            // The handler is copied before the call because it may destroy this browser, and
            // handlers_ with it, while it is still running.
            if (auto handler = handlers_.resultsChanged) handler(endpoints);
        });
    }
    void ready() {
        post(network_->clock, [this] {
            if (auto handler = handlers_.ready) handler();
        });
    }
    void failed(std::string error) {
        post(network_->clock, [this, error = std::move(error)] {
            if (auto handler = handlers_.failed) handler(error);
        });
    }

private:
    std::shared_ptr<Network> network_;
    std::string type_;
    BrowseHandlers handlers_;
};

// Looks the endpoint up once, on construction, and stays out of the network's lists. Destroying it
// before the report runs cancels the answer.
class InProcessServiceDiscovery::Resolution final : public InProcessOperation {
public:
    Resolution(const Network& network, const Endpoint& endpoint, ResolveHandler handler) {
        // Name, type and domain must all match. A service registered after this moment is not
        // found, even if the answer has not been delivered yet.
        const auto found = std::find_if(network.registrations.begin(), network.registrations.end(),
                                        [&](const Registration* registration) {
                                            return registration->name() == endpoint.name &&
                                                   registration->type() == endpoint.type &&
                                                   endpoint.domain == domain;
                                        });
        std::optional<Address> address;
        if (found != network.registrations.end()) address = Address{host, (*found)->port()};
        // The address is captured by value, as the handler gets a pointer into this closure. That
        // pointer holds only during the call, so a handler must copy what it keeps.
        post(network.clock, [address, handler = std::move(handler)] {
            if (address)
                handler(&*address, {});
            else
                handler(nullptr, "The service is not on the network.");
        });
    }
};

std::vector<ServiceDiscovery::Endpoint> InProcessServiceDiscovery::Network::endpoints(const std::string& type) const {
    std::vector<Endpoint> found;
    // Endpoints come out in the order of registration, as the list is only appended to and erased
    // from.
    for (const Registration* registration : registrations)
        if (registration->type() == type) found.push_back({registration->name(), type, domain});
    return found;
}

bool InProcessServiceDiscovery::Network::taken(const std::string& name, const std::string& type) const {
    return std::any_of(registrations.begin(), registrations.end(), [&](const Registration* registration) {
        return registration->name() == name && registration->type() == type;
    });
}

void InProcessServiceDiscovery::Network::announce(const std::string& type) {
    // Sends the whole current list rather than the change, so a browser can replace what it had.
    for (Browser* browser : browsers)
        if (browser->type() == type) browser->resultsChanged(endpoints(type));
}

InProcessServiceDiscovery::InProcessServiceDiscovery(Clock& clock) : network_(std::make_shared<Network>(clock)) {}

// Operations already handed out may outlive this object, as registrations and browsers share the
// network and a resolution no longer needs it.
InProcessServiceDiscovery::~InProcessServiceDiscovery() = default;

std::unique_ptr<ServiceDiscovery::Operation> InProcessServiceDiscovery::registerService(const std::string& name,
                                                                                        const std::string& type,
                                                                                        std::uint16_t port,
                                                                                        RegistrationHandlers handlers) {
    return std::make_unique<Registration>(network_, name, type, port, std::move(handlers));
}

std::unique_ptr<ServiceDiscovery::Operation> InProcessServiceDiscovery::browse(const std::string& type,
                                                                               BrowseHandlers handlers) {
    return std::make_unique<Browser>(network_, type, std::move(handlers));
}

std::unique_ptr<ServiceDiscovery::Operation> InProcessServiceDiscovery::resolve(const Endpoint& endpoint,
                                                                                ResolveHandler handler) {
    return std::make_unique<Resolution>(*network_, endpoint, std::move(handler));
}

void InProcessServiceDiscovery::failBrowsers(const std::string& error) {
    // Reaches browsers of every type and leaves them listed, so they still get results afterwards.
    for (Browser* browser : network_->browsers) browser->failed(error);
}

void InProcessServiceDiscovery::readyBrowsers() {
    // Repeats the ready report without a new list, as after a failure that has passed.
    for (Browser* browser : network_->browsers) browser->ready();
}

}  // namespace ventaro

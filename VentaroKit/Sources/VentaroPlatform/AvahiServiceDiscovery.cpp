/*
 * Runs registering, browsing and resolving as operation objects over a shared avahi client. Each
 * constructor starts a library object, whose callback gets the operation back from userdata, and
 * results go through post() to the user's handlers. The connection keeps raw pointers to its
 * operations so that a client failure reaches them, while each operation holds a share of the
 * connection, so the client outlives the library objects made from it. A connection that has an
 * error gets no new operations: the next one opens a new connection.
 */
#include "VentaroPlatform/AvahiServiceDiscovery.h"

#include <net/if.h>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>

#include <QCoreApplication>

#include "VentaroPlatform/AvahiErrorText.h"
#include "VentaroPlatform/AvahiQtPoll.h"

namespace ventaro {

class AvahiOperation;

// The daemon connection that the operations share.
struct AvahiConnection {
    AvahiQtPoll poll;  // outlives the client below, whose watches it holds
    AvahiClient* client = nullptr;
    // Once set it stays set. A null client always comes with an error, so operations check this
    // before they use the client.
    std::optional<std::string> error;
    // Not owned: an operation adds itself on construction and takes itself out on destruction.
    std::vector<AvahiOperation*> operations;

    AvahiConnection();
    ~AvahiConnection() {
        if (client != nullptr) avahi_client_free(client);
    }
    // Needs a client, so it is for calls that failed on a connection that was made.
    std::string lastError() const { return avahiErrorText(avahi_client_errno(client)); }
};

// Reports of an operation reach its handlers on a later turn of the event loop, outside the
// library's callbacks, and only while the operation exists: a handler may end its operation.
class AvahiOperation : public ServiceDiscovery::Operation {
public:
    explicit AvahiOperation(std::shared_ptr<AvahiConnection> client) : client_(std::move(client)) {
        client_->operations.push_back(this);
    }
    ~AvahiOperation() override { std::erase(client_->operations, this); }

    // The daemon went away: the library's objects of this operation are gone with it.
    virtual void clientFailed(const std::string& error) = 0;

protected:
    // Queues the work on the application object, so a QCoreApplication must exist and the work
    // runs in its thread. The closure holds only a weak reference to alive_, whose sole owner is
    // the operation: destroying the operation expires it, and work still in the queue is dropped
    // before it touches a dangling pointer.
    void post(std::function<void()> work) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [alive = std::weak_ptr<char>(alive_), work = std::move(work)] {
                if (!alive.expired()) work();
            },
            Qt::QueuedConnection);
    }
    AvahiClient* client() const { return client_->client; }
    const std::shared_ptr<AvahiConnection>& shared() const { return client_; }

private:
    std::shared_ptr<AvahiConnection> client_;
    // The value is unused; only its lifetime counts.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

AvahiConnection::AvahiConnection() {
    int code = 0;
    // Without the no-fail flag this returns null when no daemon is running. The library can call
    // the callback before this call has returned, while `client` is still null, which is why the
    // callback asks `failing` for its error.
    client = avahi_client_new(
        poll.poll(), AvahiClientFlags(0),
        [](AvahiClient* failing, AvahiClientState state, void* userdata) {
            if (state != AVAHI_CLIENT_FAILURE) return;
            auto* self = static_cast<AvahiConnection*>(userdata);
            self->error = avahiErrorText(avahi_client_errno(failing));
            // Walks a copy, so a change of the list meanwhile cannot upset the loop.
            for (AvahiOperation* operation : std::vector(self->operations)) operation->clientFailed(*self->error);
        },
        this, &code);
    if (client == nullptr) error = avahiErrorText(code);
}

namespace {

class Registration final : public AvahiOperation {
public:
    Registration(std::shared_ptr<AvahiConnection> client, std::string name, std::string type,
                 std::uint16_t port, ServiceDiscovery::RegistrationHandlers handlers)
        : AvahiOperation(std::move(client)),
          name_(std::move(name)),
          type_(std::move(type)),
          port_(port),
          handlers_(std::move(handlers)) {
        // Without a usable client nothing is started. The failure is posted, so the handler runs
        // from the event loop and not from inside this constructor.
        if (shared()->error) {
            failed(*shared()->error);
            return;
        }
        group_ = avahi_entry_group_new(
            this->client(),
            [](AvahiEntryGroup* group, AvahiEntryGroupState state, void* userdata) {
                static_cast<Registration*>(userdata)->changed(group, state);
            },
            this);
        if (group_ == nullptr) {
            failed(shared()->lastError());
            return;
        }
        announce(group_);
    }
    ~Registration() override {
        if (group_ != nullptr) avahi_entry_group_free(group_);
    }

    // With the pointer cleared, the destructor leaves the group alone.
    void clientFailed(const std::string& error) override {
        group_ = nullptr;  // freed with the client
        failed(error);
    }

private:
    // Adds the service under the current name, taking the next free name while it is taken here.
    void announce(AvahiEntryGroup* group) {
        // The nulls leave domain and host to the daemon and end the TXT list, which stays empty.
        // For a taken "Printer" the library suggests "Printer #2", then "Printer #3", and the loop
        // stops at the first free one. Any other error leaves the loop too, and only a successful
        // add is committed.
        int result = 0;
        while ((result = avahi_entry_group_add_service(group, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC,
                                                       AvahiPublishFlags(0), name_.c_str(), type_.c_str(), nullptr,
                                                       nullptr, port_, nullptr)) == AVAHI_ERR_COLLISION)
            rename();
        if (result >= 0) result = avahi_entry_group_commit(group);
        if (result < 0) failed(avahiErrorText(result));
    }

    // The group comes as an argument because the library can call this before
    // avahi_entry_group_new() has returned and group_ is set.
    void changed(AvahiEntryGroup* group, AvahiEntryGroupState state) {
        switch (state) {
        case AVAHI_ENTRY_GROUP_ESTABLISHED:
            // The name is copied now, as a later collision could change name_ before the queue
            // runs. The handler is copied when called, since it may destroy this operation, and
            // handlers_ with it, while running.
            post([this, name = name_] {
                if (auto handler = handlers_.registered) handler(name);
            });
            break;
        case AVAHI_ENTRY_GROUP_COLLISION:
            // Another device on the network has the name.
            rename();
            // The group still holds the entry under the old name; it must be emptied before the
            // service is added again.
            avahi_entry_group_reset(group);
            announce(group);
            break;
        case AVAHI_ENTRY_GROUP_FAILURE:
            failed(avahiErrorText(avahi_client_errno(avahi_entry_group_get_client(group))));
            break;
        default:
            break;
        }
    }

    void rename() {
        // The library allocates the result, so it goes back through avahi_free().
        char* next = avahi_alternative_service_name(name_.c_str());
        name_ = next;
        avahi_free(next);
    }

    void failed(std::string error) {
        post([this, error = std::move(error)] {
            if (auto handler = handlers_.failed) handler(error);
        });
    }

    std::string name_;
    std::string type_;
    std::uint16_t port_;
    ServiceDiscovery::RegistrationHandlers handlers_;
    AvahiEntryGroup* group_ = nullptr;
};

class Browser final : public AvahiOperation {
public:
    Browser(std::shared_ptr<AvahiConnection> client, const std::string& type,
            ServiceDiscovery::BrowseHandlers handlers)
        : AvahiOperation(std::move(client)), handlers_(std::move(handlers)) {
        if (shared()->error) {
            failed(*shared()->error);
            return;
        }
        browser_ = avahi_service_browser_new(this->client(), AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, type.c_str(),
                                             nullptr, AvahiLookupFlags(0), &Browser::changed, this);
        if (browser_ == nullptr) failed(shared()->lastError());
    }
    ~Browser() override {
        if (browser_ != nullptr) avahi_service_browser_free(browser_);
    }

    void clientFailed(const std::string& error) override {
        // Left to the client, so the destructor must not free it.
        browser_ = nullptr;
        failed(error);
    }

private:
    // One service shows once per network interface and address family it is seen on.
    struct Sighting {
        AvahiIfIndex interface;
        AvahiProtocol protocol;
        ServiceDiscovery::Endpoint endpoint;
        // Removal relies on this: only a sighting with the same interface, protocol and endpoint
        // goes.
        friend bool operator==(const Sighting&, const Sighting&) = default;
    };

    static void changed(AvahiServiceBrowser* browser, AvahiIfIndex interface, AvahiProtocol protocol,
                        AvahiBrowserEvent event, const char* name, const char* type, const char* domain,
                        AvahiLookupResultFlags, void* userdata) {
        auto* self = static_cast<Browser*>(userdata);
        switch (event) {
        case AVAHI_BROWSER_NEW:
            self->sightings_.push_back({interface, protocol, {name, type, domain}});
            self->resultsChanged();
            break;
        case AVAHI_BROWSER_REMOVE:
            std::erase(self->sightings_, Sighting{interface, protocol, {name, type, domain}});
            self->resultsChanged();
            break;
        case AVAHI_BROWSER_ALL_FOR_NOW:
            // Queued behind the results posted so far, so ready comes after them.
            self->post([self] {
                if (auto handler = self->handlers_.ready) handler();
            });
            break;
        case AVAHI_BROWSER_FAILURE:
            self->failed(avahiErrorText(avahi_client_errno(avahi_service_browser_get_client(browser))));
            break;
        case AVAHI_BROWSER_CACHE_EXHAUSTED:
            break;
        }
    }

    // Builds the full list each time, one entry per endpoint in order of first sighting. A service
    // seen over IPv4 and IPv6 on one interface has two sightings but one entry, and it stays
    // listed until both are removed.
    void resultsChanged() {
        std::vector<ServiceDiscovery::Endpoint> endpoints;
        for (const Sighting& sighting : sightings_)
            if (std::find(endpoints.begin(), endpoints.end(), sighting.endpoint) == endpoints.end())
                endpoints.push_back(sighting.endpoint);
        post([this, endpoints = std::move(endpoints)] {
            if (auto handler = handlers_.resultsChanged) handler(endpoints);
        });
    }

    void failed(std::string error) {
        post([this, error = std::move(error)] {
            if (auto handler = handlers_.failed) handler(error);
        });
    }

    ServiceDiscovery::BrowseHandlers handlers_;
    AvahiServiceBrowser* browser_ = nullptr;
    std::vector<Sighting> sightings_;
};

class Resolution final : public AvahiOperation {
public:
    Resolution(std::shared_ptr<AvahiConnection> client, const ServiceDiscovery::Endpoint& endpoint,
               ServiceDiscovery::ResolveHandler handler)
        : AvahiOperation(std::move(client)), handler_(std::move(handler)) {
        if (shared()->error) {
            answer(std::nullopt, *shared()->error);
            return;
        }
        resolver_ = avahi_service_resolver_new(this->client(), AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC,
                                               endpoint.name.c_str(), endpoint.type.c_str(), endpoint.domain.c_str(),
                                               AVAHI_PROTO_UNSPEC, AvahiLookupFlags(0), &Resolution::found, this);
        if (resolver_ == nullptr) answer(std::nullopt, shared()->lastError());
    }
    ~Resolution() override {
        if (resolver_ != nullptr) avahi_service_resolver_free(resolver_);
    }

    void clientFailed(const std::string& error) override {
        resolver_ = nullptr;
        answer(std::nullopt, error);
    }

private:
    static void found(AvahiServiceResolver* resolver, AvahiIfIndex interface, AvahiProtocol, AvahiResolverEvent event,
                      const char*, const char*, const char*, const char*, const AvahiAddress* address,
                      std::uint16_t port, AvahiStringList*, AvahiLookupResultFlags, void* userdata) {
        auto* self = static_cast<Resolution*>(userdata);
        if (event != AVAHI_RESOLVER_FOUND || address == nullptr) {
            self->answer(std::nullopt, avahiErrorText(avahi_client_errno(avahi_service_resolver_get_client(resolver))));
            return;
        }
        std::array<char, AVAHI_ADDRESS_STR_MAX> text{};
        avahi_address_snprint(text.data(), text.size(), address);
        std::string host = text.data();
        // A link-local IPv6 address is only reachable through the interface it was seen on.
        const auto& bytes = address->data.ipv6.address;
        std::array<char, IF_NAMESIZE> interfaceName{};
        // fe80::/10 fixes the first ten bits, so the second byte is masked to its top two: 0x9a
        // gives 0x80 and matches, 0xc0 gives 0xc0 and does not. A match on eth0 turns fe80::1 into
        // fe80::1%eth0; if the interface index has no name, the plain address is passed on.
        if (address->proto == AVAHI_PROTO_INET6 && bytes[0] == 0xfe && (bytes[1] & 0xc0) == 0x80 &&
            if_indextoname(unsigned(interface), interfaceName.data()) != nullptr)
            host += "%" + std::string(interfaceName.data());
        self->answer(ServiceDiscovery::Address{std::move(host), port}, {});
    }

    // Only the first answer counts.
    void answer(std::optional<ServiceDiscovery::Address> address, std::string error) {
        // The resolver runs on until the operation is destroyed and may report again, say for
        // another interface or address family. exchange() returns the old flag, so the first call
        // passes and later ones stop here.
        if (std::exchange(answered_, true)) return;
        post([this, address = std::move(address), error = std::move(error)] {
            // The pointer leads into this closure, so the address lasts only for the call.
            handler_(address ? &*address : nullptr, error);
        });
    }

    ServiceDiscovery::ResolveHandler handler_;
    AvahiServiceResolver* resolver_ = nullptr;
    bool answered_ = false;
};

}  // namespace

AvahiServiceDiscovery::AvahiServiceDiscovery() : client_(std::make_shared<AvahiConnection>()) {}

AvahiServiceDiscovery::~AvahiServiceDiscovery() = default;

// Reads the current connection and does not try again; an error stays here until the next
// operation reconnects.
std::optional<std::string> AvahiServiceDiscovery::error() const {
    return client_->error;
}

std::unique_ptr<ServiceDiscovery::Operation> AvahiServiceDiscovery::registerService(const std::string& name,
                                                                                    const std::string& type,
                                                                                    std::uint16_t port,
                                                                                    RegistrationHandlers handlers) {
    return std::make_unique<Registration>(connection(), name, type, port, std::move(handlers));
}

std::unique_ptr<ServiceDiscovery::Operation> AvahiServiceDiscovery::browse(const std::string& type,
                                                                           BrowseHandlers handlers) {
    return std::make_unique<Browser>(connection(), type, std::move(handlers));
}

std::unique_ptr<ServiceDiscovery::Operation> AvahiServiceDiscovery::resolve(const Endpoint& endpoint,
                                                                            ResolveHandler handler) {
    return std::make_unique<Resolution>(connection(), endpoint, std::move(handler));
}

// A fresh connection may fail as well; the operation made on it then posts that error from its
// constructor.
const std::shared_ptr<AvahiConnection>& AvahiServiceDiscovery::connection() {
    // The daemon may have been started since: the failed connection stays with its operations.
    if (client_->error) client_ = std::make_shared<AvahiConnection>();
    return client_;
}

}  // namespace ventaro

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "VentaroPlatform/ServiceDiscovery.h"
#include "VentaroSync/NetworkSyncChannel.h"

namespace ventaro {

// A sync channel to a device found by browsing: start() looks up where the device listens, then
// opens a TCP connection there. What is sent before the connection exists waits for it; a device
// that cannot be looked up ends the channel with the lookup's error.
class EndpointSyncChannel final : public SyncChannel {
public:
    // The discovery must outlive the channel.
    EndpointSyncChannel(ServiceDiscovery& discovery, ServiceDiscovery::Endpoint endpoint);
    ~EndpointSyncChannel() override;

    void start() override;
    void send(Bytes payload) override;
    void close() override;
    void setReceiveLimit(std::uint32_t limit) override;

private:
    void resolved(const ServiceDiscovery::Address* address, const std::string& error);
    void finish(const CloseReason& reason);

    ServiceDiscovery& discovery_;
    ServiceDiscovery::Endpoint endpoint_;
    std::unique_ptr<ServiceDiscovery::Operation> resolution_;
    std::unique_ptr<NetworkSyncChannel> connection_;
    std::vector<Bytes> waiting_;
    std::optional<std::uint32_t> limit_;
    bool started_ = false;
    bool isClosed_ = false;
    bool finished_ = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace ventaro

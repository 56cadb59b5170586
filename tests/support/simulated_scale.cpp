#include "tests/support/simulated_scale.h"

#include "platform/rtl/exception.h"

SimulatedScale::SimulatedScale(int scaleNumber) : FSim(scaleNumber) { FSim.Start(); }

std::unique_ptr<TTCPClient> SimulatedScale::NewClient() const
{
    auto client = std::make_unique<TTCPClient>();
    SetRemote(*client, Host(), Port());
    return client;
}

std::unique_ptr<TTCPClient> SimulatedScale::ConnectedClient() const
{
    auto client = NewClient();
    if (!client->Connect())
        throw Exception("Cannot connect to the simulated scale at " + Host() + ":" + std::to_string(Port()));
    return client;
}

std::vector<ScaleRequest> Requests(const ScaleSimulator& sim, std::uint8_t command)
{
    std::vector<ScaleRequest> out;
    for (const ScaleRequest& r : sim.RequestLog())
        if (r.command == command)
            out.push_back(r);
    return out;
}

std::vector<std::uint32_t> RequestKeys(const ScaleSimulator& sim, std::uint8_t command)
{
    std::vector<std::uint32_t> keys;
    for (const ScaleRequest& r : Requests(sim, command))
        keys.push_back(r.key);
    return keys;
}

int RequestCount(const ScaleSimulator& sim, std::uint8_t command)
{
    return static_cast<int>(Requests(sim, command).size());
}

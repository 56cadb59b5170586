#include "tests/support/simulated_scale.h"

#include "platform/rtl/exception.h"

SimulatedScale::SimulatedScale(int scaleNumber) : FSim(scaleNumber)
{
    FSim.Start();
}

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

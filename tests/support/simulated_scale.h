#pragma once
// SimulatedScale: a running ScaleSimulator for scale N (127.0.0.N, TCP port
// 2000 + N) and clients set up to reach it. Each test takes its own N from
// its writer's range so that tests can run in parallel.
//
//   SimulatedScale scale(12);
//   scale.Sim().PutRecord(0x25, MakeRecord(7, body));
//   auto client = scale.ConnectedClient();       // Connect without the ping
//   ReadFileRecords(*client, 0x25, stream, true);
//   EXPECT_EQ(scale.Sim().RequestLog().size(), 2u);
//   EXPECT_EQ(RequestKeys(scale.Sim(), ScaleCmdDeleteRecord), (std::vector<std::uint32_t>{7}));
//
// Workers reach it through SetRemote(client, scale.Host(), scale.Port()).
// The simulator stops when the fixture is destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tcp_client.h"
#include "tools/scale-simulator/scale_fixtures.h"
#include "tools/scale-simulator/scale_simulator.h"

class SimulatedScale {
public:
    explicit SimulatedScale(int scaleNumber);

    ScaleSimulator& Sim() { return FSim; }
    const std::string& Host() const { return FSim.Host(); }
    std::uint16_t Port() const { return FSim.Port(); }

    // A client whose remote host and port are this scale's, not connected.
    std::unique_ptr<TTCPClient> NewClient() const;
    // A client connected to this scale; raises Exception when the connect fails.
    std::unique_ptr<TTCPClient> ConnectedClient() const;

private:
    ScaleSimulator FSim;
};

// The logged requests with this command, in order; their keys; their number.
std::vector<ScaleRequest> Requests(const ScaleSimulator& sim, std::uint8_t command);
std::vector<std::uint32_t> RequestKeys(const ScaleSimulator& sim, std::uint8_t command);
int RequestCount(const ScaleSimulator& sim, std::uint8_t command);

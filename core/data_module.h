#pragma once
// The data module: the one shared connection to the local database, used
// by every local-database dataset of every window.
#include "platform/db/connection.h"

class Tdm_Main {
public:
    Tdm_Main();
    ~Tdm_Main();
    Tdm_Main(const Tdm_Main&) = delete;
    Tdm_Main& operator=(const Tdm_Main&) = delete;

    // No login prompt, share-deny-none, the Jet provider; the main window
    // sets the connection string at start-up.
    TADOConnection adc_Main;
};

// The application's data module while one exists (set by its constructor).
extern Tdm_Main* dm_Main;

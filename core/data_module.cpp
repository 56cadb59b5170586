#include "core/data_module.h"

Tdm_Main* dm_Main = nullptr;

Tdm_Main::Tdm_Main()
{
    adc_Main.SetLoginPrompt(false);
    adc_Main.SetMode(TConnectMode::cmShareDenyNone);
    adc_Main.SetProvider("Microsoft.Jet.OLEDB.4.0");
    if (!dm_Main)
        dm_Main = this;
}

Tdm_Main::~Tdm_Main()
{
    if (dm_Main == this)
        dm_Main = nullptr;
}

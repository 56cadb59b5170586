// The grid's footers: their texts, and the requests to the footer thread
// when the dataset opens, changes or closes.
#include "core/xado_dataset.h"
#include "grid/x_db_grid.h"
#include "grid/x_footer_calc.h"

std::string TXCustomDBGrid::GetFooterValue(int Row, TXColumn* Column)
{
    return Column ? Column->GetFooter(Row)->GetFooterText() : std::string();
}

bool TXCustomDBGrid::NeedFooterCalc() const
{
    if (FFooterRowCount <= 0)
        return false;
    for (int i = 0; i < FColumns->Count(); ++i)
        if (IsCalculatedFooter(FColumns->Items(i)->Footer()->ValueType()))
            return true;
    return false;
}

void TXCustomDBGrid::SumListRecalc(bool Active, bool Destroying)
{
    if (Active)
        RequestFooterRecalc();
    else
        StopFooterCalc(Destroying);
}

void TXCustomDBGrid::RequestFooterRecalc()
{
    // Without the clone interface there is no request: the footers keep
    // their last values.
    if (!NeedFooterCalc() || !dynamic_cast<IXDataSetClone*>(DataSet()))
        return;
    if (!FFooterCalc)
        FFooterCalc = std::make_unique<TXGridFooterCalc>(*this);
    FFooterCalc->Request();
}

void TXCustomDBGrid::StopFooterCalc(bool Destroying)
{
    if (!FFooterCalc)
        return;
    if (Destroying)
        FFooterCalc.reset();
    else
        FFooterCalc->Stop();
}

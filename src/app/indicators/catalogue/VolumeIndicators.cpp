// The volume lines. All take the two extremes, the close and the volume, whether they need them or not.
#include "app/indicators/catalogue/Inputs.h"
#include "app/indicators/kernels/Volume.h"

namespace morvalen::indicators {

namespace {

template <VolumeLine line>
KernelStatus volumeLine(Computation& c) {
    return volumeKernel(lowHighClose(c), c.input(3), c.valid, line, c.output());
}

const RegisterIndicators registration{
    {.name = "PVT", .inputs = 4, .compute = volumeLine<VolumeLine::PriceVolumeTrend>},
    {.name = "PVI", .inputs = 4, .compute = volumeLine<VolumeLine::PositiveVolumeIndex>},
    {.name = "NVI", .inputs = 4, .compute = volumeLine<VolumeLine::NegativeVolumeIndex>},
    {.name = "ADV", .inputs = 4, .compute = volumeLine<VolumeLine::Accumulation>},
    {.name = "CHAI", .inputs = 4, .compute = volumeLine<VolumeLine::Chaikin>},
};

}  // namespace

}  // namespace morvalen::indicators

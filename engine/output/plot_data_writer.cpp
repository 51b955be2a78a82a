#include "output/plot_data_writer.h"

namespace quarn::engine {

void WriteCasePlotData(RunState&, const CaseContext&) {}
void WriteDesignCharts(RunState&) {}

} // namespace quarn::engine

#include "core/NetworkSearch.h"

namespace ohmira {

NetworkAnswer FindNetworks(const FieldValue& field, const NetworkSearch& search) {
    NetworkAnswer answer;
    answer.fieldProblem = ResistorProblemOf(field);
    if (answer.fieldProblem != ResistorProblem::None) return answer;
    answer.target = field.value;
    const std::vector<double> values =
        search.series ? SeriesValuesAround(*search.series, answer.target) : search.partsAtHand;
    answer.refusal = WhyNoNetworks(answer.target, values, search.maxParts);
    if (answer.refusal) return answer;
    // A series keeps its table of two-part networks apart from the drawer's.
    const TablePlace place =
        search.series ? TablePlace(int(TablePlace::E6) + int(*search.series)) : TablePlace::Drawer;
    if (search.order == NetworkOrder::Technician) {
        const double tolerance = search.series ? SeriesTolerancePercent(*search.series)
                                               : search.partsAtHandTolerancePercent;
        answer.networks = TechnicianNetworks(answer.target, values, search.maxParts, search.count,
                                             tolerance, place);
    } else {
        answer.networks = BestNetworks(answer.target, values, search.maxParts, search.count, place);
    }
    return answer;
}

std::string TooManyNetworkValuesText(std::size_t distinct, int maxParts) {
    const std::string values = std::to_string(distinct);
    if (maxParts < 3) {
        return "库存中不同阻值太多（" + values + " 个），组合最多从 " +
               std::to_string(kMostNetworkValues) + " 个中挑选";
    }
    // Three or four parts need every two-part network in memory at once.
    return "库存中不同阻值太多（" + values + " 个）：3 个或 4 个电阻的组合最多从 " +
           std::to_string(MostNetworkValues(maxParts)) +
           " 个中挑选，再多就要超过一秒和 64 MiB 内存；最多 2 个电阻时可从 " +
           std::to_string(kMostNetworkValues) + " 个中挑选";
}

}  // namespace ohmira

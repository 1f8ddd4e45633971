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
    if (!answer.refusal)
        answer.networks = BestNetworks(answer.target, values, search.maxParts, search.count);
    return answer;
}

}  // namespace ohmira
